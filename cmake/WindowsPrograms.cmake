# SPDX-License-Identifier: GPL-3.0-or-later
# The two programs as Windows programs: the editor a GUI program (no console
# window beside it), each with its version information, its manifest and,
# for the editor, the program icon, as Windows resources.
enable_language(RC)

set(_icon_sizes 16 32 48 64 128 256)
set(_icon ${CMAKE_BINARY_DIR}/windows/saveforge.ico)
set(_pngs)
foreach(_size ${_icon_sizes})
  list(APPEND _pngs ${CMAKE_SOURCE_DIR}/src/app/icons/saveforge-${_size}.png)
endforeach()
add_custom_command(OUTPUT ${_icon}
                   COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/make-ico.sh ${_icon} ${_pngs}
                   DEPENDS ${_pngs} ${CMAKE_SOURCE_DIR}/scripts/make-ico.sh
                   COMMENT "The program icon for Windows")
add_custom_target(saveforge_icon DEPENDS ${_icon})

# saveforge_windows_resources(TARGET DESCRIPTION [ICON])
function(saveforge_windows_resources target description)
  set(_name ${target})
  set(_description ${description})
  set(_dir ${CMAKE_BINARY_DIR}/windows)
  set(_manifest ${_dir}/${target}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.manifest.in ${_manifest} @ONLY)
  if(ARGN STREQUAL ICON)
    # The first icon is the one the shell shows for the program.
    set(_icon_line "1 ICON \"${_icon}\"")
    set(_depends ${_icon} ${_manifest})
    add_dependencies(${target} saveforge_icon)
  else()
    set(_icon_line "")
    set(_depends ${_manifest})
  endif()
  set(_rc ${_dir}/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
  set_source_files_properties(${_rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${_depends}")
endfunction()

saveforge_windows_resources(saveforge-cli "Saveforge command line")
if(TARGET saveforge)
  set_target_properties(saveforge PROPERTIES WIN32_EXECUTABLE TRUE)
  saveforge_windows_resources(saveforge "Saveforge" ICON)
endif()
