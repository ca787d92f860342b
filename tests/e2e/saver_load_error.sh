#!/usr/bin/env bash
# A quib.dat cut short: `quib /s` covers the screen first and then reports
# it in the load error box, which stands over the black screen with its
# text drawn and has the keyboard; stderr names the file and the reason,
# once. After its OK the saver draws the sets read whole and ends on a key.
# As a hack, in a window handed over (tests/e2e/host_window.cpp), where
# nobody could answer a box, it tells stderr only and draws.
set -euo pipefail
build=${1:?usage: saver_load_error.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
files="$XDG_CONFIG_HOME/quib"
mkdir -p -m 700 "$files"
# A count of 5, then three records of the first built-in set (20, 4, 0.25,
# 0.1 as little-endian doubles) and half a record.
record='\0\0\0\0\0\0\064\100\0\0\0\0\0\0\020\100\0\0\0\0\0\0\320\077\232\231\231\231\231\231\271\077'
{ printf '\005\000'; printf "$record$record$record"; printf "$record" | head -c 16; } >"$files/quib.dat"
[ "$(stat -c %s "$files/quib.dat")" -eq $((2 + 3 * 32 + 16)) ] || e2e_fail "the parameter file was not made as meant"

e2e_start "$build/quib" /s
quib=$E2E_LAST_PID
box=$(e2e_wait_titled quib ロードエラーじゃ)
e2e_wait_focus "$box"
e2e_wait_covered "$quib"
read -r x y <<<"$(e2e_client_origin "$box")"
e2e_wait_box_text "$x" "$y"
e2e_note "the load error box stands over the covered screen, with its text and the keyboard"

log="$E2E_TMP/quib.log"
line=$(e2e_wait_line "$log" "quib.dat")
[[ "$line" == *"$files/quib.dat: it ends after 3 of the 5 records it declares"* ]] ||
  e2e_fail "stderr does not name the file and what is wrong with it: '$line'"
[ "$(grep -c 'quib.dat' "$log")" -eq 1 ] || e2e_fail "the failure was told more than once: $(cat "$log")"
e2e_note "stderr says: $line"

xdotool key Return
e2e_wait_gone "$box"
e2e_expect_drawing
xdotool key space
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status"
e2e_note "after the box the saver draws and ends on a key"

"$build/host_window" 320 240 >"$E2E_TMP/host.out" 2>"$E2E_TMP/host_window.log" &
E2E_PIDS+=($!)
host=$(e2e_wait_line "$E2E_TMP/host.out" '^0x')
windows=$(xwininfo -root -children | grep -cE '^ +0x')
e2e_start "$build/quib" --window-id "$host"
hack=$E2E_LAST_PID
e2e_wait_line "$log" "$files/quib.dat: it ends after 3 of the 5 records it declares" >/dev/null
tries=$((E2E_TIMEOUT * 4))
until xwd -id "$host" -silent | convert xwd:- "$E2E_TMP/host.png" && [ "$(e2e_lit_pixels "$E2E_TMP/host.png")" -gt 0 ] &&
  [ "$(e2e_lit_percent "$E2E_TMP/host.png")" -lt 50 ]; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the hack did not draw"
  sleep 0.25
done
[ "$(xwininfo -root -children | grep -cE '^ +0x')" -eq "$windows" ] || e2e_fail "the hack opened a window of its own"
kill "$hack"
e2e_note "as a hack it told stderr only and drew"
