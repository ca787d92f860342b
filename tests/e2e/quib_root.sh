#!/usr/bin/env bash
# `quib -root` on a bare X server: the root window is cleared and the
# pattern drawn on it, without a window of quib's own; SIGTERM ends it.
set -euo pipefail
build=${1:?usage: quib_root.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
unset XSCREENSAVER_WINDOW
before=$(xwininfo -root -children | grep -cE '^ +0x' || true)
e2e_start "$build/quib" -root
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
e2e_expect_drawing
[ "$(xwininfo -root -children | grep -cE '^ +0x' || true)" -eq "$before" ] || e2e_fail "quib -root made a window of its own"
e2e_end_by_signal "$quib" TERM
e2e_note "quib -root draws on the root window and ends by SIGTERM"
