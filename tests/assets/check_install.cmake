# Installs the build tree into a scratch prefix and checks that each desktop
# asset lands where desktops and the program look for it, byte for byte.
# -DBUILD_DIR=... -DPREFIX=... -DPAIRS="installed/path=source/path|..."
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
string(REPLACE "|" ";" pairs "${PAIRS}")
foreach(pair IN LISTS pairs)
  string(REPLACE "=" ";" paths "${pair}")
  list(GET paths 0 installed)
  list(GET paths 1 source)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
  file(SHA256 ${PREFIX}/${installed} installed_hash)
  file(SHA256 ${source} source_hash)
  if(NOT installed_hash STREQUAL source_hash)
    message(FATAL_ERROR "${installed} differs from ${source}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
