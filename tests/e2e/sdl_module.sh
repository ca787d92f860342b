#!/usr/bin/env bash
# The saver on the Xlib backend runs without loading SDL: quib --root draws
# without SDL or SDL2_ttf in the process (nor libXcursor, which Xlib loads
# for cursors made its way), which loads the SDL module only for what needs
# it; nor does quib /s, which finds its dialog font through fontconfig in the
# program and loads the module only to draw text. Without the module beside it, the program still
# runs where it can: the saver draws and is silent after one line on
# stderr, the SDL backend does not start and says why, and the saver ends
# with 2 after its first frame, as without the dialog font. A file in the
# module's place that is not this build's module is refused.
set -euo pipefail
build=${1:?usage: sdl_module.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
unset XSCREENSAVER_WINDOW
[ -f "$build/quib-sdl.so" ] || e2e_fail "the build has no quib-sdl.so beside quib"

e2e_start "$build/quib" -root --no-sound
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
e2e_expect_drawing
sdl_loaded() { grep -oE '/lib(SDL2|SDL2_ttf|Xcursor)[^/]*\.so[^/]*$|/quib-sdl\.so$' "/proc/$1/maps" | sort -u | tr '\n' ' ' || true; }
loaded=$(sdl_loaded "$quib")
[ -z "$loaded" ] || e2e_fail "quib -root drawing has loaded $loaded"
e2e_end_by_signal "$quib" TERM
e2e_note "quib -root draws without SDL, SDL2_ttf, libXcursor or the module"
# The saver checks for its font after its first frame; with no password,
# no sound and no box to show, nothing loads the module.
mkdir -p "$XDG_CONFIG_HOME/quib"
printf '[ScreenSaver.ケルミナの壁紙]\r\nサウンド=0\r\n' | iconv -f UTF-8 -t CP932 >"$XDG_CONFIG_HOME/quib/quib.ini"
e2e_start "$build/quib" /s
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
e2e_expect_drawing
sleep 1
kill -0 "$quib" 2>/dev/null || e2e_fail "quib /s ended after its first frame"
loaded=$(sdl_loaded "$quib")
[ -z "$loaded" ] || e2e_fail "quib /s drawing has loaded $loaded"
e2e_end_by_signal "$quib" TERM
e2e_note "quib /s draws without SDL, SDL2_ttf, libXcursor or the module"
rm "$XDG_CONFIG_HOME/quib/quib.ini"

# The program alone, without its module.
mkdir -p "$E2E_TMP/alone"
cp "$build/quib" "$E2E_TMP/alone/quib"
alone="$E2E_TMP/alone/quib"

# Five ticks a pattern: a switch sound every tenth of a second, and a
# screen cleared as often.
e2e_start "$alone" -root --points-per-pattern 10 --points-per-tick 2000
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
sleep 2
e2e_screenshot "$E2E_TMP/switching.png"
[ "$(e2e_lit_pixels "$E2E_TMP/switching.png")" -gt 0 ] || e2e_fail "quib -root without its module draws nothing"
e2e_end_by_signal "$quib" TERM
log="$E2E_TMP/quib.log"
[ "$(grep -c '' "$log")" -eq 1 ] || e2e_fail "without the module, stderr is not one line: $(cat "$log")"
grep -q '^quib: no sound: .*quib-sdl\.so' "$log" || e2e_fail "without the module, stderr says: $(cat "$log")"
e2e_note "without its module the saver draws in silence: $(cat "$log")"

status=0
QUIB_BACKEND=sdl timeout "$E2E_TIMEOUT" "$alone" /s >/dev/null 2>"$E2E_TMP/sdl.log" || status=$?
[ "$status" -eq 2 ] || e2e_fail "QUIB_BACKEND=sdl quib /s without the module ended with $status, not 2"
grep -q 'quib-sdl\.so' "$E2E_TMP/sdl.log" || e2e_fail "the SDL backend's failure does not name the module: $(cat "$E2E_TMP/sdl.log")"
e2e_note "without its module the SDL backend does not start: $(cat "$E2E_TMP/sdl.log")"

status=0
timeout "$E2E_TIMEOUT" "$alone" /s >/dev/null 2>"$E2E_TMP/saver.log" || status=$?
[ "$status" -eq 2 ] || e2e_fail "quib /s without the module ended with $status, not 2"
grep -q 'dialog font.*quib-sdl\.so' "$E2E_TMP/saver.log" || e2e_fail "quib /s without the module says: $(cat "$E2E_TMP/saver.log")"
e2e_note "without its module quib /s ends with 2: $(cat "$E2E_TMP/saver.log")"

# A file in the module's place that is not this program's module is refused
# before anything in it is called, with the reason. (awk reads ldconfig's
# list to its end: leaving early would end ldconfig on a broken pipe, which
# pipefail turns into a failure of the script.)
echo 'not a shared object' >"$E2E_TMP/text"
refused=(
  "$build/libstale_sdl_module.so|is of build 0.0.0-stale, the program of"
  "$(ldconfig -p | awk '/libXau\.so\.6 .*x86-64/ && !found { print $NF; found = 1 }')|is not the program's SDL module"
  "$E2E_TMP/text|cannot load the SDL module"
)
for case in "${refused[@]}"; do
  module=${case%%|*}
  reason=${case#*|}
  [ -f "$module" ] || e2e_fail "no $module to put in the module's place"
  cp "$module" "$E2E_TMP/alone/quib-sdl.so"
  status=0
  QUIB_BACKEND=sdl timeout "$E2E_TIMEOUT" "$alone" /s >/dev/null 2>"$E2E_TMP/refused.log" || status=$?
  [ "$status" -eq 2 ] || e2e_fail "with $(basename "$module") as its module, QUIB_BACKEND=sdl quib /s ended with $status"
  grep -qF "$reason" "$E2E_TMP/refused.log" ||
    e2e_fail "with $(basename "$module") as its module, stderr lacks '$reason': $(cat "$E2E_TMP/refused.log")"
done
e2e_note "a stale module, another library and a text file in the module's place are refused with their reasons"
