# SPDX-License-Identifier: GPL-3.0-or-later
# make package: two .debs of everything `cmake --install` puts in place,
# their dependencies read from the binaries: saveforge-cli, the command line
# alone, which needs no Qt, and saveforge, the editor, which depends on it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME saveforge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillon")
# No summary of the whole: each package's description starts with its own.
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

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli editor)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME saveforge-cli)
set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME saveforge)
# The editor ships no command line of its own: it takes the one of its own release.
set(CPACK_DEBIAN_EDITOR_PACKAGE_DEPENDS "saveforge-cli (= ${PROJECT_VERSION}-${SAVEFORGE_DEB_RELEASE})")
# Qt's X11 plugin comes with its Gui library; without the Wayland one a
# Wayland desktop runs the editor through XWayland only.
set(CPACK_DEBIAN_EDITOR_PACKAGE_RECOMMENDS qt6-wayland)
# apt shows these below the summaries.
set(CPACK_COMPONENT_EDITOR_DESCRIPTION "editor for the saved games and exported characters of Wyrmhold
Saveforge opens a saved game (Wyrmhold.gam) or an exported character (.chr)
of the role-playing game Wyrmhold and edits its characters: abilities,
saving throws, thieving skills, proficiencies, spells, equipment and the
party's place on the map. Every byte it does not touch is written back as it
was, saving is atomic, and a damaged saved game can be repaired.

The command line, saveforge-cli, comes with it.")
set(CPACK_COMPONENT_CLI_DESCRIPTION "command line of the Saveforge editor for Wyrmhold's saved games
saveforge-cli does what the Saveforge editor does to the saved games and
exported characters of the role-playing game Wyrmhold, from the command
line and in scripts: it shows a file's layout and characters as JSON,
changes them with the editor's own checks, repairs damaged saves, compares
two files and lists a game folder's saves and characters. It needs no GUI
toolkit.")

include(CPack)
