#!/usr/bin/env bash
# The X server going away (a logout) ends the saver and the hack on the
# Xlib backend within a second, with one line on stderr and status 2, the
# status for "no display": `quib /s`, `quib --root` and `quib --window-id`.
set -euo pipefail
build=${1:?usage: x11_display_lost.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

END_MAX_MS=1000

export XDG_CONFIG_HOME="$E2E_TMP/config"
export QUIB_BACKEND=x11
unset XSCREENSAVER_WINDOW

for mode in /s --root --window-id; do
  e2e_start_x
  xvfb=${E2E_PIDS[-1]}
  [ -z "${E2E_WM:-}" ] || xvfb=${E2E_PIDS[-2]}
  args=("$mode")
  if [ "$mode" = --window-id ]; then
    "$build/host_window" 320 240 >"$E2E_TMP/host.out" 2>"$E2E_TMP/host_window.log" &
    E2E_PIDS+=($!)
    args+=("$(e2e_wait_line "$E2E_TMP/host.out" '^0x')")
    rm "$E2E_TMP/host.out"
  fi
  e2e_start "$build/quib" "${args[@]}"
  quib=$E2E_LAST_PID
  # Drawing, and (the saver) its dialog font loaded after the first frame.
  sleep 2
  kill -0 "$quib" 2>/dev/null || e2e_fail "quib $mode ended before its X server"
  start=$(date +%s%N)
  kill "$xvfb"
  status=0
  e2e_wait_exit "$quib" || status=$?
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -eq 2 ] || e2e_fail "quib $mode ended with status $status when its X server went"
  [ "$elapsed" -le "$END_MAX_MS" ] || e2e_fail "quib $mode took $elapsed ms to end after its X server"
  lines=$(wc -l <"$E2E_TMP/quib.log")
  [ "$lines" -eq 1 ] || e2e_fail "quib $mode said $lines lines: $(head -n 3 "$E2E_TMP/quib.log")"
  e2e_note "quib $mode ended with 2 in $elapsed ms: $(cat "$E2E_TMP/quib.log")"
  wait "$xvfb" 2>/dev/null || true
done
