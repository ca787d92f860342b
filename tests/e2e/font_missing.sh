#!/usr/bin/env bash
# Without the Japanese dialog font the program does not run: the settings
# dialog ends before its window shows, the saver right after its first
# frame, both with 2 and the font's name and package on stderr.
set -euo pipefail
build=${1:?usage: font_missing.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
# A font configuration that knows no fonts.
echo '<?xml version="1.0"?><fontconfig><cachedir>'"$E2E_TMP"'/fontcache</cachedir></fontconfig>' >"$E2E_TMP/fonts.conf"
export FONTCONFIG_FILE="$E2E_TMP/fonts.conf"

for backend in x11 sdl; do
  for mode in /s /c; do
    status=0
    QUIB_BACKEND=$backend timeout "$E2E_TIMEOUT" "$build/quib" "$mode" >/dev/null 2>"$E2E_TMP/nofont.log" || status=$?
    [ "$status" -eq 2 ] || e2e_fail "quib $mode on $backend without the font ended with $status, not 2"
    grep -q 'fonts-ipafont-gothic' "$E2E_TMP/nofont.log" ||
      e2e_fail "quib $mode on $backend without the font did not name its package: $(cat "$E2E_TMP/nofont.log")"
  done
done
e2e_note "without the dialog font the saver and the settings dialog end with 2 and name the package"
