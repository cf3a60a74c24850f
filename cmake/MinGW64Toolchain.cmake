# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows from Debian's MinGW-w64: its POSIX-thread compilers, which
# std::thread and std::mutex need. ctest runs the programs under Wine, in a
# prefix of the build's own (scripts/wine-run.sh makes it on first use).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)
# The compiler's own wrappers, which also read link-time-optimised objects.
find_program(CMAKE_AR ${_triple}-gcc-ar-posix REQUIRED)
find_program(CMAKE_RANLIB ${_triple}-gcc-ranlib-posix REQUIRED)

# Headers and libraries from the MinGW tree only, never the host's; host
# programs (moc, the shell) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  get_filename_component(_top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${_top}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
endif()
