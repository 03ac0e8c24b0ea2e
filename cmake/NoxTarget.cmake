# Per-target warnings: every target of the project is built with these.
function(nox_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

# Sanitizers are switched on per build tree with NOX_SANITIZE=address,undefined.
set(NOX_SANITIZE "" CACHE STRING "Sanitizers for the project's own targets, e.g. address,undefined")
function(nox_target target)
  nox_warnings(${target})
  if(NOX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${NOX_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=${NOX_SANITIZE})
  endif()
endfunction()
