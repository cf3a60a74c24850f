#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

packages=(cmake ninja-build g++ make qt6-base-dev libgtest-dev clang-14 libclang-rt-14-dev libbenchmark-dev)
# Man pages, the package and the checks of the desktop files.
packages+=(help2man dpkg-dev fakeroot file desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin)
# --bench adds what only `make bench` needs: an X server, the damage
# extension's headers, and xdotool to drive the editor.
if [ "${1:-}" = "--bench" ]; then
  shift
  packages+=(xvfb xauth libx11-dev libxdamage-dev xdotool)
fi
packages+=("$@")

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
