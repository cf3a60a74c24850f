#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make-ico.sh OUT.ico IMAGE.png... : a Windows icon holding each PNG as it
# is (an icon may hold PNG images since Windows Vista), in the order given.
# Each image's size comes from its own header.
set -euo pipefail
out=$1
shift

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
# Big-endian 32 bits at offset in file.
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }

tmp=$out.tmp
{
  le16 0
  le16 1 # an icon
  le16 $#
  offset=$((6 + 16 * $#))
  for png in "$@"; do
    [ "$(od -An -c -j1 -N3 "$png" | tr -d ' ')" = PNG ] || { echo "make-ico: $png is not a PNG" >&2; exit 1; }
    w=$(be32 "$png" 16)
    h=$(be32 "$png" 20)
    size=$(stat -c %s "$png")
    # 256 is written as 0.
    printf "\\x$(printf %02x $((w & 255)))\\x$(printf %02x $((h & 255)))"
    printf '\x00\x00'
    le16 1  # planes
    le16 32 # bits per pixel
    le32 "$size"
    le32 "$offset"
    offset=$((offset + size))
  done
  cat "$@"
} >"$tmp"
mv "$tmp" "$out"
