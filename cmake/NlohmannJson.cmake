# nlohmann/json, header-only, from Debian's nlohmann-json3-dev. A cross build
# must not search the host's /usr/include as a whole (its C library headers
# would shadow mingw's), so the library's own folder is linked into the build
# tree and only that is added.
find_path(NOX_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(NOX_JSON_INCLUDE ${CMAKE_BINARY_DIR}/nlohmann-json)
file(MAKE_DIRECTORY ${NOX_JSON_INCLUDE})
file(CREATE_LINK ${NOX_NLOHMANN_JSON_DIR}/nlohmann ${NOX_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(nox_json INTERFACE)
target_include_directories(nox_json SYSTEM INTERFACE ${NOX_JSON_INCLUDE})
