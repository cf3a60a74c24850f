# SPDX-License-Identifier: GPL-3.0-or-later
# A cross build for Windows (cmake/MinGW64Toolchain.cmake): what runs only
# on the build machine stays off, GoogleTest is built from Debian's source of
# it, and Qt is the Qt for Windows that scripts/build-qt-windows.sh installs.

foreach(_host_only SAVEFORGE_FUZZ SAVEFORGE_BENCH SAVEFORGE_SANITIZE)
  if(${_host_only})
    message(FATAL_ERROR "${_host_only} is for a build on this machine, not a cross build")
  endif()
endforeach()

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
