#!/usr/bin/env bash
# Another program destroying the password-locked saver's windows does not
# open the lock: the saver's window closed (XDestroyWindow), the saver
# reparented into a window that then dies, and the password prompt closed.
# Within a second the screen is covered again and the keyboard and the
# pointer held; stderr stays short; the password is still asked, and the
# right one ends the saver.
set -euo pipefail
build=${1:?usage: saver_x11_destroyed.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

DIALOG_TITLE=ケルミナの壁紙
STDERR_MAX_LINES=10

e2e_start_x
# One point a tick: the pattern stays far below the share of lit pixels
# that the bare desktop shows.
e2e_start_locked_saver "$build" サイクル=1
quib=$E2E_SAVER_PID

expect_locked() {
  sleep 1
  kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended after $1"
  e2e_expect_covered "$1"
  [ "$("$build/grab_probe" | tr '\n' ' ')" = "keyboard held pointer held " ] ||
    e2e_fail "the keyboard and the pointer are not held a second after $1"
  local lines
  lines=$(wc -l <"$E2E_TMP/quib.log")
  [ "$lines" -le "$STDERR_MAX_LINES" ] || e2e_fail "$lines lines on stderr after $1: $(sort "$E2E_TMP/quib.log" | uniq -c | head -n 5)"
  e2e_note "$1: the screen is covered, both grabs held, $lines lines on stderr"
}

saver=$(e2e_wait_titled quib "")
xdotool windowclose "$saver"
expect_locked "the saver's window was destroyed"

saver=$(e2e_wait_titled quib "")
"$build/host_window" 200 150 >"$E2E_TMP/host.out" 2>"$E2E_TMP/host_window.log" &
host_pid=$!
E2E_PIDS+=("$host_pid")
host=$(e2e_wait_line "$E2E_TMP/host.out" '^0x')
xdotool windowreparent "$saver" "$host"
sleep 0.2
kill "$host_pid"
expect_locked "the saver was reparented into a window that died"

xdotool key space
prompt=$(e2e_wait_titled quib "$DIALOG_TITLE")
e2e_wait_focus "$prompt"
xdotool windowclose "$prompt"
expect_locked "the prompt was destroyed"
prompt=$(e2e_wait_titled quib "$DIALOG_TITLE")
e2e_wait_focus "$prompt"
e2e_note "the prompt is back, with the keyboard focus"

e2e_unlock_empty "$quib" "$DIALOG_TITLE" "the right password still ends the saver"
