#!/usr/bin/env bash
# The real program in saver mode with password protection on (and no
# password stored, so only an empty entry is right): a key brings the
# password prompt up in front of the saver, with the keyboard; a wrong entry
# brings the notice, after which the saver goes on; an empty entry ends the
# saver with status 0.
set -euo pipefail
build=${1:?usage: saver_password.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

DIALOG_TITLE=ケルミナの壁紙
DIALOG_BACKGROUND=FFFFFF

e2e_start_x
e2e_start_locked_saver "$build"
quib=$E2E_SAVER_PID
saver=$E2E_SAVER_WINDOW
e2e_wait_focus "$saver"

# Brings the prompt up with a key and waits until it has the keyboard.
open_prompt() {
  xdotool key space
  prompt=$(e2e_wait_titled quib "$DIALOG_TITLE")
  e2e_wait_focus "$prompt"
}

open_prompt
read -r x y <<<"$(e2e_client_origin "$prompt")"
shot="$E2E_TMP/prompt.png"
e2e_screenshot "$shot"
e2e_expect_pixel "$shot" $((x + 3)) $((y + 3)) "$DIALOG_BACKGROUND" "the prompt's background, in front of the saver"
e2e_note "a key brought the prompt up in front of the saver, with the keyboard"

xdotool type --delay 60 wrong
xdotool key Return
notice=$(e2e_wait_titled quib "$DIALOG_TITLE" "$prompt")
e2e_wait_focus "$notice"
xdotool key Return
e2e_wait_gone "$notice"
e2e_wait_gone "$prompt"
e2e_wait_focus "$saver"
kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended after a wrong password"
e2e_note "a wrong entry brought the notice; after it the saver goes on"

open_prompt
xdotool key Return
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after the right (empty) password"
e2e_note "the right password ended the saver with status 0"
