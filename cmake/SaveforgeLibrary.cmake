# SPDX-License-Identifier: GPL-3.0-or-later
# saveforge_library(NAME SOURCES ... [DEPENDS ...])
#
# One folder under src/ is one static library. Its headers are included as
# "<folder>/Header.h", and that include path reaches only the targets that
# link the library: each library publishes a directory holding nothing but a
# link to its own folder. A source that includes a header of a library its
# target does not link fails to compile, so the dependency arrows hold at
# build time, not only at link time.
function(saveforge_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_root ${CMAKE_BINARY_DIR}/include/${_folder})
  file(MAKE_DIRECTORY ${_root})
  if(NOT EXISTS ${_root}/${_folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${_root}/${_folder} SYMBOLIC)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${_root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()
