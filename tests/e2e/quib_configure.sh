#!/usr/bin/env bash
# The real program in configure mode: `quib /c` opens "壁紙の設定", Enter
# presses OK, the program ends with status 0 and has written quib.ini with
# the four settings and quib.dat with the 33 built-in sets. Cancel, in a
# second run, leaves the files as they are.
set -euo pipefail
build=${1:?usage: quib_configure.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

PARAMETER_FILE_SIZE=$((2 + 32 * 33))

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
files="$XDG_CONFIG_HOME/quib"

e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
e2e_wait_focus "$(e2e_wait_titled quib 壁紙の設定)"
xdotool key Return
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /c ended with status $status, not 0"
e2e_note "Enter pressed OK and quib /c ended with status 0"

[ -f "$files/quib.ini" ] || e2e_fail "no quib.ini written"
ini=$(iconv -f CP932 -t UTF-8 "$files/quib.ini" | tr -d '\r')
for line in '[ScreenSaver.ケルミナの壁紙]' 'ドット数=300' 'サイクル=80' 'サウンド=1' 'PWProtected=0'; do
  grep -qxF "$line" <<<"$ini" || e2e_fail "quib.ini lacks the line '$line': $ini"
done
[ -f "$files/quib.dat" ] || e2e_fail "no quib.dat written"
size=$(stat -c %s "$files/quib.dat")
[ "$size" -eq "$PARAMETER_FILE_SIZE" ] || e2e_fail "quib.dat holds $size bytes, not $PARAMETER_FILE_SIZE"
count=$(od -An -tu2 -N2 "$files/quib.dat" | tr -d ' ')
[ "$count" -eq 33 ] || e2e_fail "quib.dat counts $count sets, not 33"
e2e_note "quib.ini holds the four settings and quib.dat the 33 sets"

cp "$files/quib.ini" "$E2E_TMP/before.ini"
e2e_start "$build/quib"
quib=$E2E_LAST_PID
e2e_wait_focus "$(e2e_wait_titled quib 壁紙の設定)"
xdotool type --delay 60 5
xdotool key Escape
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib ended with status $status after Cancel, not 0"
cmp -s "$files/quib.ini" "$E2E_TMP/before.ini" || e2e_fail "Cancel changed quib.ini"
e2e_note "Esc cancelled and left quib.ini as it was"

# A Wayland socket named without the runtime directory it lies in cannot be
# reached: the program says it found no display, in its own words only.
status=0
env -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-absent "$build/quib" /c 2>"$E2E_TMP/unreachable.out" || status=$?
[ "$status" -eq 2 ] || e2e_fail "quib /c without a reachable display ended with status $status, not 2"
grep -q XDG_RUNTIME_DIR "$E2E_TMP/unreachable.out" && e2e_fail "a library's complaint reached the user: $(cat "$E2E_TMP/unreachable.out")"
grep -q '^quib: ' "$E2E_TMP/unreachable.out" || e2e_fail "no message of the program's own: $(cat "$E2E_TMP/unreachable.out")"
e2e_note "without a reachable display only the program's own message is shown"
