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
# CROWDPULL_WEB_DIR (build/web) with scripts/web_pack.mjs: index.html, the game's .js and .wasm
# under content-hashed names, the service worker, the manifest and icons, and the compressed
# forms of each file.
#
# The fonts go into the wasm itself, cut down to the characters the game can draw (see
# scripts/web_font_chars.mjs) by pyftsubset (fonttools), at the path the desktop reads them from.
# The icons are cut from a picture of the game that the desktop build renders offscreen, so that
# build (CROWDPULL_DESKTOP_GAME) must exist first; `make web-build` makes it.
set(CROWDPULL_WEB_DIR ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the browser build's page goes")
set(CROWDPULL_DESKTOP_GAME ${PROJECT_SOURCE_DIR}/build/release/app/crowdpull CACHE FILEPATH
    "The desktop game, which renders the picture the page's icons are cut from")
set(CP_WEB_FONTS /usr/share/fonts/truetype/dejavu)
find_program(CP_PYFTSUBSET pyftsubset)
find_program(CP_NODE NAMES node nodejs)
if(NOT CP_PYFTSUBSET)
  message(FATAL_ERROR "the browser build cuts its fonts with pyftsubset (apt-get install fonttools)")
endif()
if(NOT CP_NODE)
  message(FATAL_ERROR "the browser build packs its page with node (apt-get install nodejs)")
endif()
if(NOT EXISTS ${CROWDPULL_DESKTOP_GAME})
  message(FATAL_ERROR "the page's icons are cut from a picture the desktop game renders: build it "
                      "first (cmake --preset release && cmake --build --preset release --target "
                      "crowdpull; make web-build does), or set CROWDPULL_DESKTOP_GAME")
endif()

function(cp_web_page target)
  set(fonts ${CMAKE_CURRENT_BINARY_DIR}/web-fonts)
  set(chars ${fonts}/characters.txt)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp
       ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/content/*.cpp
       ${PROJECT_SOURCE_DIR}/content/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
       ${PROJECT_SOURCE_DIR}/engine/*.h)
  add_custom_command(OUTPUT ${chars}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts}
    COMMAND ${CP_NODE} ${PROJECT_SOURCE_DIR}/scripts/web_font_chars.mjs ${chars}
            ${PROJECT_SOURCE_DIR}/game ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/engine
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web_font_chars.mjs ${sources}
    COMMENT "Listing the characters the game draws")
  set(cut)
  set(embed)
  foreach(font DejaVuSans DejaVuSans-Bold)
    if(NOT EXISTS ${CP_WEB_FONTS}/${font}.ttf)
      message(FATAL_ERROR "the browser build packs ${CP_WEB_FONTS}/${font}.ttf (fonts-dejavu-core)")
    endif()
    add_custom_command(OUTPUT ${fonts}/${font}.ttf
      COMMAND ${CP_PYFTSUBSET} ${CP_WEB_FONTS}/${font}.ttf --unicodes-file=${chars} --no-hinting
              --output-file=${fonts}/${font}.ttf
      DEPENDS ${CP_WEB_FONTS}/${font}.ttf ${chars}
      COMMENT "Cutting ${font} down to the game's characters")
    list(APPEND cut ${fonts}/${font}.ttf)
    list(APPEND embed "SHELL:--embed-file ${fonts}/${font}.ttf@${CP_WEB_FONTS}/${font}.ttf")
  endforeach()
  add_custom_target(${target}_fonts DEPENDS ${cut})
  add_dependencies(${target} ${target}_fonts)

  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_crowdpull_probe,_engine_text_typed
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall,abort -lidbfs.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/text_entry.js" ${embed})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js
               ${PROJECT_SOURCE_DIR}/web/text_entry.js ${cut})

  # The picture for the icons: the game a few seconds into a run (its lowest square is used).
  set(art ${CMAKE_CURRENT_BINARY_DIR}/web-art/game.png)
  add_custom_command(OUTPUT ${art}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/web-art
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/web-art/data
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen ${CROWDPULL_DESKTOP_GAME}
            --seed 3 --autoplay --frames 420 --width 512 --height 720
            --data-dir ${CMAKE_CURRENT_BINARY_DIR}/web-art/data --screenshot ${art}
    DEPENDS ${CROWDPULL_DESKTOP_GAME}
    COMMENT "Rendering the picture for the page's icons with the desktop game")

  set(out ${CROWDPULL_WEB_DIR})
  set(dir $<TARGET_FILE_DIR:${target}>)
  add_custom_command(OUTPUT ${out}/index.html
    COMMAND ${CP_NODE} ${PROJECT_SOURCE_DIR}/scripts/web_pack.mjs --out ${out}
            --js ${dir}/${target}.js --wasm ${dir}/${target}.wasm
            --page ${PROJECT_SOURCE_DIR}/web/index.html --worker ${PROJECT_SOURCE_DIR}/web/sw.js
            --art ${art}
    DEPENDS ${target} ${art} ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/sw.js
            ${PROJECT_SOURCE_DIR}/scripts/web_pack.mjs ${PROJECT_SOURCE_DIR}/scripts/png.mjs
    COMMENT "Packing the page into ${out}")
  add_custom_target(${target}_page ALL DEPENDS ${out}/index.html)
endfunction()
