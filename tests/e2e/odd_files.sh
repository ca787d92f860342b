#!/usr/bin/env bash
# Odd files in the places of quib.dat and quib.ini neither hang the real
# program nor eat its memory. With FIFOs as both, `quib /s` covers the
# screen and reports at once, over it, the parameter file it cannot load
# (on stderr too), and draws once the report is closed; with
# /dev/zero as quib.ini, `quib /c` shows its dialog with the defaults and
# stays small. The odd files are left as they were.
set -euo pipefail
build=${1:?usage: odd_files.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

# The high-water mark of a process's resident memory, in KiB.
peak_memory_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Far below what reading /dev/zero as a profile would take, far above the
# program's own needs (with the sanitizers' shadow memory).
MEMORY_LIMIT_KIB=$((512 * 1024))

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
files="$XDG_CONFIG_HOME/quib"
mkdir -p "$files"
mkfifo "$files/quib.dat" "$files/quib.ini"

start=$(date +%s%N)
e2e_start "$build/quib" /s
quib=$E2E_LAST_PID
box=$(e2e_wait_titled quib ロードエラーじゃ)
e2e_note "with FIFOs as both files, quib /s reported the parameter file after $((($(date +%s%N) - start) / 1000000)) ms"
e2e_wait_focus "$box"
e2e_wait_covered "$quib"
e2e_wait_line "$E2E_TMP/quib.log" "cannot load $files/quib.dat: not a regular file" >/dev/null
xdotool key Return
e2e_wait_gone "$box"
e2e_expect_drawing
e2e_note "over the covered screen, and draws after its OK"
kill -KILL "$quib"
wait "$quib" 2>/dev/null || true
[ -p "$files/quib.dat" ] && [ -p "$files/quib.ini" ] || e2e_fail "a FIFO was replaced"

rm "$files/quib.dat" "$files/quib.ini"
ln -s /dev/zero "$files/quib.ini"
start=$(date +%s%N)
e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
e2e_wait_titled quib 壁紙の設定 >/dev/null
peak=$(peak_memory_kib "$quib")
e2e_note "with /dev/zero as quib.ini, quib /c showed its dialog after $((($(date +%s%N) - start) / 1000000)) ms, peak memory ${peak} KiB"
[ "$peak" -lt "$MEMORY_LIMIT_KIB" ] || e2e_fail "quib /c took ${peak} KiB"
kill -KILL "$quib"
wait "$quib" 2>/dev/null || true
[ "$(readlink "$files/quib.ini")" = /dev/zero ] || e2e_fail "the link to /dev/zero was replaced"
