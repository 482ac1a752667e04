# The browser build, configured by emcmake (tools/build-web.sh). The layers and their include
# roots are the desktop's; only the libraries differ: Bullet, SDL2, FreeType, libpng and zlib
# compiled by tools/build-web-libs.sh into a prefix outside the tree, nlohmann-json and CLI11
# from Debian's headers, WebGL2 in place of libepoxy, no FluidSynth (the music comes pre-rendered).
set(HOMESTEAD_WEB_PREFIX "" CACHE PATH "The libraries compiled for the browser (tools/build-web-libs.sh)")
if(NOT EXISTS "${HOMESTEAD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HOMESTEAD_WEB_PREFIX must name the prefix tools/build-web-libs.sh made")
endif()
set(HOMESTEAD_TESTS OFF CACHE BOOL "" FORCE)
set(HOMESTEAD_BENCH OFF CACHE BOOL "" FORCE)
set(HOMESTEAD_FUZZ OFF CACHE BOOL "" FORCE)
set(HOMESTEAD_MUSIC OFF CACHE BOOL "" FORCE)
set(P ${HOMESTEAD_WEB_PREFIX})
# SDL2's headers are read by the app too (the window's input types), as /usr/include gives them on the desktop.
include_directories(SYSTEM ${P}/include ${CMAKE_SOURCE_DIR}/cmake/web)

# Exceptions are off by default under emscripten; the store, the command line and JSON need them.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# libc++ 13's gaps, filled for every file of this build (src/engine/compat/).
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/engine/compat/LibcxxCompat.h")
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/engine/compat/libcxx13)

# Debian's header-only libraries, without the rest of /usr/include (glibc's headers are not ours here).
set(third ${CMAKE_BINARY_DIR}/web-third)
file(MAKE_DIRECTORY ${third})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: tools/install-deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${third}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${third})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${third})
# No threads in this build: the one thread of the desktop renders music, which comes ready here.
add_library(Threads::Threads INTERFACE IMPORTED)

set(BULLET_INCLUDE_DIRS ${P}/include/bullet)
set(BULLET_LIBRARIES ${P}/lib/libBulletDynamics.a ${P}/lib/libBulletCollision.a ${P}/lib/libLinearMath.a)

add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${P}/include ${P}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${P}/lib/libSDL2.a)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/cmake/web)
add_library(PkgConfig::FREETYPE INTERFACE IMPORTED)
target_include_directories(PkgConfig::FREETYPE SYSTEM INTERFACE ${P}/include/freetype2)
target_link_libraries(PkgConfig::FREETYPE INTERFACE ${P}/lib/libfreetype.a ${P}/lib/libz.a)
add_library(PkgConfig::PNG INTERFACE IMPORTED)
target_include_directories(PkgConfig::PNG SYSTEM INTERFACE ${P}/include)
target_link_libraries(PkgConfig::PNG INTERFACE ${P}/lib/libpng16.a ${P}/lib/libz.a)

# The fonts travel in homestead.data at the paths the desktop reads them from.
set(HOMESTEAD_WEB_FONTS "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf;/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    CACHE STRING "The font files to ship: SOURCE or SOURCE@PATH_IN_GAME")

# What the page may call (docs/WEB.md), and the link settings of the game itself:
#  - no ASYNCIFY: the browser calls one frame at a time (src/app/WindowRunner.cpp);
#  - SDL 2.26's audio calls dynCall, which this emscripten leaves out unless asked;
#  - the save folder on IndexedDB (IDBFS), mounted before main by src/backend/web/Page.js.
function(homestead_web_link target)
  set(preload "")
  set(depends ${CMAKE_SOURCE_DIR}/src/backend/web/Page.js)
  foreach(font ${HOMESTEAD_WEB_FONTS})
    if(font MATCHES "@")
      list(APPEND preload "SHELL:--preload-file ${font}")
      string(REGEX REPLACE "@.*" "" file "${font}")
      list(APPEND depends ${file})
    else()
      list(APPEND preload "SHELL:--preload-file ${font}@${font}")
      list(APPEND depends ${font})
    endif()
  endforeach()
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sDYNCALLS=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/backend/web/Page.js"
    "-sEXPORTED_FUNCTIONS=_main,_homestead_back,_homestead_set_hidden,_homestead_start,_homestead_music_arrived,_malloc,_free"
    "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,addRunDependency,removeRunDependency"
    ${preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${depends})
endfunction()
