# SPDX-License-Identifier: GPL-3.0-or-later
# The window's catalogues: i18n/saveforge_<language>.ts, compiled into the
# program as resources (:/i18n/saveforge_<language>.qm), so the program needs
# no file beside it for them. A new language is one more name here.
set(SAVEFORGE_LANGUAGES de)

set(_i18n ${CMAKE_SOURCE_DIR}/i18n)
# The host's lrelease also serves a cross build.
find_program(SAVEFORGE_LRELEASE NAMES lrelease-qt6 lrelease HINTS /usr/lib/qt6/bin REQUIRED)
set(_qms)
set(_qrc_files)
foreach(_lang ${SAVEFORGE_LANGUAGES})
  set(_ts ${_i18n}/saveforge_${_lang}.ts)
  set(_qm ${CMAKE_CURRENT_BINARY_DIR}/saveforge_${_lang}.qm)
  add_custom_command(OUTPUT ${_qm}
    COMMAND ${SAVEFORGE_LRELEASE} -silent ${_ts} -qm ${_qm}
    DEPENDS ${_ts}
    VERBATIM)
  list(APPEND _qms ${_qm})
  string(APPEND _qrc_files "    <file alias=\"saveforge_${_lang}.qm\">${_qm}</file>\n")
  # Qt's own catalogue for the standard buttons, carried for a system that
  # has none (a Windows package); the system's is read first.
  find_file(SAVEFORGE_QTBASE_${_lang} qtbase_${_lang}.qm
            HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(SAVEFORGE_QTBASE_${_lang})
    string(APPEND _qrc_files "    <file alias=\"qtbase_${_lang}.qm\">${SAVEFORGE_QTBASE_${_lang}}</file>\n")
  else()
    message(STATUS "No qtbase_${_lang}.qm (qt6-translations-l10n): the standard buttons stay English there")
  endif()
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc.in
     "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/i18n\">\n${_qrc_files}  </qresource>\n</RCC>\n")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/translations.qrc.in ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc COPYONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/translations.qrc PROPERTIES SKIP_AUTORCC ON)
qt6_add_resources(_translations_cpp ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
target_sources(app PRIVATE ${_translations_cpp})

# `make translations`: lupdate over every library whose texts the window
# shows, with their include paths, so each text's context is the class the
# running program asks for (wh::CMainFrame). saveforge.ts is the template.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(Qt6LinguistTools_FOUND AND NOT CMAKE_CROSSCOMPILING)
  set(_sources)
  set(_includes)
  foreach(_lib catalog format model repair files ui app)
    file(GLOB_RECURSE _found ${CMAKE_SOURCE_DIR}/src/${_lib}/*.cpp ${CMAKE_SOURCE_DIR}/src/${_lib}/*.h)
    list(APPEND _sources ${_found})
    list(APPEND _includes ${CMAKE_BINARY_DIR}/include/${_lib})
  endforeach()
  list(FILTER _sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  set(_ts_files ${_i18n}/saveforge.ts)
  foreach(_lang ${SAVEFORGE_LANGUAGES})
    list(APPEND _ts_files ${_i18n}/saveforge_${_lang}.ts)
  endforeach()
  qt6_add_lupdate(app TS_FILES ${_ts_files} SOURCES ${_sources} INCLUDE_DIRECTORIES ${_includes}
                  OPTIONS -no-obsolete -locations none -silent)
endif()
