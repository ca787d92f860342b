#!/usr/bin/env bash
# The window system on a real X server: a dialog comes up with the Windows
# 3.1 look, typed keys go into its edit, and Enter presses the default OK
# button, whose handler reads the edit's text.
set -euo pipefail
build=${1:?usage: dialog_typing.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

BUTTON_FACE=C0C0C0
DIALOG_BACKGROUND=FFFFFF

e2e_start_x

# Runs the probe with its arguments, types the text into it, checks the
# look once, presses Enter and checks what the edit held.
type_into_probe() {
  local text=$1
  shift
  local out="$E2E_TMP/probe$*.out"
  e2e_start "$build/dialog_probe" "$@" >"$out"
  local probe=$E2E_LAST_PID

  local window
  window=$(e2e_wait_window '^Probe$')
  e2e_wait_focus "$window"  # bare, the dialog takes the focus itself: no window manager gives it
  local x y edit_l edit_t edit_r edit_b ok_l ok_t ok_r ok_b
  read -r x y <<<"$(e2e_client_origin "$window")"
  read -r _ edit_l edit_t edit_r edit_b <<<"$(e2e_wait_line "$out" '^edit ')"
  read -r _ ok_l ok_t ok_r ok_b <<<"$(e2e_wait_line "$out" '^ok ')"

  xdotool type --delay 60 -- "$text"
  # The typed text is drawn in the edit: more dark pixels inside its frame than the caret's.
  local inner_height=$((edit_b - edit_t - 4))
  e2e_wait_dark $((x + edit_l + 2)) $((y + edit_t + 2)) $((edit_r - edit_l - 4)) "$inner_height" "$inner_height"
  local shot="$E2E_TMP/typed$*.png"
  e2e_screenshot "$shot"
  # Between the button's left edge and its centred caption: the grey face.
  e2e_expect_pixel "$shot" $((x + (3 * ok_l + ok_r) / 4)) $((y + (ok_t + ok_b) / 2)) "$BUTTON_FACE" "the OK button's face"
  e2e_expect_pixel "$shot" $((x + 2)) $((y + 2)) "$DIALOG_BACKGROUND" "the dialog's background"

  xdotool key Return
  local status=0
  e2e_wait_exit "$probe" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "the probe ended with status $status, not through OK"
  local held
  held=$(e2e_wait_line "$out" '^text ')
  [ "$held" = "text $text" ] || e2e_fail "the edit held '${held#text }', expected '$text'"
}

# The input method on (as the session starts): characters come as text input.
type_into_probe "abc"
e2e_note "text input reached the edit and Enter pressed OK"

# The input method off: characters come from the keys, with shift and punctuation.
type_into_probe "Ab-1.5" --ime-off
e2e_note "key presses typed their characters with the input method off"

# A Japanese keyboard, the input method off: the characters are those the
# layout gives its keys (@ has a key of its own, Shift+2 is "), not a US
# keyboard's.
setxkbmap -layout jp || e2e_fail "the Japanese layout cannot be set"
type_into_probe '@":' --ime-off
e2e_note "the Japanese layout typed its own characters"
