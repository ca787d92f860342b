#!/usr/bin/env bash
# Another program holds the keyboard and the pointer when the saver starts
# on the Xlib backend: the saver still covers the screen, says on stderr
# that it cannot hold them, and takes them as soon as they are free.
set -euo pipefail
build=${1:?usage: saver_x11_grab_taken.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
export QUIB_BACKEND=x11

mkfifo "$E2E_TMP/hold"
"$build/grab_probe" --hold <"$E2E_TMP/hold" >"$E2E_TMP/holder.out" &
holder=$!
E2E_PIDS+=("$holder")
exec 7>"$E2E_TMP/hold"  # the holder keeps the grabs while this stays open
e2e_wait_line "$E2E_TMP/holder.out" '^holding' >/dev/null

e2e_start "$build/quib" /s 7>&-
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
e2e_wait_line "$E2E_TMP/quib.log" 'cannot hold the keyboard' >/dev/null
e2e_wait_line "$E2E_TMP/quib.log" 'cannot hold the pointer' >/dev/null
e2e_wait_covered "$quib"
e2e_note "with the input held elsewhere the saver says so and still covers the screen"

exec 7>&-  # the holder lets go
e2e_wait_exit "$holder" || e2e_fail "the holder could not grab"
e2e_wait_until "the saver never took the keyboard and the pointer once they were free" \
  '[ "$("$build/grab_probe" | tr "\n" " ")" = "keyboard held pointer held " ]'
e2e_note "the saver took the keyboard and the pointer once they were free"

xdotool key space
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status"
