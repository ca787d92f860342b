#!/usr/bin/env bash
# A sound device that cannot be opened is tried once and reported in one
# line: the saver, switching patterns on every tick with the sound on, is
# pointed at an ALSA device that does not exist (ALSA's own messages are not
# shown), says so once and goes on drawing in silence.
set -euo pipefail
build=${1:?usage: saver_sound.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
unset XSCREENSAVER_WINDOW
export SDL_AUDIODRIVER=alsa AUDIODEV=quib-no-such-device
e2e_start "$build/quib" -root --points-per-tick 65535 --points-per-pattern 1 --sound
quib=$E2E_LAST_PID
log=$E2E_TMP/quib.log
e2e_wait_covered "$quib"
e2e_wait_line "$log" '^quib: no sound: ' >/dev/null
sleep 1  # some sixty more pattern switches, each of which would try again
# A pattern lasts a tick here (each set's first thousand points, in turn):
# something is drawn whenever the screen is looked at.
for shot in one other; do
  kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended"
  e2e_screenshot "$E2E_TMP/$shot.png"
  [ "$(e2e_lit_pixels "$E2E_TMP/$shot.png")" -gt 0 ] || e2e_fail "nothing is drawn"
done
e2e_end_by_signal "$quib" TERM
[ "$(wc -l <"$log")" -eq 1 ] || e2e_fail "stderr holds more than the one line: $(cat "$log")"
e2e_note "no sound device: one line on stderr, $(cat "$log")"
