#!/usr/bin/env bash
# The real program in saver mode keeps the lock it found at its start: with
# password protection on (no password stored, so only an empty entry is
# right), renaming quib.ini away while the saver runs changes nothing: a key
# still brings up the password prompt, and the saver ends only through it.
set -euo pipefail
build=${1:?usage: saver_lock_kept.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

DIALOG_TITLE=ケルミナの壁紙

e2e_start_x
e2e_start_locked_saver "$build"
quib=$E2E_SAVER_PID
saver=$E2E_SAVER_WINDOW
files="$XDG_CONFIG_HOME/quib"
e2e_wait_focus "$saver"
mv "$files/quib.ini" "$files/quib.ini.away"

xdotool key space
prompt=$(e2e_wait_titled quib "$DIALOG_TITLE")
e2e_wait_focus "$prompt"
kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended without asking"
e2e_note "with quib.ini renamed away, a key still brought up the prompt"

xdotool key Return
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after the right (empty) password"
e2e_note "the right password ended the saver with status 0"
