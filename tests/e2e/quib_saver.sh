#!/usr/bin/env bash
# The real program in saver mode: `quib /s` covers the screen in black,
# draws its pattern, and a key ends it with status 0. A second copy started
# meanwhile shows nothing and ends at once with 0.
set -euo pipefail
build=${1:?usage: quib_saver.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

# Below this share of lit pixels the screen counts as covered in black (the
# bare Xvfb root is a grey weave, half of it lit).
COVERED_MAX_PERCENT=10

lit_pixels() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:
}

lit_percent() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:int(100*mean+0.5)]' info:
}

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_start "$build/quib" /s
quib=$E2E_LAST_PID

shot="$E2E_TMP/screen.png"
tries=$((E2E_TIMEOUT * 2))
while :; do
  kill -0 "$quib" 2>/dev/null || e2e_fail "quib /s ended before it covered the screen"
  e2e_screenshot "$shot"
  [ "$(lit_percent "$shot")" -le "$COVERED_MAX_PERCENT" ] && break
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the screen was never covered in black"
  sleep 0.5
done
e2e_note "quib /s covers the screen"

status=0
timeout "$E2E_TIMEOUT" "$build/quib" /s 2>"$E2E_TMP/second.log" || status=$?
[ "$status" -eq 0 ] || e2e_fail "a second quib /s ended with status $status"
e2e_note "a second copy ended at once with status 0"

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
e2e_note "the pattern is being drawn ($lit_first, then $lit_second lit pixels)"

xdotool key space
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status"
e2e_note "a key ended quib /s with status 0"
