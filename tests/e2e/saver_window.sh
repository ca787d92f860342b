#!/usr/bin/env bash
# `quib /s --window`, the saver to be watched beside other windows: an
# ordinary window of the desktop (the window manager's, when there is one),
# a quarter of the screen, that holds neither keyboard nor pointer, in which
# the pattern is drawn; with password protection on, a movement of the
# pointer over it still ends it at once with 0, without a prompt. SIGTERM
# ends it too, by that signal.
set -euo pipefail
build=${1:?usage: saver_window.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_write_settings PWProtected=1

window_lit_pixels() {
  xwd -id "$saver" -silent | convert xwd:- -colorspace Gray -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_in_window() {
  e2e_start "$build/quib" /s --window
  quib=$E2E_LAST_PID
  saver=$(e2e_wait_titled quib "")
}

start_in_window
xwininfo -id "$saver" | grep -q 'Override Redirect State: no' || e2e_fail "the window is out of the window manager's hands"
size=$(xwininfo -id "$saver" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 512x384 ] || e2e_fail "the window is $size, not a quarter of the 1024x768 screen"
[ "$("$build/grab_probe" | tr '\n' ' ')" = "keyboard free pointer free " ] ||
  e2e_fail "the saver in a window holds the keyboard or the pointer"
sleep 1
first=$(window_lit_pixels)
sleep 1
second=$(window_lit_pixels)
[ "$first" -gt 0 ] && [ "$second" -gt "$first" ] || e2e_fail "no pattern is drawn in the window ($first, then $second lit pixels)"
e2e_note "an ordinary window without grabs, with the pattern drawn in it ($first, then $second lit pixels)"

read -r x y <<<"$(e2e_client_origin "$saver")"
xdotool mousemove $((x + 100)) $((y + 100))  # the first movement only records where the pointer is
sleep 0.5
xdotool mousemove $((x + 200)) $((y + 200))
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s --window ended with status $status after a movement"
e2e_note "a movement over it ended it with 0, without the password"

start_in_window
e2e_end_by_signal "$quib" TERM
e2e_note "SIGTERM ends it at once, by SIGTERM"
