#!/usr/bin/env bash
# Saver mode on a real X server: the saver covers the screen in black, draws
# its pattern point by point, and a key press ends it with status 0.
set -euo pipefail
build=${1:?usage: saver_draws.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_start "$build/saver_probe" >"$E2E_TMP/probe.out"
probe=$E2E_LAST_PID

e2e_wait_covered "$probe"
e2e_note "the saver covers the screen"
e2e_expect_drawing

xdotool key space
status=0
e2e_wait_exit "$probe" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the saver ended with status $status"
e2e_note "a key ended the saver with status 0"
