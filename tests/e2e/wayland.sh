#!/usr/bin/env bash
# On a Wayland compositor (weston, nested in the test's X server, without a
# GPU): `quib /c` shows its dialog and `quib /s` covers the compositor's
# screen in black.
set -euo pipefail
build=${1:?usage: wayland.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

SOCKET=quib-e2e
WHITE_DIALOG_PIXELS=50000  # the configure dialog's white background, 378x298 less its controls

e2e_start_x
runtime="$E2E_TMP/runtime"
mkdir -m 700 "$runtime"
e2e_start env XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --socket="$SOCKET" \
  --width=1024 --height=768 --idle-time=0
tries=$((E2E_TIMEOUT * 10))
until [ -S "$runtime/$SOCKET" ]; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "weston made no socket"
  sleep 0.1
done
e2e_note "weston runs in the X server"

# Runs quib on the compositor alone, without the X server.
start_on_wayland() {
  e2e_start env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$SOCKET" XDG_CONFIG_HOME="$E2E_TMP/config" \
    "$build/quib" "$@"
}

white_pixels() {
  convert "$1" -fill black +opaque white -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_on_wayland /c
settings=$E2E_LAST_PID
shot="$E2E_TMP/dialog.png"
tries=$((E2E_TIMEOUT * 2))
while :; do
  kill -0 "$settings" 2>/dev/null || e2e_fail "quib /c ended on Wayland"
  e2e_screenshot "$shot"
  [ "$(white_pixels "$shot")" -gt "$WHITE_DIALOG_PIXELS" ] && break
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the configure dialog never showed on Wayland"
  sleep 0.5
done
kill "$settings"
e2e_wait_exit "$settings" || true
e2e_note "quib /c showed its dialog on Wayland"

start_on_wayland /s
e2e_wait_covered "$E2E_LAST_PID"
e2e_note "quib /s covered the compositor's screen"
