#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# deb-src-entries.sh CODENAME: a deb-src line for each of the machine's apt
# entries of that Debian release (suites CODENAME and CODENAME-*), in the
# one-line format, with the same archive, components and signing key.
set -euo pipefail
codename=$1
eval "$(apt-config shell LIST Dir::Etc::sourcelist/f PARTS Dir::Etc::sourceparts/d)"

files=()
[ -f "${LIST:-}" ] && files+=("$LIST")
for f in "${PARTS:-/etc/apt/sources.list.d/}"*.list "${PARTS:-/etc/apt/sources.list.d/}"*.sources; do
  [ -f "$f" ] && files+=("$f")
done
[ ${#files[@]} -gt 0 ] || exit 0

for f in "${files[@]}"; do
  case "$f" in
  *.sources) mode=deb822 ;;
  *) mode=line ;;
  esac
  awk -v mode="$mode" -v codename="$codename" '
    function ours(suite) { return suite == codename || index(suite, codename "-") == 1 || index(suite, codename "/") == 1 }
    function emit(uri, suite, comps, key) {
      if (!ours(suite)) return
      print "deb-src " (key != "" ? "[signed-by=" key "] " : "") uri " " suite " " comps
    }
    function flush(   n, s, u, i, j, nu) {
      if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
        nu = split(uris, u, " "); n = split(suites, s, " ")
        for (i = 1; i <= nu; i++) for (j = 1; j <= n; j++) emit(u[i], s[j], comps, key)
      }
      types = uris = suites = comps = key = enabled = ""
    }
    mode == "line" {
      sub(/#.*/, "")
      if ($1 != "deb") next
      key = ""; i = 2
      if ($2 ~ /^\[/) {
        opts = ""
        for (; i <= NF; i++) { opts = opts " " $i; if ($i ~ /\]$/) { i++; break } }
        if (match(opts, /signed-by=[^] ]+/)) key = substr(opts, RSTART + 10, RLENGTH - 10)
      }
      uri = $i; suite = $(i + 1); comps = ""
      for (j = i + 2; j <= NF; j++) comps = comps (comps == "" ? "" : " ") $j
      emit(uri, suite, comps, key)
      next
    }
    mode == "deb822" && /^[ \t]*#/ { next }
    mode == "deb822" && /^[ \t]*$/ { flush(); next }
    mode == "deb822" {
      field = tolower($1); sub(/:$/, "", field)
      value = $0; sub(/^[^:]*:[ \t]*/, "", value)
      if (field == "types") types = value
      else if (field == "uris") uris = value
      else if (field == "suites") suites = value
      else if (field == "components") comps = value
      else if (field == "signed-by") key = value
      else if (field == "enabled") enabled = value
    }
    END { if (mode == "deb822") flush() }
  ' "$f"
done
