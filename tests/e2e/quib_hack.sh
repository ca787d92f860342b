#!/usr/bin/env bash
# QUIB as a screen saver daemon's hack, in a window another program made
# (tests/e2e/host_window.cpp, grey): `quib --window-id` draws the saver's
# pattern inside that window only and makes no window of its own; a new
# size restarts the pattern in all of it; SIGTERM and SIGINT end it at once,
# by that signal, as a screen saver daemon expects of its hacks;
# the window's end ends it quietly; $XSCREENSAVER_WINDOW takes --root into
# that window; a window that does not exist is a start failure (2).
set -euo pipefail
build=${1:?usage: quib_hack.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

GREY=808080

# Opens a host window of the size given; HOST_ID and HOST_PID are its
# window id and process.
# Each host writes its own file: a new one truncating a shared file in the
# background could let the wait read the id of the host before it.
HOSTS=0
open_host() {
  HOSTS=$((HOSTS + 1))
  local out="$E2E_TMP/host$HOSTS.out"
  "$build/host_window" "$1" "$2" >"$out" 2>"$E2E_TMP/host_window$HOSTS.log" &
  HOST_PID=$!
  E2E_PIDS+=("$HOST_PID")
  HOST_ID=$(e2e_wait_line "$out" '^0x')
}

window_shot() { xwd -id "$1" -silent | convert xwd:- "png:$2" || e2e_fail "no picture of window $1"; }
grey_pixels() { convert "$1" -fill black +opaque "#$GREY" -fill white -opaque "#$GREY" -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:; }
top_level_windows() { xwininfo -root -children | grep -cE '^ +0x'; }

# Waits until window $1 is all drawn over: no grey of the host is left,
# and something is lit.
wait_window_drawn() {
  local shot="$E2E_TMP/window.png" tries=$((E2E_TIMEOUT * 4))
  while :; do
    window_shot "$1" "$shot"
    [ "$(grey_pixels "$shot")" -eq 0 ] && [ "$(e2e_lit_pixels "$shot")" -gt 0 ] && return 0
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "window $1 was never cleared and drawn into"
    sleep 0.25
  done
}

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"

open_host 320 240
before=$(top_level_windows)
e2e_start "$build/quib" --window-id "$HOST_ID" --points-per-tick 400
quib=$E2E_LAST_PID
wait_window_drawn "$HOST_ID"
[ "$(top_level_windows)" -eq "$before" ] || e2e_fail "quib made a window of its own"
e2e_screenshot "$E2E_TMP/screen.png"
[ "$(convert "$E2E_TMP/screen.png" -crop 600x700+400+50 +repage -colorspace Gray -threshold 0 -format '%[fx:int(100*mean+0.5)]' info:)" -gt 10 ] ||
  e2e_fail "quib drew outside its window"
window_shot "$HOST_ID" "$E2E_TMP/first.png"
sleep 1
window_shot "$HOST_ID" "$E2E_TMP/second.png"
[ "$(e2e_lit_pixels "$E2E_TMP/second.png")" -gt "$(e2e_lit_pixels "$E2E_TMP/first.png")" ] ||
  e2e_fail "the drawing in the window does not go on"
e2e_note "quib --window-id draws in the window given, and only there"

xdotool windowsize "$HOST_ID" 640 480
wait_window_drawn "$HOST_ID"
shot="$E2E_TMP/window.png"
[ "$(identify -format '%wx%h' "$shot")" = 640x480 ] || e2e_fail "the window is not 640x480 after the resize"
[ "$(convert "$shot" -crop 320x480+320+0 +repage -colorspace Gray -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:)" -gt 0 ] ||
  e2e_fail "the pattern did not grow into the new size"
e2e_note "a new size restarts the pattern in all of it"

kill -0 "$quib" 2>/dev/null || e2e_fail "quib ended before SIGTERM"
e2e_end_by_signal "$quib" TERM
e2e_note "SIGTERM ends it at once, by SIGTERM"

e2e_start "$build/quib" --window-id "$HOST_ID"
quib=$E2E_LAST_PID
sleep 0.5
e2e_end_by_signal "$quib" INT
e2e_note "SIGINT ends it at once, by SIGINT"

e2e_start "$build/quib" --window-id "$HOST_ID"
quib=$E2E_LAST_PID
wait_window_drawn "$HOST_ID"
kill "$HOST_PID"
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib ended with $status when its window went"
[ ! -s "$E2E_TMP/quib.log" ] || e2e_fail "quib was not quiet when its window went: $(head -n 3 "$E2E_TMP/quib.log")"
e2e_note "the window's end ends it quietly with 0"

open_host 200 150
XSCREENSAVER_WINDOW=$HOST_ID e2e_start "$build/quib" --root
quib=$E2E_LAST_PID
wait_window_drawn "$HOST_ID"
e2e_screenshot "$E2E_TMP/screen.png"
[ "$(convert "$E2E_TMP/screen.png" -crop 600x700+400+50 +repage -colorspace Gray -threshold 0 -format '%[fx:int(100*mean+0.5)]' info:)" -gt 10 ] ||
  e2e_fail "quib --root drew on the root although XSCREENSAVER_WINDOW was set"
e2e_end_by_signal "$quib" TERM
e2e_note "--root draws into \$XSCREENSAVER_WINDOW when it is set"

status=0
"$build/quib" --window-id 0x7ffffff0 >/dev/null 2>"$E2E_TMP/missing.log" || status=$?
[ "$status" -eq 2 ] || e2e_fail "a window that does not exist ended with $status, not 2"
[ -s "$E2E_TMP/missing.log" ] || e2e_fail "quib said nothing about the missing window"
e2e_note "a window that does not exist ends with 2: $(head -n 1 "$E2E_TMP/missing.log")"
