#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh SECONDS TARGET... : each target from its committed seeds, with the
# format dictionary. Fails on the first finding; the input stays in findings/.
set -u
seconds=$1; shift
build=${FUZZ_BUILD:-build-fuzz}
here=$(cd "$(dirname "$0")" && pwd)
status=0
passed=0
failed=0
for t in "$@"; do
  work="$build/corpus/$t"
  mkdir -p "$work" "$build/findings/$t"
  cp -n "$here/corpus/$t/"* "$work/" 2>/dev/null
  log="$build/$t.log"
  if ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -dict="$here/format.dict" -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
       "$work" > "$log" 2>&1; then
    echo "fuzz $t: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') runs, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz $t: FINDING (see $log and $build/findings/$t/)"
    tail -n 30 "$log"
    status=1
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
