# The browser build (emscripten): what differs from the desktop's set-up.
#
# This emscripten's standard library lacks a few C++20 pieces; engine/platform/web/compat.h
# supplies them and is included before every source, and engine/platform/web/std gives
# <coroutine>. The host's header-only libraries (nlohmann-json, stb) come in through a folder
# of links so the rest of /usr/include cannot shadow the wasm sysroot.

set(CP_WEB_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${CP_WEB_HOST_INCLUDE})
foreach(lib nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "the browser build needs /usr/include/${lib} (install the -dev package)")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${CP_WEB_HOST_INCLUDE}/${lib} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${CP_WEB_HOST_INCLUDE})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)

add_compile_options(
  -fexceptions
  "SHELL:-isystem ${PROJECT_SOURCE_DIR}/engine/platform/web/std"
  "SHELL:-include ${PROJECT_SOURCE_DIR}/engine/platform/web/compat.h"
  -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# No SDL, no libepoxy: the platform layer is engine/platform/web on WebGL2.
set(CROWDPULL_WEB ON)
