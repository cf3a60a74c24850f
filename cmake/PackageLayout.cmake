# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged files before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): a package of section games keeps its programs
# in /usr/games, where Debian puts a game's programs. `make install` keeps
# bin/, which every system's PATH has.

set(_usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT IS_DIRECTORY "${_usr}/bin")
  message(FATAL_ERROR "package layout: no usr/bin in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(MAKE_DIRECTORY "${_usr}/games")
foreach(_program saveforge saveforge-cli)
  file(RENAME "${_usr}/bin/${_program}" "${_usr}/games/${_program}")
endforeach()
# Empty now; a package that lists it would own the folder for nothing.
file(REMOVE_RECURSE "${_usr}/bin")
# The menu entry names the program by its path: not every session's PATH
# has /usr/games.
set(_entry "${_usr}/share/applications/${CPACK_SAVEFORGE_APPID}.desktop")
file(READ "${_entry}" _text)
string(REGEX REPLACE "\nExec=saveforge " "\nExec=/usr/games/saveforge " _text "${_text}")
file(WRITE "${_entry}" "${_text}")
