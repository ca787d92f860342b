#!/usr/bin/env bash
# The command line without a display: --help prints the usage on stdout and
# ends with 0, --version prints the project's version, a bad option ends
# with 1 and the usage on stderr, and the Windows modes end with 2 because
# there is nothing to show them on.
set -euo pipefail
build=${1:?usage: quib_command_line.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

quib() { env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$E2E_TMP/config" "$build/quib" "$@"; }

for help in --help -h; do
  status=0
  quib "$help" >"$E2E_TMP/help.out" 2>"$E2E_TMP/help.log" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "quib $help ended with $status"
  grep -q '^Usage: quib' "$E2E_TMP/help.out" || e2e_fail "quib $help printed no usage on stdout"
  grep -q 'Exit status' "$E2E_TMP/help.out" || e2e_fail "the usage lists no exit statuses"
  [ ! -s "$E2E_TMP/help.log" ] || e2e_fail "quib $help wrote to stderr: $(cat "$E2E_TMP/help.log")"
done
e2e_note "--help and -h print the usage without a display"

version=$(quib --version)
[[ "$version" =~ ^quib\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || e2e_fail "quib --version printed '$version'"
e2e_note "--version prints '$version'"

status=0
quib --root --frobnicate >"$E2E_TMP/bad.out" 2>"$E2E_TMP/bad.log" || status=$?
[ "$status" -eq 1 ] || e2e_fail "an unknown option ended with $status, not 1"
grep -q -- '--frobnicate' "$E2E_TMP/bad.log" || e2e_fail "the error does not name the option"
grep -q '^Usage: quib' "$E2E_TMP/bad.log" || e2e_fail "no usage on stderr after a bad option"
[ ! -s "$E2E_TMP/bad.out" ] || e2e_fail "a bad option printed on stdout"
e2e_note "an unknown option ends with 1 and the usage on stderr"

# A mistyped long option alone is no Windows command line: it ends with 1
# and a hint before any display is needed.
for typo in --verison --hlep; do
  status=0
  quib "$typo" >/dev/null 2>"$E2E_TMP/typo.log" || status=$?
  [ "$status" -eq 1 ] || e2e_fail "quib $typo ended with $status, not 1"
  grep -q "unknown option: $typo (did you mean --" "$E2E_TMP/typo.log" || e2e_fail "quib $typo gave no hint: $(head -n 1 "$E2E_TMP/typo.log")"
done
e2e_note "a mistyped long option ends with 1 and a hint"

# A programs: line written for another hack: the common hack options are
# taken, and the display --display names is the one drawn on, without
# DISPLAY (the function above unsets it).
e2e_start_x
display=$DISPLAY
quib -root -fps -mono -install -visual default -display "$display" >/dev/null 2>"$E2E_TMP/common.log" &
hack=$!
E2E_PIDS+=("$hack")
sleep 1
kill -0 "$hack" 2>/dev/null || e2e_fail "the hack with the common options and -display $display ended: $(head -n 1 "$E2E_TMP/common.log")"
kill "$hack"
wait "$hack" 2>/dev/null || true
e2e_note "the common hack options are taken and -display is honoured"

for mode in /s /c --root; do
  status=0
  quib "$mode" >/dev/null 2>"$E2E_TMP/nodisplay.log" || status=$?
  [ "$status" -eq 2 ] || e2e_fail "quib $mode without a display ended with $status, not 2"
  [ -s "$E2E_TMP/nodisplay.log" ] || e2e_fail "quib $mode without a display said nothing"
done
e2e_note "without a display every mode ends with 2 and says why"
