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
# Its programs live in /usr/bin, which the games section does not allow.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries alone bring no display plugin; Qt's xcb and Wayland ones are here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# apt shows this below the summary.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Saveforge opens a saved game (Wyrmhold.gam) or an exported character (.chr)
of the role-playing game Wyrmhold and edits its characters: abilities,
saving throws, thieving skills, proficiencies, spells, equipment and the
party's place on the map. Every byte it does not touch is written back as it
was, saving is atomic, and a damaged saved game can be repaired.

saveforge-cli does the same editing, inspection and repair from the command
line.")

include(CPack)
