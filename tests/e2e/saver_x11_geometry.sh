#!/usr/bin/env bash
# The password-locked saver on the Xlib backend keeps the whole screen
# covered whatever happens to its geometry: another program moving or
# resizing its window, the screen growing under it (RandR: first the
# screen alone, then its monitor with it). Within a second no desktop
# shows; a monitor that grows gets the saver's window and the pattern
# starts afresh at its size; stderr stays quiet; the password is still
# asked, and the right one ends the saver.
set -euo pipefail
build=${1:?usage: saver_x11_geometry.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

DIALOG_TITLE=ケルミナの壁紙

# The screen can grow up to the size it starts at: it starts large, and its
# one monitor is set to a smaller mode and the screen shrunk to it.
e2e_start_x -screen 0 1920x1080x24
xrandr --newmode small 74.25 1280 1390 1430 1650 720 725 730 750
xrandr --addmode screen small
xrandr --output screen --mode small
xrandr --fb 1280x720
[ "$(xdotool getdisplaygeometry)" = "1280 720" ] || e2e_fail "the screen did not shrink to 1280x720"

# Eight points a tick: the pattern stays far below the share of lit pixels
# that the bare desktop shows.
e2e_start_locked_saver "$build" サイクル=8
quib=$E2E_SAVER_PID
saver=$E2E_SAVER_WINDOW

expect_quiet() {
  [ ! -s "$E2E_TMP/quib.log" ] || e2e_fail "stderr after $1: $(head -n 3 "$E2E_TMP/quib.log")"
}

for attack in "windowmove $saver 800 500" "windowsize $saver 100 100"; do
  # shellcheck disable=SC2086
  xdotool $attack
  sleep 1
  e2e_expect_covered "xdotool $attack"
  eval "$(xdotool getwindowgeometry --shell "$saver")"
  [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,1280,720" ] || e2e_fail "the saver is at $X,$Y, $WIDTH x $HEIGHT after xdotool $attack"
  expect_quiet "xdotool $attack"
  e2e_note "xdotool ${attack%% *} is put back within a second"
done

xrandr --fb 1920x1080
sleep 1
e2e_expect_covered "the screen grew to 1920x1080"
expect_quiet "the screen grew"
e2e_note "the screen grown around its monitor is covered within a second"

xrandr --output screen --mode 1920x1080
sleep 1
e2e_expect_covered "the monitor grew to 1920x1080"
eval "$(xdotool getwindowgeometry --shell "$saver")"
[ "$WIDTH x $HEIGHT" = "1920 x 1080" ] || e2e_fail "the saver is $WIDTH x $HEIGHT on a monitor of 1920x1080"
shot="$E2E_TMP/grown.png"
tries=$((E2E_TIMEOUT * 2))
until e2e_screenshot "$shot" && convert "$shot" -crop 640x1080+1280+0 +repage "$shot" && [ "$(e2e_lit_pixels "$shot")" -gt 0 ]; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the pattern is never drawn right of the old screen"
  sleep 0.5
done
expect_quiet "the monitor grew"
e2e_note "the saver's window follows the monitor, and the pattern is drawn over all of it"

xdotool key space
e2e_unlock_empty "$quib" "$DIALOG_TITLE" "the password is still asked, and the right one ends the saver"
