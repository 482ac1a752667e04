# What `cmake --install` puts on a machine, and so what the Debian package (debian/) ships: the
# binary, the desktop entry, the icons, the AppStream metadata, the manual page and the docs. The
# game reads no file of its own at run time beyond these; its fonts and soundfont are Debian's,
# found at their installed paths.
include(GNUInstallDirs)

set(HOMESTEAD_APP_ID org.homesteadarcade.homestead)
set(HOMESTEAD_VERSION ${PROJECT_VERSION})
# The project has no web host of its own yet; a packager sets the real one here. The default is
# a reserved example domain, so nothing points at somebody else's site.
set(HOMESTEAD_HOMEPAGE "https://homestead-arcade.example" CACHE STRING "Web address named by the package metadata")
set(HOMESTEAD_RELEASE_DATE 2026-12-25)

# Screenshots only where they are published: software centres fetch each <image> address, and one
# that answers nothing is worse than none. HOMESTEAD_SCREENSHOT_BASE is the published copy of this
# repository's tree (such as a raw-file address of its hosting), under which docs/screenshots/
# holds the pictures `make screenshots` makes; empty, the metadata names no screenshot.
set(HOMESTEAD_SCREENSHOT_BASE "" CACHE STRING "Web address of the published source tree, for the AppStream screenshots")
set(HOMESTEAD_METAINFO_SCREENSHOTS "")
if(HOMESTEAD_SCREENSHOT_BASE)
  set(shot_kind "default")
  foreach(shot "Menu|The menu" "WoodCut-play|Wood cutting: the log cut disk by disk"
               "SheepShave-play|Sheep shearing: a sheep half shorn" "DropIt-play|Fruit throwing: a pineapple on its way to its crate"
               "GrowIt-play|Vegetable growing: the watering can over the beds")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/docs/screenshots/${file}.png)
      message(FATAL_ERROR "docs/screenshots/${file}.png is missing: the metadata would name a picture nobody can fetch")
    endif()
    string(APPEND HOMESTEAD_METAINFO_SCREENSHOTS
           "    <screenshot type=\"${shot_kind}\">\n"
           "      <caption>${caption}</caption>\n"
           "      <image>${HOMESTEAD_SCREENSHOT_BASE}/docs/screenshots/${file}.png</image>\n"
           "    </screenshot>\n")
    set(shot_kind "extra")
  endforeach()
  set(HOMESTEAD_METAINFO_SCREENSHOTS "  <screenshots>\n${HOMESTEAD_METAINFO_SCREENSHOTS}  </screenshots>\n")
endif()

# The README and the docs it names, which the man page points at by their installed place.
set(HOMESTEAD_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/homestead)
set(HOMESTEAD_FULL_DOC_DIR ${CMAKE_INSTALL_PREFIX}/${HOMESTEAD_DOC_DIR})
set(HOMESTEAD_DATA_OUT ${CMAKE_BINARY_DIR}/data)
configure_file(${CMAKE_SOURCE_DIR}/data/${HOMESTEAD_APP_ID}.metainfo.xml.in
               ${HOMESTEAD_DATA_OUT}/${HOMESTEAD_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/homestead.6 ${HOMESTEAD_DATA_OUT}/homestead.6 @ONLY)

# bin, not games, from source: GNUInstallDirs has no games folder, and bin is on every user's PATH
# (~/.local/bin, /usr/local/bin, /usr/bin), where /usr/games is missing from root's and from many
# login shells'. The Debian package sets CMAKE_INSTALL_BINDIR=games, as Debian's policy for games
# asks (debian/rules).
install(TARGETS homestead RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/${HOMESTEAD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/homestead-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${HOMESTEAD_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/homestead.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HOMESTEAD_APP_ID}.svg)
install(FILES ${HOMESTEAD_DATA_OUT}/${HOMESTEAD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HOMESTEAD_DATA_OUT}/homestead.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The README and --help point at docs/*.md by their place in the source tree; the same relative
# paths beside the installed README keep those pointers true on a machine that has no source.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${HOMESTEAD_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${HOMESTEAD_DOC_DIR}/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
