# SPDX-License-Identifier: GPL-3.0-or-later
# A cross build for Windows (cmake/MinGW64Toolchain.cmake): what runs only
# on the build machine stays off, GoogleTest is built from Debian's source of
# it, and Qt is the Qt for Windows that scripts/build-qt-windows.sh installs.

foreach(_host_only SAVEFORGE_FUZZ SAVEFORGE_BENCH SAVEFORGE_SANITIZE)
  if(${_host_only})
    message(FATAL_ERROR "${_host_only} is for a build on this machine, not a cross build")
  endif()
endforeach()

# Windows 10 calls (Qt 6 needs it too); windows.h without its min and max
# macros; 64-bit file offsets in off_t, as on Linux.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX WIN32_LEAN_AND_MEAN _FILE_OFFSET_BITS=64)

set(SAVEFORGE_WINDOWS_QT "" CACHE PATH "Qt for Windows: the install folder of scripts/build-qt-windows.sh")
if(SAVEFORGE_QT)
  if(NOT EXISTS "${SAVEFORGE_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Qt for Windows in SAVEFORGE_WINDOWS_QT (\"${SAVEFORGE_WINDOWS_QT}\"): "
                        "`make windows` builds one")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${SAVEFORGE_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${SAVEFORGE_WINDOWS_QT})
  # moc, rcc and uic are the host's, of the same version.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  # The programs run under Wine find Qt's DLLs, and Qt its plugins beside them.
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dlls ${SAVEFORGE_WINDOWS_QT}/bin)
endif()

# nlohmann-json is headers alone, the host's: they reach the cross build
# through a folder of their own, never with the rest of /usr/include.
if(SAVEFORGE_QT AND NOT TARGET nlohmann_json::nlohmann_json)
  set(_json ${CMAKE_BINARY_DIR}/host-include)
  file(MAKE_DIRECTORY ${_json})
  if(NOT EXISTS ${_json}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${_json}/nlohmann SYMBOLIC)
  endif()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_json})
  set(nlohmann_json_FOUND TRUE)
endif()

if(SAVEFORGE_TESTS)
  set(_gtest /usr/src/googletest)
  if(NOT EXISTS ${_gtest}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${_gtest}: scripts/install-deps.sh --windows installs it")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # GoogleTest keeps its own warning flags; -Werror is for the project's code.
  get_directory_property(_options COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
  add_subdirectory(${_gtest} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_options}")
endif()
