#!/usr/bin/env bash
# The real program in configure mode: `quib /c` opens "壁紙の設定", Enter
# presses OK, the program ends with status 0 and has written quib.ini with
# the four settings and quib.dat with the 33 built-in sets. Cancel, in a
# second run, leaves the files as they are.
set -euo pipefail
build=${1:?usage: quib_configure.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

PARAMETER_FILE_SIZE=$((2 + 32 * 33))

# Waits for a visible window of quib titled exactly $1. The title is matched
# on the UTF-8 name: xdotool's --name reads the Latin-1 WM_NAME, which does
# not hold Japanese.
wait_quib_window() {
  local tries=$((E2E_TIMEOUT * 10)) id
  while :; do
    for id in $(xdotool search --onlyvisible --class quib 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "no window titled '$1' appeared"
    sleep 0.1
  done
}

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
files="$XDG_CONFIG_HOME/quib"

e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
wait_quib_window 壁紙の設定 >/dev/null
sleep 0.5  # the dialog takes the keyboard once shown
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
wait_quib_window 壁紙の設定 >/dev/null
sleep 0.5
xdotool type --delay 60 5
xdotool key Escape
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib ended with status $status after Cancel, not 0"
cmp -s "$files/quib.ini" "$E2E_TMP/before.ini" || e2e_fail "Cancel changed quib.ini"
e2e_note "Esc cancelled and left quib.ini as it was"
