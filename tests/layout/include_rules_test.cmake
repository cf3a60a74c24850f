# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD=DIR -DSOURCE=DIR -P include_rules_test.cmake
#
# A wrong include fails to compile. Each case compiles one include line with
# the very command the build uses for a real source of a library (from
# compile_commands.json): an undeclared library must be refused as missing,
# and a declared one, whose headers bring in others, must compile.

# library source | include | compiles
set(_cases
    "src/app/CMainFrame.cpp|repair/Reconstruct.h|no"
    # Reached before only through the headers of ui/ and model/.
    "src/app/CMainFrame.cpp|format/SavedGame.h|no"
    "src/app/CMainFrame.cpp|catalog/ItemCatalog.h|no"
    "src/settings/Settings.cpp|catalog/CoreText.h|no"
    "src/settings/Settings.cpp|model/CWHEditDoc.h|no"
    # What they declare, with everything its headers include.
    "src/app/CMainFrame.cpp|ui/CWHEditView.h|yes"
    "src/files/DiskFileStore.cpp|model/CharacterEditState.h|yes"
    "src/settings/Settings.cpp|files/DiskFileStore.h|yes")

file(READ ${BUILD}/compile_commands.json _json)
string(JSON _count LENGTH "${_json}")
math(EXPR _last "${_count} - 1")
set(_status 0)
set(_probes ${BUILD}/include_rules)
file(MAKE_DIRECTORY ${_probes})

foreach(_case ${_cases})
  string(REPLACE "|" ";" _case "${_case}")
  list(GET _case 0 _source)
  list(GET _case 1 _header)
  list(GET _case 2 _compiles)

  set(_command)
  foreach(_i RANGE ${_last})
    string(JSON _file GET "${_json}" ${_i} file)
    if(_file STREQUAL "${SOURCE}/${_source}")
      string(JSON _command GET "${_json}" ${_i} command)
      string(JSON _dir GET "${_json}" ${_i} directory)
      break()
    endif()
  endforeach()
  if(NOT _command)
    message(SEND_ERROR "${_source}: not in compile_commands.json")
    set(_status 1)
    continue()
  endif()

  # The same flags, with the probe in place of the source and no output.
  separate_arguments(_args UNIX_COMMAND "${_command}")
  set(_probe_args)
  set(_skip FALSE)
  foreach(_arg ${_args})
    if(_skip)
      set(_skip FALSE)
    elseif(_arg MATCHES "^-(o|c|MF|MT|MQ)$")
      set(_skip TRUE)
    elseif(NOT _arg MATCHES "^-MM?D$")
      list(APPEND _probe_args ${_arg})
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER "${_source}_${_header}" _name)
  set(_probe ${_probes}/${_name}.cpp)
  file(WRITE ${_probe} "#include \"${_header}\"\n")
  execute_process(COMMAND ${_probe_args} -fsyntax-only ${_probe} WORKING_DIRECTORY ${_dir}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)

  string(REPLACE "." "\\." _pattern "${_header}")
  if(_compiles STREQUAL "yes" AND NOT _rc EQUAL 0)
    message(SEND_ERROR "${_source} cannot include ${_header}:\n${_out}")
    set(_status 1)
  elseif(_compiles STREQUAL "no" AND _rc EQUAL 0)
    message(SEND_ERROR "${_source} compiles with ${_header}, a library it does not declare")
    set(_status 1)
  elseif(_compiles STREQUAL "no" AND NOT _out MATCHES "${_pattern}.*(No such file|not found)")
    message(SEND_ERROR "${_source} with ${_header} fails for another reason:\n${_out}")
    set(_status 1)
  else()
    message(STATUS "${_source} + ${_header}: ${_compiles}, as it should")
  endif()
endforeach()

if(_status)
  message(FATAL_ERROR "include rules broken")
endif()
