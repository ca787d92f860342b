#!/usr/bin/env bash
# Saver mode on a real X server: the saver covers the screen in black, draws
# its pattern point by point, and a key press ends it with status 0.
set -euo pipefail
build=${1:?usage: saver_draws.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

# Below this share of lit pixels the screen counts as covered in black (the
# bare Xvfb root is a grey weave, half of it lit).
COVERED_MAX_PERCENT=10

# The number of pixels of an image that are not black.
lit_pixels() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:
}

lit_percent() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:int(100*mean+0.5)]' info:
}

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_start "$build/saver_probe" >"$E2E_TMP/probe.out"
probe=$E2E_LAST_PID

# Wait until the saver's black window covers the screen.
shot="$E2E_TMP/screen.png"
tries=$((E2E_TIMEOUT * 2))
while :; do
  kill -0 "$probe" 2>/dev/null || e2e_fail "the saver ended before it covered the screen"
  e2e_screenshot "$shot"
  [ "$(lit_percent "$shot")" -le "$COVERED_MAX_PERCENT" ] && break
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the screen was never covered in black"
  sleep 0.5
done
e2e_note "the saver covers the screen"

sleep 1
first="$E2E_TMP/first.png"
e2e_screenshot "$first"
sleep 1
second="$E2E_TMP/second.png"
e2e_screenshot "$second"
lit_first=$(lit_pixels "$first")
lit_second=$(lit_pixels "$second")
[ "$lit_first" -gt 0 ] || e2e_fail "nothing drawn after a second"
[ "$lit_second" -gt "$lit_first" ] || e2e_fail "the drawing did not go on ($lit_first then $lit_second lit pixels)"
[ "$(lit_percent "$second")" -le "$COVERED_MAX_PERCENT" ] || e2e_fail "the saver no longer covers the screen"
e2e_note "the pattern is being drawn ($lit_first, then $lit_second lit pixels)"

xdotool key space
status=0
e2e_wait_exit "$probe" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the saver ended with status $status"
e2e_note "a key ended the saver with status 0"
