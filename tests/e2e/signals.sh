#!/usr/bin/env bash
# SIGTERM and SIGINT end every mode at once, by that signal, whatever it is
# doing: the settings dialog before its window shows and once it shows, the
# saver on either backend with a sound device open (SDL's disk audio driver,
# into a scratch file). SDL, which makes a quit event of them for itself
# once its video or audio starts, is kept off them. SIGHUP and SIGPIPE leave
# the saver running and the screen covered. (The hack: quib_hack.sh.)
set -euo pipefail
build=${1:?usage: signals.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME/quib"

e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
tries=$((E2E_TIMEOUT * 100))
until grep -q '/quib-sdl\.so$' "/proc/$quib/maps" 2>/dev/null; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "quib /c never loaded its SDL module"
  sleep 0.01
done
e2e_end_by_signal "$quib" TERM
e2e_note "SIGTERM ends the settings dialog as it starts"

e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
e2e_wait_titled quib 壁紙の設定 >/dev/null
e2e_end_by_signal "$quib" INT
e2e_note "SIGINT ends the settings dialog"

# A pattern of a thousand points, two thousand points a tick: the switch
# sound starts on every tick.
e2e_write_settings ドット数=1 サイクル=2000 サウンド=1
for backend in x11 sdl; do
  sound="$E2E_TMP/sound-$backend.raw"
  QUIB_BACKEND=$backend SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" e2e_start "$build/quib" /s
  quib=$E2E_LAST_PID
  e2e_wait_covered "$quib"
  e2e_wait_until "the $backend saver never played its sound" '[ -s "$sound" ]'
  kill -HUP "$quib"
  kill -PIPE "$quib"
  sleep 0.5
  kill -0 "$quib" 2>/dev/null || e2e_fail "SIGHUP or SIGPIPE ended the $backend saver"
  e2e_wait_covered "$quib"
  e2e_end_by_signal "$quib" TERM
  e2e_note "the $backend saver with its sound open outlives SIGHUP and SIGPIPE, covering, and SIGTERM ends it"
done
