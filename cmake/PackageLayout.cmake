# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged files before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): a package of section games keeps its programs
# in /usr/games, where Debian puts a game's programs. `make install` keeps
# bin/, which every system's PATH has.

# Each package's files are staged in a folder of their own.
set(_moved)
foreach(_package cli editor)
  set(_usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${_package}/usr")
  if(NOT IS_DIRECTORY "${_usr}/bin")
    message(FATAL_ERROR "package layout: no usr/bin in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${_package}")
  endif()
  file(MAKE_DIRECTORY "${_usr}/games")
  file(GLOB _programs RELATIVE "${_usr}/bin" "${_usr}/bin/*")
  foreach(_program ${_programs})
    file(RENAME "${_usr}/bin/${_program}" "${_usr}/games/${_program}")
    list(APPEND _moved ${_program})
  endforeach()
  # Empty now; a package that lists it would own the folder for nothing.
  file(REMOVE_RECURSE "${_usr}/bin")
endforeach()
list(SORT _moved)
if(NOT _moved STREQUAL "saveforge;saveforge-cli")
  message(FATAL_ERROR "package layout: the packages hold the programs [${_moved}]")
endif()
# The menu entry names the program by its path: not every session's PATH
# has /usr/games.
set(_entry "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/editor/usr/share/applications/${CPACK_SAVEFORGE_APPID}.desktop")
file(READ "${_entry}" _text)
string(REGEX REPLACE "\nExec=saveforge " "\nExec=/usr/games/saveforge " _text "${_text}")
file(WRITE "${_entry}" "${_text}")
