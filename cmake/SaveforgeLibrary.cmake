# SPDX-License-Identifier: GPL-3.0-or-later
# saveforge_library(NAME SOURCES ... [DEPENDS ...])
#
# One folder under src/ is one static library, and its headers are included
# as "<folder>/Header.h". A source file sees the headers of its own library
# and of the project libraries its target DEPENDS on, and no others: an
# include of any other project library fails to compile, also one whose
# headers a declared library's headers include.
#
# - Each library publishes build/include/<folder>/, holding only <folder>/:
#   the folder's headers, each a link to its source. That one folder is what
#   linking the library puts on the include path.
# - Project libraries are linked PRIVATE, so a library's folder reaches the
#   targets that declare it and goes no further.
# - A quoted include is looked for first in the folder of the file that
#   includes it. Each folder of a published tree holds links named after the
#   libraries the library declares (and after itself), leading to their
#   published trees, so the headers' own includes are found beside them and
#   compile wherever they are included, while the source that includes them
#   still cannot name those libraries itself.
#
# What the compiler does not see: a path that walks through such a link
# ("ui/model/CWHEditDoc.h"), which tests/layout refuses; and the libraries
# from outside the project (Qt, the JSON reader). Those are handed on PUBLIC,
# along with every one a declared library hands on, because the headers that
# include them reach every target that includes those headers.
function(saveforge_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_root ${CMAKE_BINARY_DIR}/include/${_folder})
  set(_tree ${_root}/${_folder})

  set(_project)
  set(_outside)
  foreach(_dep ${ARG_DEPENDS})
    if(_dep MATCHES "::")
      list(APPEND _outside ${_dep})
    else()
      list(APPEND _project ${_dep})
    endif()
  endforeach()

  # Made afresh each time, so a removed header leaves no link behind. An
  # older build folder linked the whole source folder here: only the link goes.
  if(IS_SYMLINK ${_tree})
    file(REMOVE ${_tree})
  else()
    file(REMOVE_RECURSE ${_tree})
  endif()
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_dirs .)
  foreach(_header ${_headers})
    get_filename_component(_dir ${_header} DIRECTORY)
    while(_dir)
      list(APPEND _dirs ${_dir})
      get_filename_component(_dir ${_dir} DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  foreach(_dir ${_dirs})
    file(MAKE_DIRECTORY ${_tree}/${_dir})
    foreach(_lib ${_folder} ${_project})
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/${_lib})
        message(FATAL_ERROR "src/${_folder}/${_dir}/${_lib} has the name of a library")
      endif()
      file(CREATE_LINK ${CMAKE_BINARY_DIR}/include/${_lib}/${_lib} ${_tree}/${_dir}/${_lib} SYMBOLIC)
    endforeach()
  endforeach()
  foreach(_header ${_headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${_header} ${_tree}/${_header} SYMBOLIC)
  endforeach()

  foreach(_dep ${_project})
    get_target_property(_handed ${_dep} SAVEFORGE_OUTSIDE)
    if(_handed)
      list(APPEND _outside ${_handed})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _outside)

  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES SAVEFORGE_OUTSIDE "${_outside}" SAVEFORGE_DEPENDS "${_project}")
  target_include_directories(${name} PUBLIC ${_root})
  target_link_libraries(${name} PRIVATE ${_project} PUBLIC ${_outside})
endfunction()

# saveforge_program_links(PROGRAM LIBRARY): a program whose main.cpp sits in
# the library's folder links it, and that source may include what the folder
# declares, as the folder's other sources do.
function(saveforge_program_links program library)
  get_target_property(_project ${library} SAVEFORGE_DEPENDS)
  target_link_libraries(${program} PRIVATE ${library} ${_project})
endfunction()
