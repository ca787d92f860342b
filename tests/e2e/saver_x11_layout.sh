#!/usr/bin/env bash
# Characters follow the desktop's keyboard layout. The password @:" is set
# in the settings on the US layout, where every key table agrees; then, on
# the Japanese layout, the saver's prompt takes it typed with that layout's
# own keys: @, : and Shift+2.
set -euo pipefail
build=${1:?usage: saver_x11_layout.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

US_PASSWORD_KEYS=(shift+2 shift+semicolon shift+apostrophe)  # @ : " on the US layout
JP_PASSWORD_KEYS=(at colon shift+2)                           # @ : " on the jp layout

e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
setxkbmap us

# Protection on, then the password dialog, then OK of the settings.
e2e_start "$build/quib" /c
configure=$E2E_LAST_PID
dialog=$(e2e_wait_titled quib "壁紙の設定")
e2e_wait_focus "$dialog"
for _ in 1 2 3 4 5 6 7 8; do xdotool key Tab; done  # to パスワードによるプロテクト
xdotool key space Tab space                         # on, then ﾊﾟｽﾜｰﾄﾞの設定...
change=$(e2e_wait_titled quib "パスワードの設定")
e2e_wait_focus "$change"
xdotool key "${US_PASSWORD_KEYS[@]}" Tab "${US_PASSWORD_KEYS[@]}" Return
e2e_wait_gone "$change"
e2e_wait_focus "$dialog"
xdotool key Return
status=0
e2e_wait_exit "$configure" || status=$?
[ "$status" -le 1 ] || e2e_fail "the settings ended with status $status"
e2e_note "the password was set in the settings on the US layout"

setxkbmap jp
QUIB_BACKEND=x11 e2e_start "$build/quib" /s
quib=$E2E_LAST_PID
e2e_wait_covered "$quib"
open_prompt() {
  xdotool key space
  prompt=$(e2e_wait_titled quib "ケルミナの壁紙")
  e2e_wait_focus "$prompt"
}

open_prompt
xdotool key "${US_PASSWORD_KEYS[@]}" Return  # on the jp layout these keys type @+*
notice=$(e2e_wait_titled quib "ケルミナの壁紙" "$prompt")
e2e_wait_focus "$notice"
xdotool key Return
e2e_wait_gone "$prompt"
e2e_note "the US keys, typed on the jp layout, were refused"

open_prompt
xdotool key "${JP_PASSWORD_KEYS[@]}" Return
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status: @:\" typed on the jp layout did not match"
e2e_note "@, : and Shift+2 on the jp layout typed the password"
