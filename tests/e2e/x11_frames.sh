#!/usr/bin/env bash
# What the Xlib backend sends of a frame of points and fills leaves the
# window holding exactly the surface's pixels.
set -euo pipefail
build=${1:?usage: x11_frames.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
out=$("$build/x11_frames_probe" 2>"$E2E_TMP/probe.log") || e2e_fail "$(cat "$E2E_TMP/probe.log")"
e2e_note "$out"
