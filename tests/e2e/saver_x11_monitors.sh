#!/usr/bin/env bash
# With two monitors the saver on the Xlib backend draws on the first and
# covers the other in black; a click on the other ends it. The monitors are
# RandR's, on one Xvfb screen (which also reports the whole screen as one).
set -euo pipefail
build=${1:?usage: saver_x11_monitors.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x -screen 0 1664x768x24
xrandr --setmonitor first 1024/270x768/200+0+0 none >/dev/null
xrandr --setmonitor second 640/170x480/130+1024+0 none >/dev/null
export XDG_CONFIG_HOME="$E2E_TMP/config"
export QUIB_BACKEND=x11

e2e_start "$build/quib" /s
quib=$E2E_LAST_PID
e2e_wait_titled quib "" >/dev/null
sleep 1.5
shot="$E2E_TMP/monitors.png"
e2e_screenshot "$shot"
primary="$E2E_TMP/primary.png"
other="$E2E_TMP/other.png"
convert "$shot" -crop 1024x768+0+0 +repage "$primary"
convert "$shot" -crop 640x480+1024+0 +repage "$other"
[ "$(e2e_lit_percent "$primary")" -le "$E2E_COVERED_MAX_PERCENT" ] || e2e_fail "the first monitor is not covered"
[ "$(e2e_lit_pixels "$primary")" -gt 0 ] || e2e_fail "nothing is drawn on the first monitor"
[ "$(e2e_lit_pixels "$other")" -eq 0 ] || e2e_fail "the second monitor is not covered in black"
e2e_note "the pattern is drawn on the first monitor, the second is black"

xdotool mousemove 1300 200 click 1
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after a click on the second monitor"
e2e_note "a click on the second monitor ended the saver"
