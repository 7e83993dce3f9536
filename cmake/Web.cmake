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
# Sound: emscripten's own OpenAL over the page's Web Audio (its headers are in the sysroot).
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_OPTIONS -lopenal)

add_compile_options(
  -fexceptions
  "SHELL:-isystem ${PROJECT_SOURCE_DIR}/engine/platform/web/std"
  "SHELL:-include ${PROJECT_SOURCE_DIR}/engine/platform/web/compat.h"
  -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# No SDL, no libepoxy: the platform layer is engine/platform/web on WebGL2.
set(CROWDPULL_WEB ON)

# cp_web_page(target): links `target` as the browser game and packs the page into
# CROWDPULL_WEB_DIR (build/web): index.html, <target>.js, .wasm and .data (the fonts).
set(CROWDPULL_WEB_DIR ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the browser build's page goes")
set(CP_WEB_FONTS /usr/share/fonts/truetype/dejavu)
function(cp_web_page target)
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${CP_WEB_FONTS}/${font})
      message(FATAL_ERROR "the browser build packs ${CP_WEB_FONTS}/${font} (fonts-dejavu-core)")
    endif()
    # At the same path as on the desktop, where the font loader looks.
    list(APPEND preload "SHELL:--preload-file ${CP_WEB_FONTS}/${font}@${CP_WEB_FONTS}/${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_crowdpull_probe,_engine_text_typed
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall -lidbfs.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/text_entry.js" ${preload})
  # The page is copied after the link, so an edited index.html links (and packs) again too.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js
               ${PROJECT_SOURCE_DIR}/web/text_entry.js ${PROJECT_SOURCE_DIR}/web/index.html)
  set(out ${CROWDPULL_WEB_DIR})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/index.html
            $<TARGET_FILE_DIR:${target}>/${target}.js $<TARGET_FILE_DIR:${target}>/${target}.wasm
            $<TARGET_FILE_DIR:${target}>/${target}.data ${out}
    COMMENT "Packing the page into ${out}")
endfunction()
