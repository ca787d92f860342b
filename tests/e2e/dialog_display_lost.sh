#!/usr/bin/env bash
# The settings dialog whose X server goes away (a logout) ends within a
# second with one line on stderr and status 2, instead of spinning in
# Xlib's way out.
set -euo pipefail
build=${1:?usage: dialog_display_lost.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

NO_DISPLAY=2

e2e_start_x
xvfb=${E2E_PIDS[0]}
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
e2e_wait_titled quib 壁紙の設定 >/dev/null
kill -KILL "$xvfb"
status=0
e2e_wait_exit "$quib" 1000 "quib /c after losing its X server" || status=$?
log="$E2E_TMP/quib.log"
[ "$status" -eq "$NO_DISPLAY" ] || e2e_fail "quib /c ended with $status after losing its X server"
[ "$(grep -c '' "$log")" -eq 1 ] || e2e_fail "stderr is not one line: $(head -n 5 "$log")"
grep -q "^quib: lost the display $DISPLAY\$" "$log" || e2e_fail "stderr says: $(cat "$log")"
e2e_note "quib /c without its X server: status 2, $(cat "$log")"
