#!/usr/bin/env bash
# Clicks on the configure dialog "壁紙の設定" land on the control drawn
# under the pointer, where the desktop shows the dialog: each button that
# opens a dialog opens its own, before and after the dialog is moved; a
# click on a check box turns it over; OK and Cancel end the program. Each
# dialog is marked for the desktop as a dialog, modal for its owner.
set -euo pipefail
build=${1:?usage: dialog_clicks.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

CONFIGURE_DIALOG=2003
SWITCH_SOUND_BOX=106
PASSWORD_FLAG_BOX=108
# Buttons and the dialog each opens.
OPENERS=("102 QUIBのバージョン情報" "110 パラメータの説明" "1014 パラメータリスト操作" "109 パスワードの設定")

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
files="$XDG_CONFIG_HOME/quib"
layout=$("$build/dialog_layout" "$CONFIGURE_DIALOG") || e2e_fail "no layout of the configure dialog"

# Clicks the middle of the control of that identifier in the dialog.
click_item() {
  local dialog=$1 id=$2 x y l t r b
  read -r _ _ l t r b <<<"$(grep "^item $id " <<<"$layout")" || e2e_fail "no control $id in the layout"
  read -r x y <<<"$(e2e_client_origin "$dialog")"
  xdotool mousemove $((x + (l + r) / 2)) $((y + (t + b) / 2)) click 1
}

# What the desktop is told about a dialog: its type, its title also for
# readers of WM_NAME alone, a fixed size and, for one opened from another
# dialog ($3), modal and transient for that one.
expect_dialog_marks() {
  local window=$1 title=$2 owner=${3:-} props
  props=$(xprop -id "$window" _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR WM_NAME WM_NORMAL_HINTS)
  grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" || e2e_fail "'$title' is no dialog: $props"
  grep -qF "WM_NAME(COMPOUND_TEXT) = \"$title\"" <<<"$props" || e2e_fail "WM_NAME of '$title' is wrong: $props"
  local min max
  min=$(sed -n 's/.*minimum size: //p' <<<"$props")
  max=$(sed -n 's/.*maximum size: //p' <<<"$props")
  [ -n "$min" ] && [ "$min" = "$max" ] || e2e_fail "'$title' can be resized: $props"
  if [ -n "$owner" ]; then
    grep -q '_NET_WM_STATE_MODAL' <<<"$props" || e2e_fail "'$title' is not modal: $props"
    grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$owner")\$" <<<"$props" ||
      e2e_fail "'$title' is not transient for its owner $(printf '0x%x' "$owner"): $props"
  elif grep -q '_NET_WM_STATE_MODAL' <<<"$props"; then
    e2e_fail "'$title' is modal without an owner: $props"
  fi
}

# Clicks each opener; each opens its dialog, which Esc closes again.
click_openers() {
  local dialog=$1 opener id title opened
  for opener in "${OPENERS[@]}"; do
    read -r id title <<<"$opener"
    click_item "$dialog" "$id"
    opened=$(e2e_wait_titled quib "$title" "$dialog")
    e2e_wait_focus "$opened"
    expect_dialog_marks "$opened" "$title" "$dialog"
    xdotool key Escape
    e2e_wait_gone "$opened"
    e2e_wait_focus "$dialog"
  done
}

# Moves the dialog elsewhere, as the user dragging it would, and waits until it is there.
move_dialog() {
  local dialog=$1 before
  before=$(e2e_client_origin "$dialog")
  xdotool windowmove "$dialog" "$2" "$3"
  e2e_wait_until "the dialog did not move" '[ "$(e2e_client_origin "$dialog")" != "$before" ]'
}

e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
dialog=$(e2e_wait_titled quib 壁紙の設定)
e2e_wait_focus "$dialog"
expect_dialog_marks "$dialog" 壁紙の設定
click_item "$dialog" "$PASSWORD_FLAG_BOX"  # the password button is enabled with the check box
click_openers "$dialog"
e2e_note "each button opened its dialog where the dialog was put: $(e2e_client_origin "$dialog")"

move_dialog "$dialog" 400 300
click_openers "$dialog"
e2e_note "and again after the dialog was moved to $(e2e_client_origin "$dialog")"

click_item "$dialog" "$SWITCH_SOUND_BOX"
click_item "$dialog" 1  # OK
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /c ended with status $status after OK, not 0"
ini=$(iconv -f CP932 -t UTF-8 "$files/quib.ini" | tr -d '\r')
for line in 'サウンド=0' 'PWProtected=1'; do
  grep -qxF "$line" <<<"$ini" || e2e_fail "quib.ini lacks the line '$line' after the clicks: $ini"
done
e2e_note "clicks turned the check boxes over and OK saved them"

cp "$files/quib.ini" "$E2E_TMP/before.ini"
e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
dialog=$(e2e_wait_titled quib 壁紙の設定)
e2e_wait_focus "$dialog"
move_dialog "$dialog" 20 40
click_item "$dialog" "$SWITCH_SOUND_BOX"
click_item "$dialog" 2  # Cancel
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /c ended with status $status after Cancel, not 0"
cmp -s "$files/quib.ini" "$E2E_TMP/before.ini" || e2e_fail "Cancel changed quib.ini"
e2e_note "a click on Cancel of the moved dialog left quib.ini as it was"
