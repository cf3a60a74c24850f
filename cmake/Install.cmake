# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop needs besides the two programs: the read-me, a menu
# entry that opens saved games, their file type, the software centre's
# metadata, the icon in the sizes it is drawn at, man pages and completion.
# What the command line needs goes in the component "cli", the rest in
# "editor", so each can be packaged on its own.

set(SAVEFORGE_DOCDIR share/doc/saveforge)
set(SAVEFORGE_CLI_DOCDIR share/doc/saveforge-cli)
set(SAVEFORGE_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(SAVEFORGE_RELEASE_DATE 2026-12-24)
# The same day as seconds since 1970, UTC.
set(SAVEFORGE_RELEASE_EPOCH 1798070400)
# The menu entry is named after the metadata's id, and the editor gives
# Wayland the same name, so the window is matched to its entry.
set(SAVEFORGE_APPID org.quillon.saveforge)
# The package's revision on top of the program's version.
set(SAVEFORGE_DEB_RELEASE 1)

# The licence and the history in the form a Debian system reads them, in the
# documentation folder of each package: the editor's and the command line's,
# which installs alone. The history's entry is signed by whoever packages it
# (cpack passes the Maintainer field in SAVEFORGE_PACKAGER), else by the
# project's name. A signature must hold an address; one under .invalid, a
# name reserved never to reach anyone, stands in for the address the project
# does not have.
configure_file(${SAVEFORGE_DATA}/changelog.in ${CMAKE_BINARY_DIR}/data/changelog.Debian @ONLY)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/ReadMe.txt DESTINATION ${SAVEFORGE_DOCDIR})
function(saveforge_install_doc docdir component)
  install(FILES ${SAVEFORGE_DATA}/copyright DESTINATION ${docdir} COMPONENT ${component})
  install(CODE "
    set(_by \"\$ENV{SAVEFORGE_PACKAGER}\")
    if(_by STREQUAL \"\")
      set(_by \"Saveforge developers\")
    endif()
    if(NOT _by MATCHES \"<.+>\")
      string(APPEND _by \" <no-address@saveforge.invalid>\")
    endif()
    file(READ \"${CMAKE_BINARY_DIR}/data/changelog.Debian\" _log)
    string(REPLACE \"SIGNED-BY\" \"\${_by}\" _log \"\${_log}\")
    string(RANDOM LENGTH 12 _tag)
    set(_tmp /tmp)
    if(IS_DIRECTORY \"\$ENV{TMPDIR}\")
      set(_tmp \"\$ENV{TMPDIR}\")
    endif()
    set(_dir \"\${_tmp}/saveforge-\${_tag}\")
    file(WRITE \"\${_dir}/changelog.Debian\" \"\${_log}\")
    execute_process(COMMAND gzip -9 -n \"\${_dir}/changelog.Debian\" RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR \"gzip failed on the changelog\")
    endif()
    file(INSTALL \"\${_dir}/changelog.Debian.gz\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${docdir}\")
    file(REMOVE_RECURSE \"\${_dir}\")
  " COMPONENT ${component})
endfunction()
saveforge_install_doc(${SAVEFORGE_DOCDIR} editor)
saveforge_install_doc(${SAVEFORGE_CLI_DOCDIR} cli)

foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/app/icons/saveforge-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME saveforge.png)
endforeach()

install(FILES ${SAVEFORGE_DATA}/saveforge-mime.xml DESTINATION share/mime/packages RENAME saveforge.xml)

configure_file(${SAVEFORGE_DATA}/saveforge.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${SAVEFORGE_APPID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/${SAVEFORGE_APPID}.metainfo.xml DESTINATION share/metainfo)

install(FILES ${SAVEFORGE_DATA}/saveforge-cli.bash DESTINATION share/bash-completion/completions
        RENAME saveforge-cli COMPONENT cli)

# Help > View ReadMe.txt opens the file in the current folder, so the menu
# entry starts the editor where the read-me is installed. The prefix is only
# known at install time (cmake --install --prefix), so the line is added then.
install(CODE "
  set(_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  file(READ \"${SAVEFORGE_DATA}/${SAVEFORGE_APPID}.desktop\" _entry)
  string(APPEND _entry \"Path=\${_prefix}/${SAVEFORGE_DOCDIR}\\n\")
  # A name of its own for each install, so two at once (a package and a
  # staged copy) never read each other's half-written entry; outside the
  # build folder, which `sudo make install` must leave as the user's.
  string(RANDOM LENGTH 12 _tag)
  set(_tmp /tmp)
  if(IS_DIRECTORY \"\$ENV{TMPDIR}\")
    set(_tmp \"\$ENV{TMPDIR}\")
  endif()
  set(_staged \"\${_tmp}/saveforge-\${_tag}.desktop\")
  file(WRITE \"\${_staged}\" \"\${_entry}\")
  file(INSTALL \"\${_staged}\" DESTINATION \"\${_prefix}/share/applications\" RENAME ${SAVEFORGE_APPID}.desktop)
  file(REMOVE \"\${_staged}\")
")

# Man pages from the programs' own --help, so they never drift from it. The
# command line's page also carries each command's help.
find_program(HELP2MAN help2man)
find_program(GZIP gzip REQUIRED)
set(_man ${CMAKE_BINARY_DIR}/man)
install(FILES ${_man}/saveforge.1.gz DESTINATION share/man/man1)
install(FILES ${_man}/saveforge-cli.1.gz DESTINATION share/man/man1 COMPONENT cli)
if(NOT HELP2MAN)
  # `make run` builds the two programs alone and so needs no help2man; the
  # rest of the build stops here until it is installed.
  add_custom_target(manpages ALL
    COMMAND ${CMAKE_COMMAND} -E echo "help2man makes the man pages: run scripts/install-deps.sh"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()
# The pages carry the release's date, not the day they were built.
set(_h2m ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SAVEFORGE_RELEASE_EPOCH} ${HELP2MAN})
file(MAKE_DIRECTORY ${_man})
add_custom_command(
  OUTPUT ${_man}/saveforge-cli-commands.h2m
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:saveforge-cli> -DOUTPUT=${_man}/saveforge-cli-commands.h2m
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ManPageCommands.cmake
  DEPENDS saveforge-cli ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ManPageCommands.cmake
  VERBATIM)
add_custom_command(
  OUTPUT ${_man}/saveforge-cli.1 ${_man}/saveforge-cli.1.gz
  COMMAND ${_h2m} --no-info --section=1 --name "the command-line companion of the Saveforge editor"
          --include ${_man}/saveforge-cli-commands.h2m --include ${SAVEFORGE_DATA}/saveforge-cli.h2m
          --output ${_man}/saveforge-cli.1 $<TARGET_FILE:saveforge-cli>
  COMMAND ${GZIP} -9 -n -f -k ${_man}/saveforge-cli.1
  DEPENDS saveforge-cli ${_man}/saveforge-cli-commands.h2m ${SAVEFORGE_DATA}/saveforge-cli.h2m
  VERBATIM)
add_custom_command(
  OUTPUT ${_man}/saveforge.1 ${_man}/saveforge.1.gz
  COMMAND ${_h2m} --no-info --section=1 --name "edit Wyrmhold's saved games and exported characters"
          --include ${SAVEFORGE_DATA}/saveforge.h2m --output ${_man}/saveforge.1 $<TARGET_FILE:saveforge>
  COMMAND ${GZIP} -9 -n -f -k ${_man}/saveforge.1
  DEPENDS saveforge ${SAVEFORGE_DATA}/saveforge.h2m
  VERBATIM)
add_custom_target(manpages ALL DEPENDS ${_man}/saveforge.1.gz ${_man}/saveforge-cli.1.gz)
