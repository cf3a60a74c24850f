#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only those missing.
#   install-deps.sh          everything `make build` and `make test` use
#   install-deps.sh --run    only what building the two programs needs (make run)
#   install-deps.sh --bench  everything, and what `make bench` adds
#   install-deps.sh --windows what `make windows` and `make test-windows` use
# LIST_ONLY=1 prints the packages of the mode, one a line, and installs nothing.
set -euo pipefail

# The two programs, the display plugins the editor opens its window with, and
# the JSON reader of the command line's --from; lrelease for the window's
# catalogues, and Qt's own translations of its standard dialogs.
packages=(cmake ninja-build g++ make qt6-base-dev qt6-qpa-plugins nlohmann-json3-dev qt6-l10n-tools
          qt6-translations-l10n)
mode=${1:-}
case "$mode" in
--run) shift ;;
--windows)
  shift
  # MinGW-w64 with its POSIX-thread compilers and windres; Wine to run the
  # result. Qt for Windows is built from Debian's source of the host's Qt:
  # the host's moc, rcc and uic (qt6-base-dev), dpkg-source to unpack and
  # patch it, perl for its header step. GoogleTest from its source; an X
  # server and the fonts the window and its offscreen tests draw with;
  # xdotool to type into the window, x11-utils to see it; wixl (msitools)
  # for the package.
  packages=(cmake ninja-build make qt6-base-dev qt6-l10n-tools
            g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
            dpkg-dev xz-utils perl googletest xvfb xauth fonts-dejavu-core
            xdotool x11-utils zip wixl)
  ;;
*)
  [ "$mode" = "--bench" ] && shift
  # The test suites, the sanitizer and fuzz builds and the benchmarks.
  packages+=(libgtest-dev clang-14 libclang-rt-14-dev libbenchmark-dev)
  # The house style that CI checks.
  packages+=(clang-format)
  # lupdate's CMake functions, for `make translations`.
  packages+=(qt6-tools-dev)
  # Man pages, the package, and the checks of the desktop files, the package
  # and an install's caches; an X server and xprop for the window's class,
  # xdotool to type into the window.
  packages+=(help2man dpkg-dev fakeroot file desktop-file-utils appstream libxml2-utils shared-mime-info
             libglib2.0-bin gtk-update-icon-cache lintian xvfb xauth x11-utils xdotool)
  # --bench adds what only `make bench` needs: the damage extension's headers.
  if [ "$mode" = "--bench" ]; then
    packages+=(libx11-dev libxdamage-dev)
  fi
  ;;
esac
packages+=("$@")
if [ "${LIST_ONLY:-}" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
