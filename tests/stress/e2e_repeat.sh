#!/usr/bin/env bash
# Runs one end-to-end script many times, several at once so that the X
# servers and the programs compete for the processors, and counts the runs
# that failed. For faults that show once in dozens of runs (a race between
# the program and its X server); too slow for `make test`.
#
#   tests/stress/e2e_repeat.sh SCRIPT BUILD_DIR [RUNS] [AT_ONCE]
#   tests/stress/e2e_repeat.sh tests/e2e/saver_password.sh build-test 240 12
#
# Prints the figures and the output of each failed run; exit status 1 when
# any run failed.
set -euo pipefail
script=${1:?usage: e2e_repeat.sh SCRIPT BUILD_DIR [RUNS] [AT_ONCE]}
build=${2:?usage: e2e_repeat.sh SCRIPT BUILD_DIR [RUNS] [AT_ONCE]}
runs=${3:-120}
at_once=${4:-8}
# As ctest runs them: a sanitized build checks no leaks of the desktop's libraries.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quib-repeat.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

started=0
while [ "$started" -lt "$runs" ]; do
  batch=0
  while [ "$batch" -lt "$at_once" ] && [ "$started" -lt "$runs" ]; do
    ("$script" "$build" >"$tmp/$started.out" 2>&1 || echo "$started" >>"$tmp/failed") &
    started=$((started + 1))
    batch=$((batch + 1))
  done
  wait
done

failed=0
[ -f "$tmp/failed" ] && failed=$(wc -l <"$tmp/failed")
echo "$(basename "$script"): $runs runs, $at_once at once, $failed failed"
[ "$failed" -eq 0 ] && exit 0
while read -r run; do
  echo "--- run $run"
  cat "$tmp/$run.out"
done <"$tmp/failed"
exit 1
