#!/usr/bin/env bash
# The saver on the Xlib backend: its window is one no window manager
# handles, it holds the keyboard and the pointer, a window another program
# maps goes under it, and keys a US table does not know end it (変換,
# 半角/全角), as does a pointer that another program warps.
set -euo pipefail
build=${1:?usage: saver_x11.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
export QUIB_BACKEND=x11

start_saver() {
  e2e_start "$build/quib" /s
  quib=$E2E_LAST_PID
  e2e_wait_covered "$quib"
  saver=$(e2e_wait_titled quib "")
}

expect_end() {
  local status=0
  e2e_wait_exit "$quib" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after $1"
  e2e_note "$1 ended the saver"
}

start_saver
xwininfo -id "$saver" | grep -q 'Override Redirect State: yes' || e2e_fail "the saver's window is the window manager's"
[ "$("$build/grab_probe" | tr '\n' ' ')" = "keyboard held pointer held " ] ||
  e2e_fail "the saver does not hold the keyboard and the pointer"
e2e_note "the saver covers the screen out of the window manager's hands, holding keyboard and pointer"

xclock -geometry 300x300+20+20 -update 1 2>"$E2E_TMP/xclock.log" &
E2E_PIDS+=($!)
sleep 1
shot="$E2E_TMP/clock.png"
e2e_screenshot "$shot"
[ "$(e2e_lit_percent "$shot")" -le "$E2E_COVERED_MAX_PERCENT" ] || e2e_fail "a window mapped later shows above the saver"
e2e_note "a window another program maps stays under the saver"

xdotool key Henkan
expect_end "変換 (Henkan)"

start_saver
xdotool key Zenkaku_Hankaku
expect_end "半角/全角 (Zenkaku_Hankaku)"

start_saver
xdotool mousemove 100 100  # the first movement only records where the pointer is
sleep 0.5
xdotool mousemove 300 300
expect_end "a pointer warped by another program"
