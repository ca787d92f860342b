#!/usr/bin/env bash
# A burst of synthetic X events: read as the Xlib backend reads them, a
# run of moves comes as its last one and Xlib keeps no more spare queue
# nodes than a few dozen afterwards (it used to keep one per event of the
# burst, for good). The locked saver, sent 50000 moves at once, goes on
# covering the screen, says nothing on stderr, and asks for its password.
set -euo pipefail
build=${1:?usage: x11_event_burst.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

MOVES=50000

e2e_start_x
"$build/event_burst" queue >"$E2E_TMP/queue.out" || e2e_fail "the burst was not read as meant: $(cat "$E2E_TMP/queue.out")"
e2e_note "$(tr '\n' ' ' <"$E2E_TMP/queue.out")"

e2e_start_locked_saver "$build"
quib=$E2E_SAVER_PID
saver=$E2E_SAVER_WINDOW
"$build/event_burst" send "$saver" "$MOVES"
sleep 1
e2e_wait_covered "$quib"
[ ! -s "$E2E_TMP/quib.log" ] || e2e_fail "stderr after the burst: $(head -n 5 "$E2E_TMP/quib.log")"
xdotool key space
prompt=$(e2e_wait_titled quib ケルミナの壁紙)
e2e_wait_focus "$prompt"
xdotool key Return
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status"
e2e_note "after $MOVES moves the saver covered the screen, said nothing and asked for its password"
