# SPDX-License-Identifier: GPL-3.0-or-later
# make package: a .deb of everything `cmake --install` puts in place, its
# dependencies read from the binaries.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME saveforge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillon")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the saved games and exported characters of Wyrmhold")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SAVEFORGE_DEB_RELEASE})
# The project has no address to give and the field cannot be empty; a
# packager's own comes in when cpack runs.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Saveforge developers")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/PackageMaintainer.cmake)
# A tool of a game, as its menu entry is under Games; the programs move to
# /usr/games for it.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/PackageLayout.cmake)
set(CPACK_SAVEFORGE_APPID ${SAVEFORGE_APPID})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 plugin comes with its Gui library; without the Wayland one a
# Wayland desktop runs the editor through XWayland only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# apt shows this below the summary.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Saveforge opens a saved game (Wyrmhold.gam) or an exported character (.chr)
of the role-playing game Wyrmhold and edits its characters: abilities,
saving throws, thieving skills, proficiencies, spells, equipment and the
party's place on the map. Every byte it does not touch is written back as it
was, saving is atomic, and a damaged saved game can be repaired.

saveforge-cli does the same editing, inspection and repair from the command
line.")

include(CPack)
