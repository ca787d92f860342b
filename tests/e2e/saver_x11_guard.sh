#!/usr/bin/env bash
# The password-locked saver on the Xlib backend cannot be walked around:
# another program unmapping or minimising the saver or its password prompt
# leaves the screen covered, the prompt up, and the keyboard and pointer
# held; the right password still ends it.
set -euo pipefail
build=${1:?usage: saver_x11_guard.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

DIALOG_TITLE=ケルミナの壁紙
DIALOG_BACKGROUND=FFFFFF

e2e_start_x
e2e_start_locked_saver "$build"
quib=$E2E_SAVER_PID
saver=$E2E_SAVER_WINDOW

expect_grabs() {
  [ "$("$build/grab_probe" | tr '\n' ' ')" = "keyboard held pointer held " ] ||
    e2e_fail "the keyboard and the pointer are no longer held after $1"
}

# The screen's corners are black: the saver still covers it.
expect_covered() {
  local shot="$E2E_TMP/corners.png"
  e2e_screenshot "$shot"
  e2e_expect_pixel "$shot" 0 0 000000 "the top left corner after $1"
  e2e_expect_pixel "$shot" 1023 767 000000 "the bottom right corner after $1"
}

for attack in windowunmap windowminimize; do
  xdotool "$attack" "$saver"
  sleep 0.5
  kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended after $attack"
  expect_covered "$attack of the saver"
  expect_grabs "$attack of the saver"
  e2e_note "$attack of the saver leaves the screen covered and both grabs held"
done

xdotool key space
prompt=$(e2e_wait_titled quib "$DIALOG_TITLE")
e2e_wait_focus "$prompt"
expect_grabs "the prompt came up"
for attack in windowunmap windowminimize; do
  xdotool "$attack" "$prompt"
  sleep 0.5
  prompt=$(e2e_wait_titled quib "$DIALOG_TITLE")
  eval "$(xdotool getwindowgeometry --shell "$prompt")"
  shot="$E2E_TMP/prompt.png"
  e2e_screenshot "$shot"
  e2e_expect_pixel "$shot" $((X + 3)) $((Y + 3)) "$DIALOG_BACKGROUND" "the prompt after $attack"
  expect_covered "$attack of the prompt"
  expect_grabs "$attack of the prompt"
  e2e_note "$attack of the prompt leaves it up, the screen covered and both grabs held"
done

# A modifier held while the prompt closes brings no new prompt: only real
# presses count.
xdotool type --delay 60 wrong
xdotool key Return
notice=$(e2e_wait_titled quib "$DIALOG_TITLE" "$prompt")
e2e_wait_focus "$notice"
xdotool keydown shift
xdotool key Return
e2e_wait_gone "$notice"
e2e_wait_gone "$prompt"
sleep 1
xdotool search --onlyvisible --name "$DIALOG_TITLE" >/dev/null 2>&1 && e2e_fail "a held Shift brought a new prompt up"
xdotool keyup shift
e2e_note "a Shift held while the prompt closed brought no new prompt"
# Where the prompt was, the saver's own pixels show again: not the prompt's white.
shot="$E2E_TMP/after.png"
e2e_screenshot "$shot"
white=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -fill black +opaque "#$DIALOG_BACKGROUND" \
  -colorspace Gray -format '%[fx:int(100*mean+0.5)]' info:)
[ "$white" -lt 10 ] || e2e_fail "$white % of where the prompt was is still its white"
e2e_note "the saver shows its own pixels where the prompt was"

xdotool key space
e2e_unlock_empty "$quib" "$DIALOG_TITLE" "the right password still ends the saver"
