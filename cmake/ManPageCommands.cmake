# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCLI=saveforge-cli -DOUTPUT=file.h2m -P ManPageCommands.cmake
#
# A help2man include with one subsection a command, each the command's own
# --help, so the man page lists whatever commands the program has today.

execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE _help RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed")
endif()

string(REPLACE ";" "\\;" _help "${_help}")
string(REPLACE "\n" ";" _lines "${_help}")
set(_commands)
set(_in FALSE)
foreach(_line IN LISTS _lines)
  if(_line STREQUAL "Commands:")
    set(_in TRUE)
  elseif(_in AND _line MATCHES "^  ([a-z][a-z0-9-]*) ")
    list(APPEND _commands ${CMAKE_MATCH_1})
  elseif(_in AND _line STREQUAL "")
    break()
  endif()
endforeach()
if(NOT _commands)
  message(FATAL_ERROR "no commands in ${CLI} --help")
endif()

set(_out "[COMMANDS]\n")
foreach(_command IN LISTS _commands)
  execute_process(COMMAND ${CLI} ${_command} --help OUTPUT_VARIABLE _text RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${CLI} ${_command} --help failed")
  endif()
  # Shown as typed: roff's escape and control characters made plain.
  string(REPLACE "\\" "\\e" _text "${_text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" _text "${_text}")
  string(APPEND _out ".SS ${_command}\n.nf\n${_text}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${_out}")
