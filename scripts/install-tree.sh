#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make install and make uninstall:
#   install-tree.sh install BUILD PREFIX DESTDIR RECORD
#   install-tree.sh uninstall RECORD
# RECORD is a folder that keeps what an install put in place (files.txt),
# the folders it made (dirs.txt) and, without DESTDIR, the prefix whose
# caches it refreshed (caches.txt), so an uninstall can undo exactly that.
set -euo pipefail

# refresh_caches PREFIX: what the package's triggers do on a Debian system,
# for the tools that are there.
refresh_caches() {
  local share=$1/share
  if command -v update-mime-database >/dev/null && [ -d "$share/mime" ]; then
    update-mime-database "$share/mime"
  fi
  if command -v update-desktop-database >/dev/null && [ -d "$share/applications" ]; then
    update-desktop-database -q "$share/applications"
  fi
  if command -v gtk-update-icon-cache >/dev/null && [ -d "$share/icons/hicolor" ]; then
    gtk-update-icon-cache -q -t -f "$share/icons/hicolor"
  fi
}

# install_cmake BUILD PREFIX DESTDIR LIST: cmake --install, its report shown
# and the files it put in place written to LIST. They are read from the
# report, not from the manifest cmake leaves in BUILD, which another install
# from the same build may be rewriting; the manifest is removed, so a root
# install leaves nothing of root's there.
install_cmake() {
  DESTDIR=$3 cmake --install "$1" --prefix "$2" | tee "$4.log"
  rm -f "$1/install_manifest.txt"
  sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$4.log" >"$4"
  rm -f "$4.log"
}

install_tree() {
  local build=$1 prefix=$2 destdir=$3 record=$4
  local needed
  for needed in cmake_install.cmake saveforge saveforge-cli man/saveforge.1.gz man/saveforge-cli.1.gz; do
    if [ ! -e "$build/$needed" ]; then
      echo "install: $build/$needed is missing: run make build first" >&2
      exit 1
    fi
  done

  # Which folders this install makes: those a staged copy has that are not
  # there yet.
  stage=$(mktemp -d)
  trap 'rm -rf "${stage:-}"' EXIT
  install_cmake "$build" "$prefix" "$stage/root" "$stage/files" >/dev/null
  local made=() file dir
  while IFS= read -r file; do
    dir=$(dirname "$destdir${file#"$stage/root"}")
    while [ ! -e "$dir" ]; do
      made+=("$dir")
      dir=$(dirname "$dir")
    done
  done <"$stage/files"

  local kept=$stage/record
  mkdir "$kept"
  install_cmake "$build" "$prefix" "$destdir" "$kept/files.txt"
  printf '%s\n' ${made[@]+"${made[@]}"} | sed '/^$/d' | LC_ALL=C sort -u -r >"$kept/dirs.txt"
  if [ -z "$destdir" ]; then
    refresh_caches "$prefix"
    echo "$prefix" >"$kept/caches.txt"
  fi
  # Run as root on a user's build, the record stays the user's too.
  rm -rf "$record"
  mkdir -p "$record"
  mv "$kept"/* "$record"/
  if [ "$(id -u)" -eq 0 ]; then
    chown -R --reference="$build" "$record"
  fi
}

# clear_generated DIR: the caches that are all a folder this install made
# still holds, once its own files are gone.
clear_generated() {
  local dir=$1 left
  case "$dir" in
  */share/mime)
    # Everything else in it was generated from the package files.
    if [ -z "$(ls -A "$dir/packages" 2>/dev/null)" ]; then rm -rf "$dir"; fi
    ;;
  */share/applications | */share/icons/hicolor)
    left=$(ls -A "$dir")
    if [ "$left" = mimeinfo.cache ] || [ "$left" = icon-theme.cache ]; then rm -f "$dir/$left"; fi
    ;;
  esac
}

uninstall_tree() {
  local record=$1
  if [ ! -f "$record/files.txt" ]; then
    echo "uninstall: nothing was installed from this build (no $record/files.txt)" >&2
    exit 1
  fi
  local file dir
  while IFS= read -r file; do
    [ -n "$file" ] && rm -fv "$file"
  done <"$record/files.txt"
  if [ -s "$record/caches.txt" ]; then
    refresh_caches "$(cat "$record/caches.txt")"
  fi
  # Deepest first, so a folder's own made folders are gone before it.
  if [ -f "$record/dirs.txt" ]; then
    while IFS= read -r dir; do
      [ -d "$dir" ] || continue
      clear_generated "$dir"
      [ -d "$dir" ] && rmdir "$dir" 2>/dev/null && echo "removed folder '$dir'"
    done <"$record/dirs.txt"
  fi
  rm -rf "$record"
}

case "${1:-}" in
install) install_tree "$2" "$3" "$4" "$5" ;;
uninstall) uninstall_tree "$2" ;;
*)
  echo "usage: install-tree.sh install BUILD PREFIX DESTDIR RECORD | uninstall RECORD" >&2
  exit 2
  ;;
esac
