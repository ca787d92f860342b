#!/usr/bin/env bash
# The configure dialog "壁紙の設定" on sway (headless, SDL's Wayland driver):
# it shows, and a click on Cancel, where sway shows the button, ends the
# program with 0.
set -euo pipefail
build=${1:?usage: dialog_sway.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

CONFIGURE_DIALOG=2003
CANCEL=2
WHITE_DIALOG_PIXELS=50000  # the dialog's white background, 378x298 less its controls

e2e_start_sway "$build"
e2e_sway_hold_devices
layout=$("$build/dialog_layout" "$CONFIGURE_DIALOG") || e2e_fail "no layout of the configure dialog"
config="$E2E_SWAY_HOME/config"
mkdir -p "$config"
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$config"
"${E2E_AS_SWAY_USER[@]}" XDG_CONFIG_HOME="$config" "$E2E_SWAY_BUILD/quib" /c 2>"$E2E_TMP/quib.log" &
quib=$!
E2E_PIDS+=("$quib")

# The client area's top left on sway's layout, once the dialog is mapped.
dialog_origin() {
  "${E2E_AS_SWAY_USER[@]}" swaymsg -t get_tree -r | python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
for view in views(json.load(sys.stdin)):
    if view.get("name") == "壁紙の設定" and view.get("pid"):
        print(view["rect"]["x"] + view["window_rect"]["x"], view["rect"]["y"] + view["window_rect"]["y"])
        break'
}

tries=$((E2E_TIMEOUT * 2))
while origin=$(dialog_origin); e2e_sway_screenshot "$E2E_TMP/dialog.png"
  [ -z "$origin" ] || [ "$(convert "$E2E_TMP/dialog.png" -fill black +opaque white -colorspace Gray -precision 12 \
    -format '%[fx:int(mean*w*h+0.5)]' info:)" -lt "$WHITE_DIALOG_PIXELS" ]; do
  kill -0 "$quib" 2>/dev/null || e2e_fail "quib /c ended on sway"
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the configure dialog never showed on sway"
  sleep 0.5
done
e2e_note "quib /c shows its dialog on sway"

read -r x y <<<"$origin"
read -r _ _ l t r b <<<"$(grep "^item $CANCEL " <<<"$layout")" || e2e_fail "no Cancel in the layout"
read -r width height <<<"${E2E_SWAY_OUTPUT/x/ }"
"${E2E_AS_SWAY_USER[@]}" "$E2E_SWAY_BUILD/virtual_pointer" $((x + (l + r) / 2)) $((y + (t + b) / 2)) "$width" "$height" click ||
  e2e_fail "no virtual pointer"
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /c ended with status $status after Cancel"
e2e_note "a click on Cancel ended it with 0"
