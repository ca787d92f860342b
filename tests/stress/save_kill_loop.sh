#!/usr/bin/env bash
# Kills the configure dialog's save with SIGKILL at random points, many
# times, with every write slowed down, and checks after each kill that
# quib.dat and quib.ini each hold one whole generation of settings: never a
# torn parameter file, never a mix of old and new settings. At the end one
# save runs to its end and must leave no temporary file behind.
#
#   tests/stress/save_kill_loop.sh BUILD_DIR [KILLS]
#
# Too slow for `make test` (about a second per kill); prints its figures.
set -euo pipefail
build=${1:?usage: save_kill_loop.sh BUILD_DIR [KILLS]}
kills=${2:-150}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quib-kills.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

cc -shared -fPIC -O2 -o "$tmp/slow_writes.so" "$here/slow_writes.c" -ldl
export XDG_CONFIG_HOME="$tmp/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
directory="$XDG_CONFIG_HOME/quib"
probe() { LD_PRELOAD="$tmp/slow_writes.so" "$build/save_probe" "$1" 2>>"$tmp/probe.log"; }

# A first whole save, timed: the kills land anywhere within that time.
start=$(date +%s%N)
probe 199 || { echo "the first save failed"; exit 1; }
span_ms=$((($(date +%s%N) - start) / 1000000))
echo "save_kill_loop: a whole save takes ${span_ms} ms with slowed writes"

torn=0 mixed=0 landed=0 leftovers=0
for ((i = 1; i <= kills; i++)); do
  probe "$((i * 37 % 1000 + 1))" &
  pid=$!
  sleep "$(awk -v r="$RANDOM" -v span="$span_ms" 'BEGIN { printf "%.3f", r / 32768 * span / 1000 }')"
  kill -9 "$pid" 2>/dev/null && landed=$((landed + 1)) || true
  wait "$pid" 2>/dev/null || true
  verdict=$(python3 "$here/check_saved_files.py" "$directory" || true)
  case "$verdict" in
    *torn*) torn=$((torn + 1)); echo "kill $i: $verdict" ;;
  esac
  case "$verdict" in
    *mixed*) mixed=$((mixed + 1)); echo "kill $i: $verdict" ;;
  esac
  compgen -G "$directory/.quib.*" >/dev/null && leftovers=$((leftovers + 1))
done

probe 500 || { echo "the last save failed"; exit 1; }
left=$(find "$directory" -name '.quib.*' | wc -l)
echo "save_kill_loop: $kills kills ($landed while the save ran), $torn torn quib.dat, $mixed mixed quib.ini;" \
  "temporary files seen after $leftovers kills, $left left after the last whole save"
[ "$torn" -eq 0 ] && [ "$mixed" -eq 0 ] && [ "$left" -eq 0 ]
