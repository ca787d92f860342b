#!/usr/bin/env bash
# On a Wayland compositor (weston, nested in the test's X server, without a
# GPU): `quib /c` shows its dialog and `quib /s` covers the compositor's
# screen in black, as a full-screen window: weston offers neither the
# session lock nor the layer shell, which the saver says once. With a
# password, a key, Escape on the prompt and a pointer move, twice over,
# leave the saver running and the screen covered
# (SDL's libdecor path crashed there), and SIGTERM ends it. The compositor
# gone under `quib /c` ends it within a second with one line of its own and
# status 2 (SDL made a quiet quit of it). On a compositor
# without input devices (weston's headless backend, which has no seat)
# either mode ends with one line and status 2 (SDL crashed there as its
# video started).
set -euo pipefail
build=${1:?usage: wayland.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

SOCKET=quib-e2e
BARE_SOCKET=quib-e2e-bare
WHITE_DIALOG_PIXELS=50000  # the configure dialog's white background, 378x298 less its controls
WHITE_PROMPT_PIXELS=20000  # the password prompt's, 370x190 less its text and controls
NO_DISPLAY=2

e2e_start_x
runtime="$E2E_TMP/runtime"
mkdir -m 700 "$runtime"
e2e_start env XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --socket="$SOCKET" \
  --width=1024 --height=768 --idle-time=0
weston=$E2E_LAST_PID
e2e_wait_until "weston made no socket" '[ -S "$runtime/$SOCKET" ]'
e2e_note "weston runs in the X server"

# Runs quib on the compositor alone, without the X server.
start_on_wayland() {
  e2e_start env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$SOCKET" XDG_CONFIG_HOME="$E2E_TMP/config" \
    "$build/quib" "$@"
}

white_pixels() {
  convert "$1" -fill black +opaque white -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits while process $1 runs until the screen shows more (more: 1) or
# fewer (0) than $3 white pixels; $4 says what is awaited. A command after
# that is run before each look (a key again while the focus comes).
wait_white() {
  local pid=$1 more=$2 threshold=$3 what=$4 shot="$E2E_TMP/white.png" tries=$((E2E_TIMEOUT * 2)) white
  shift 4
  while :; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "quib ended on Wayland while waiting for $what"
    [ $# -eq 0 ] || "$@"
    e2e_screenshot "$shot"
    white=$(white_pixels "$shot")
    if [ "$more" -eq 1 ]; then [ "$white" -gt "$threshold" ] && return 0; else [ "$white" -lt "$threshold" ] && return 0; fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "never saw $what on Wayland"
    sleep 0.5
  done
}

start_on_wayland /c
settings=$E2E_LAST_PID
wait_white "$settings" 1 "$WHITE_DIALOG_PIXELS" "the configure dialog"
! grep -q 'No plugins found' "$E2E_TMP/env.log" || e2e_fail "SDL found no libdecor plugin for the dialog's title bar"
kill "$settings"
e2e_wait_exit "$settings" || true
e2e_note "quib /c showed its dialog on Wayland"

start_on_wayland /s
saver=$E2E_LAST_PID
e2e_wait_covered "$saver"
said=$(grep -c 'offers no way to lock or cover the screen' "$E2E_TMP/env.log" || true)
[ "$said" -eq 1 ] || e2e_fail "quib /s on weston did not say once that it cannot lock or cover: $(cat "$E2E_TMP/env.log")"
e2e_note "quib /s covered the compositor's screen, and said it is only a full-screen window there"
e2e_end_by_signal "$saver" TERM

mkdir -p "$E2E_TMP/config/quib"
printf '[ScreenSaver.ケルミナの壁紙]\r\nPWProtected=1\r\n' | iconv -f UTF-8 -t CP932 >"$E2E_TMP/config/quib/quib.ini"
start_on_wayland /s
saver=$E2E_LAST_PID
e2e_wait_covered "$saver"
xdotool mousemove 500 400
# The compositor gives the saver the keyboard a moment after it shows.
wait_white "$saver" 1 "$WHITE_PROMPT_PIXELS" "the password prompt after a key" xdotool key a
xdotool key Escape
wait_white "$saver" 0 "$WHITE_PROMPT_PIXELS" "the prompt go after Escape"
xdotool mousemove 600 500 sleep 0.2 mousemove 700 300
wait_white "$saver" 1 "$WHITE_PROMPT_PIXELS" "the password prompt after a pointer move"
xdotool key Escape
wait_white "$saver" 0 "$WHITE_PROMPT_PIXELS" "the prompt go after Escape"
kill -0 "$saver" 2>/dev/null || e2e_fail "the saver ended after the prompt was cancelled and the pointer moved"
e2e_wait_covered "$saver"
e2e_end_by_signal "$saver" TERM
e2e_note "a key, Escape on the prompt and a pointer move leave the Wayland saver covering"

start_on_wayland /c
settings=$E2E_LAST_PID
wait_white "$settings" 1 "$WHITE_DIALOG_PIXELS" "the configure dialog"
kill -KILL "$weston"
status=0
e2e_wait_exit "$settings" 1000 "quib /c after losing its compositor" || status=$?
[ "$status" -eq "$NO_DISPLAY" ] || e2e_fail "quib /c ended with $status after losing its compositor"
said=$(grep "^quib: " "$E2E_TMP/env.log" || true)  # e2e_start logs under the name of env
[ "$said" = "quib: lost the display $SOCKET" ] || e2e_fail "quib /c without its compositor said: $said"
e2e_note "quib /c without its compositor: status 2, $said"

e2e_start env XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$BARE_SOCKET" --idle-time=0
e2e_wait_until "weston without input made no socket" '[ -S "$runtime/$BARE_SOCKET" ]'
for mode in /s /c; do
  status=0
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$BARE_SOCKET" XDG_CONFIG_HOME="$E2E_TMP/config" \
    timeout "$E2E_TIMEOUT" "$build/quib" "$mode" 2>"$E2E_TMP/bare.log" || status=$?
  [ "$status" -eq "$NO_DISPLAY" ] || e2e_fail "quib $mode on a compositor without input ended with $status"
  [ "$(grep -c '' "$E2E_TMP/bare.log")" -eq 1 ] || e2e_fail "quib $mode without input said: $(head -n 5 "$E2E_TMP/bare.log")"
  grep -q '^quib: .*no keyboard and pointer' "$E2E_TMP/bare.log" || e2e_fail "quib $mode without input said: $(cat "$E2E_TMP/bare.log")"
done
e2e_note "on a compositor without input both modes end with 2: $(cat "$E2E_TMP/bare.log")"
