# What `cmake --install` and the Debian package put on a machine: the binary, the desktop entry,
# the icons, the AppStream metadata and the manual page. The game reads no file of its own at run
# time beyond these; its fonts and soundfont are Debian's, found at their installed paths.
include(GNUInstallDirs)

set(HOMESTEAD_APP_ID org.homesteadarcade.homestead)
set(HOMESTEAD_VERSION ${PROJECT_VERSION})
# The project has no web host of its own yet; a packager sets the real one here. The default is
# a reserved example domain, so nothing points at somebody else's site.
set(HOMESTEAD_HOMEPAGE "https://homestead-arcade.example" CACHE STRING "Web address named by the package metadata")
set(HOMESTEAD_RELEASE_DATE 2026-12-25)

set(HOMESTEAD_METAINFO_SCREENSHOTS "")
set(shot_kind "default")
foreach(shot "Menu|The menu" "WoodCut-play|Wood cutting: the log cut disk by disk"
             "SheepShave-play|Sheep shearing: a sheep half shorn" "DropIt-play|Fruit throwing: a pineapple on its way to its crate"
             "GrowIt-play|Vegetable growing: the watering can over the beds")
  string(REPLACE "|" ";" shot "${shot}")
  list(GET shot 0 file)
  list(GET shot 1 caption)
  string(APPEND HOMESTEAD_METAINFO_SCREENSHOTS
         "    <screenshot type=\"${shot_kind}\">\n"
         "      <caption>${caption}</caption>\n"
         "      <image>${HOMESTEAD_HOMEPAGE}/screenshots/${file}.png</image>\n"
         "    </screenshot>\n")
  set(shot_kind "extra")
endforeach()
string(STRIP "${HOMESTEAD_METAINFO_SCREENSHOTS}" HOMESTEAD_METAINFO_SCREENSHOTS)
set(HOMESTEAD_METAINFO_SCREENSHOTS "    ${HOMESTEAD_METAINFO_SCREENSHOTS}")

set(HOMESTEAD_DATA_OUT ${CMAKE_BINARY_DIR}/data)
configure_file(${CMAKE_SOURCE_DIR}/data/${HOMESTEAD_APP_ID}.metainfo.xml.in
               ${HOMESTEAD_DATA_OUT}/${HOMESTEAD_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/homestead.6 ${HOMESTEAD_DATA_OUT}/homestead.6 @ONLY)

# bin, not games: GNUInstallDirs has no games folder, and bin is on every user's PATH
# (~/.local/bin, /usr/local/bin, /usr/bin), where /usr/games is missing from root's and from
# many login shells'.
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
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/homestead)

# The Debian package (make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME homestead)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Homestead Arcade developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four short arcade games on a farm")
set(CPACK_PACKAGE_DESCRIPTION "A casual game: a menu and four mini-games (wood cutting, sheep shearing,
fruit throwing, vegetable growing) played with the mouse or by touch. Coins,
upgrades and the level reached are kept on the computer; the advertisements
between levels are simulated and the game makes no network access.")
set(CPACK_PACKAGE_CONTACT "The Homestead Arcade developers <developers@homestead-arcade.example>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HOMESTEAD_HOMEPAGE})
# Libraries the binary links are found by dpkg-shlibdeps; what it opens by path is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, timgm6mb-soundfont")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
