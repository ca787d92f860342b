#!/usr/bin/env bash
# A new password that cannot be written is not taken for stored: with the
# settings folder on a full disk (a tmpfs of 64 KiB, filled; without root,
# a directory in quib.ini's place), OK in "パスワードの設定" shows the save
# error, with its text, and the dialog stays open; stderr names the file
# and the reason. Once there is room again, OK stores the password.
set -euo pipefail
build=${1:?usage: password_disk_full.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

CONFIGURE_DIALOG=2003
PASSWORD_FLAG_BOX=108
PASSWORD_BUTTON=109

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
files="$XDG_CONFIG_HOME/quib"
mkdir -p -m 700 "$files"

# The folder is unmounted before the scratch directory goes.
release_folder() {
  umount -l "$files" 2>/dev/null || true
  e2e_cleanup
}
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k,mode=700 quib-e2e "$files" 2>/dev/null; then
  trap release_folder EXIT
  dd if=/dev/zero of="$files/filler" bs=1k 2>/dev/null || true
  make_room() { rm "$files/filler"; }
  reason="No space left on device"
  e2e_note "the settings folder is a full tmpfs"
else
  mkdir "$files/quib.ini"
  make_room() { rmdir "$files/quib.ini"; }
  reason="Is a directory"
  e2e_note "the settings folder holds a directory in quib.ini's place (a full tmpfs needs root)"
fi

layout=$("$build/dialog_layout" "$CONFIGURE_DIALOG") || e2e_fail "no layout of the configure dialog"
e2e_start "$build/quib" /c
quib=$E2E_LAST_PID
configure=$(e2e_wait_titled quib 壁紙の設定)
e2e_wait_focus "$configure"
# Clicks the middle of the control of that identifier in the configure dialog.
click_item() {
  local x y l t r b
  read -r _ _ l t r b <<<"$(grep "^item $1 " <<<"$layout")" || e2e_fail "no control $1 in the layout"
  read -r x y <<<"$(e2e_client_origin "$configure")"
  xdotool mousemove $((x + (l + r) / 2)) $((y + (t + b) / 2)) click 1
}
click_item "$PASSWORD_FLAG_BOX"  # the password button is enabled with the check box
click_item "$PASSWORD_BUTTON"
password=$(e2e_wait_titled quib パスワードの設定 "$configure")
e2e_wait_focus "$password"
xdotool type --delay 60 kelmina
xdotool key Tab
xdotool type --delay 60 kelmina
xdotool key Return

box=$(e2e_wait_titled quib セーブエラーじゃ "$configure" "$password")
e2e_wait_focus "$box"
read -r x y <<<"$(e2e_client_origin "$box")"
e2e_wait_box_text "$x" "$y"
line=$(e2e_wait_line "$E2E_TMP/quib.log" "cannot save")
[ "$line" = "quib: cannot save $files/quib.ini: $reason" ] || e2e_fail "stderr says '$line'"
e2e_note "OK showed the save error, with its text; stderr says: $line"

xdotool key Return
e2e_wait_gone "$box"
e2e_wait_focus "$password"
e2e_note "the password dialog stays open"

make_room
xdotool key Return
e2e_wait_gone "$password"
iconv -f CP932 -t UTF-8 "$files/quib.ini" | tr -d '\r' | grep -qx 'パスワード=.\+' ||
  e2e_fail "no password in quib.ini: $(iconv -f CP932 -t UTF-8 "$files/quib.ini")"
[ "$(grep -c 'cannot save' "$E2E_TMP/quib.log")" -eq 1 ] || e2e_fail "the failure was told more than once"
e2e_wait_focus "$configure"
xdotool key Escape
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /c ended with status $status"
e2e_note "with room again, OK stored the password"
