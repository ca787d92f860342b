#!/usr/bin/env bash
# The X error report never floods the log: a failing request that comes
# again and again is said once in full, then only its count, at 10, 100,
# 1000 ... times. So on the Xlib backend, and on SDL's, whose saver draws
# into its window once a frame after another client destroyed it.
set -euo pipefail
build=${1:?usage: x11_errors_counted.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
log="$E2E_TMP/probe.log"
"$build/x11_error_probe" 1000 2>"$log" || e2e_fail "the probe failed: $(head -n 3 "$log")"
# Each of the two kinds: its first report, then 10, 100 and 1000 times.
[ "$(wc -l <"$log")" -eq 8 ] || e2e_fail "$(wc -l <"$log") lines for 2000 errors of two kinds: $(head -n 12 "$log")"
[ "$(grep -c '^quib: X error: BadWindow .*resource 0x7ffffff0)$' "$log")" -eq 2 ] ||
  e2e_fail "not each kind said once in full: $(head -n 8 "$log")"
[ "$(grep -c 'times so far$' "$log")" -eq 6 ] || e2e_fail "the counts are not said: $(head -n 8 "$log")"
grep -q '(request 8\.0), 1000 times so far$' "$log" || e2e_fail "no count of 1000 failed maps: $(head -n 8 "$log")"
e2e_note "2000 errors of two kinds made $(wc -l <"$log") lines: $(tail -n 1 "$log")"

export XDG_CONFIG_HOME="$E2E_TMP/config"
QUIB_BACKEND=sdl e2e_start "$build/quib" /s
saver=$E2E_LAST_PID
e2e_wait_covered "$saver"
xdotool windowclose "$(e2e_wait_titled quib "")"
sleep 3  # some 180 frames
lines=$(wc -l <"$E2E_TMP/quib.log")
[ "$lines" -le 10 ] || e2e_fail "$lines lines on stderr from SDL's saver drawing into a destroyed window: $(sort "$E2E_TMP/quib.log" | uniq -c | sort -rn | head -n 3)"
e2e_note "SDL's saver drawing into its destroyed window made $lines lines on stderr"
