#!/usr/bin/env bash
# On a high-resolution desktop the dialogs are shown at a whole-number scale:
# with QUIB_SCALE=2 "壁紙の設定" is twice as wide and high as at 1, a click
# at twice a button's position presses that button (バージョン opens the
# About box, itself twice as large), and its pixels are doubled, not
# smoothed. An invalid QUIB_SCALE is reported and leaves the dialog unscaled.
set -euo pipefail
build=${1:?usage: dialog_scaled.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

CONFIGURE_DIALOG=2003
VERSION_BUTTON=102

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
layout=$("$build/dialog_layout" "$CONFIGURE_DIALOG") || e2e_fail "no layout of the configure dialog"

# "W H" of a window's client area.
client_size() {
  xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# Opens the configure dialog at a scale: $quib and $dialog.
open_configure() {
  QUIB_SCALE=$1 e2e_start "$build/quib" /c
  quib=$E2E_LAST_PID
  dialog=$(e2e_wait_titled quib 壁紙の設定)
  e2e_wait_focus "$dialog"
}

close_configure() {
  xdotool key Escape
  e2e_wait_exit "$quib" || e2e_fail "quib /c did not end cleanly after Esc"
}

open_configure 1
read -r width height <<<"$(client_size "$dialog")"
close_configure

open_configure 2
read -r scaled_width scaled_height <<<"$(client_size "$dialog")"
[ "$scaled_width" -eq $((2 * width)) ] && [ "$scaled_height" -eq $((2 * height)) ] ||
  e2e_fail "at QUIB_SCALE=2 the dialog is ${scaled_width}x${scaled_height}, not twice ${width}x${height}"
e2e_note "QUIB_SCALE=2 shows the dialog at ${scaled_width}x${scaled_height}, twice ${width}x${height}"

# Crisp: every 2x2 block of the client area is one colour. The window may
# have the focus before its first frame is on the screen, so a picture with
# nothing drawn yet is taken again.
read -r x y <<<"$(e2e_client_origin "$dialog")"
tries=$((E2E_TIMEOUT * 10))
while :; do
  xwd -root -silent | convert xwd:- -crop "${scaled_width}x${scaled_height}+$x+$y" "rgb:$E2E_TMP/scaled.rgb" ||
    e2e_fail "no screenshot"
  status=0
  python3 - "$E2E_TMP/scaled.rgb" "$scaled_width" "$scaled_height" <<'PY' || status=$?
import sys
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, 'rb').read()
def pixel(x, y):
    return data[(y * w + x) * 3:(y * w + x) * 3 + 3]
colours = set()
for y in range(0, h, 2):
    for x in range(0, w, 2):
        p = pixel(x, y)
        colours.add(p)
        if not (p == pixel(x + 1, y) == pixel(x, y + 1) == pixel(x + 1, y + 1)):
            print(f"the block at {x},{y} is not one colour")
            sys.exit(1)
sys.exit(0 if len(colours) >= 3 else 3)  # 3: nothing drawn yet
PY
  [ "$status" -eq 0 ] && break
  [ "$status" -eq 3 ] || e2e_fail "the scaled dialog's pixels are not doubled"
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "nothing was drawn in the scaled dialog"
  sleep 0.1
done
e2e_note "each pixel of the scaled dialog is a 2x2 block of one colour"

read -r _ _ l t r b <<<"$(grep "^item $VERSION_BUTTON " <<<"$layout")" || e2e_fail "no version button in the layout"
xdotool mousemove $((x + l + r)) $((y + t + b)) click 1
about=$(e2e_wait_titled quib QUIBのバージョン情報 "$dialog")
e2e_wait_focus "$about"
e2e_note "a click at twice the position of バージョン opened the About box"
xdotool key Escape
e2e_wait_gone "$about"
e2e_wait_focus "$dialog"
close_configure

open_configure 9
[ "$(client_size "$dialog")" = "$width $height" ] || e2e_fail "QUIB_SCALE=9 did not leave the dialog unscaled"
grep -q '^quib: QUIB_SCALE=9 ' "$E2E_TMP/quib.log" || e2e_fail "QUIB_SCALE=9 was not reported: $(cat "$E2E_TMP/quib.log")"
close_configure
e2e_note "QUIB_SCALE=9 is reported and ignored"
