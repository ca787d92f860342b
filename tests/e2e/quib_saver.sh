#!/usr/bin/env bash
# The real program in saver mode: `quib /s` covers the screen in black,
# draws its pattern, and a key ends it with status 0. A second copy started
# meanwhile on the same display shows nothing and ends at once with 0,
# saying why on stderr; one on a second display, with the same settings
# folder, covers that display; an open settings dialog does not keep the
# saver from starting.
set -euo pipefail
build=${1:?usage: quib_saver.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_start "$build/quib" /s
quib=$E2E_LAST_PID

e2e_wait_covered "$quib"
e2e_note "quib /s covers the screen"

status=0
timeout "$E2E_TIMEOUT" "$build/quib" /s 2>"$E2E_TMP/second.log" || status=$?
[ "$status" -eq 0 ] || e2e_fail "a second quib /s ended with status $status"
grep -q "^quib: a saver already runs on display $DISPLAY " "$E2E_TMP/second.log" ||
  e2e_fail "the second copy did not say why it ended: $(cat "$E2E_TMP/second.log")"
e2e_note "a second copy ended at once with status 0: $(cat "$E2E_TMP/second.log")"

# A second X server, with the same settings folder, gets its own saver.
Xvfb -displayfd 3 -screen 0 640x480x24 -noreset -retro -nolisten tcp 3>"$E2E_TMP/display2" >"$E2E_TMP/xvfb2.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_until "the second Xvfb did not start" '[ -s "$E2E_TMP/display2" ] && DISPLAY=":$(head -n 1 "$E2E_TMP/display2")" xdotool getmouselocation >/dev/null 2>&1'
first_display=$DISPLAY
export DISPLAY=":$(head -n 1 "$E2E_TMP/display2")"
e2e_start "$build/quib" /s
other=$E2E_LAST_PID
e2e_wait_covered "$other"
xdotool key space
status=0
e2e_wait_exit "$other" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the saver on $DISPLAY ended with status $status"
export DISPLAY=$first_display
kill -0 "$quib" 2>/dev/null || e2e_fail "the first saver ended"
e2e_note "a saver on a second display ran beside the first"

e2e_expect_drawing

xdotool key space
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status"
e2e_note "a key ended quib /s with status 0"

# A settings dialog left open is no saver: the saver still starts and covers it.
e2e_start "$build/quib" /c
settings=$E2E_LAST_PID
e2e_wait_titled quib 壁紙の設定 >/dev/null
e2e_start "$build/quib" /s
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
xdotool key space
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s beside the settings dialog ended with status $status"
kill -0 "$settings" 2>/dev/null || e2e_fail "the settings dialog ended with the saver"
e2e_note "quib /s covered the screen with the settings dialog open"
kill "$settings"
e2e_wait_exit "$settings" || true
