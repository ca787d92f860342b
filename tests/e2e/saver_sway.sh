#!/usr/bin/env bash
# The saver on sway (headless, as an ordinary user would run it from an
# idle watcher): it covers the output, without a title bar, and sway's
# own key bindings do nothing while it runs; with password protection on
# (no password stored, so only an empty entry is right) a key brings the
# prompt in front of the pattern, a wrong entry the notice, the right one
# ends it with 0. Without protection, a pointer move ends it, a second
# output made while it runs is covered too, and SIGTERM ends it. On SDL's Wayland driver (the saver's
# last choice) a key with protection on does not crash it.
set -euo pipefail
build=${1:?usage: saver_sway.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

PROMPT_WHITE_PIXELS=30000  # the prompt's white background, 370x190 less its text and controls
NOTICE_RED_PIXELS=100      # the notice's stop sign, inside the white of the boxes

e2e_start_sway "$build"
config="$E2E_SWAY_HOME/config"
mkdir -p "$config/quib"
printf '[ScreenSaver.ケルミナの壁紙]\r\nPWProtected=1\r\n' | iconv -f UTF-8 -t CP932 >"$config/quib/quib.ini"
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$config"

start_saver() {
  "${E2E_AS_SWAY_USER[@]}" XDG_CONFIG_HOME="$config" "$@" "$E2E_SWAY_BUILD/quib" /s 2>"$E2E_TMP/quib.log" &
  quib=$!
  E2E_PIDS+=("$quib")
}

white_pixels() {
  convert "$1" -fill black +opaque white -colorspace Gray -precision 12 -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The stop sign's red, inside the white boxes (the pattern lies outside).
red_in_boxes() {
  local box
  [ "$(white_pixels "$1")" -gt 0 ] || { echo 0; return; }
  box=$(convert "$1" -fill black +opaque white -trim -format '%wx%h%O' info:)
  convert "$1" -crop "$box" +repage -fuzz 20% -fill black +opaque red -fill white -opaque red -colorspace Gray -precision 12 \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits until the screenshot's white pixels pass $1 (more) or fall to 0 (none).
wait_boxes() {
  local shot="$E2E_TMP/boxes.png" tries=$((E2E_TIMEOUT * 2)) white
  while :; do
    kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended"
    e2e_sway_screenshot "$shot"
    white=$(white_pixels "$shot")
    if [ "$1" = none ]; then [ "$white" -eq 0 ] && return 0; else [ "$white" -gt "$PROMPT_WHITE_PIXELS" ] && return 0; fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the boxes did not $([ "$1" = none ] && echo go || echo come) ($white white pixels)"
    sleep 0.5
  done
}

focused_workspace() {
  "${E2E_AS_SWAY_USER[@]}" swaymsg -t get_workspaces -r |
    python3 -c 'import json, sys; print(next(w["name"] for w in json.load(sys.stdin) if w["focused"]))'
}

start_saver
e2e_sway_wait_covered "$quib"
grep -q 'offers no way' "$E2E_TMP/quib.log" && e2e_fail "the saver found no layer shell: $(cat "$E2E_TMP/quib.log")"
e2e_note "the saver covers sway's output, without a title bar"

e2e_sway_keys -M logo 2 -m logo
sleep 0.5
[ "$(focused_workspace)" = 1 ] || e2e_fail "Mod4+2 switched sway to workspace $(focused_workspace)"
e2e_sway_screenshot "$E2E_TMP/bound.png"
[ "$(e2e_desktop_pixels "$E2E_TMP/bound.png")" -eq 0 ] || e2e_fail "Mod4+2 showed the desktop"
e2e_note "sway's binding Mod4+2 did nothing; the desktop stays hidden"

# Mod4 itself is a key: the prompt is up already.
wait_boxes more
e2e_sway_screenshot "$E2E_TMP/prompt.png"
[ "$(e2e_desktop_pixels "$E2E_TMP/prompt.png")" -eq 0 ] || e2e_fail "the prompt showed the desktop"
e2e_note "a key brought the prompt in front of the pattern"

e2e_sway_keys wrong -k Return
tries=$((E2E_TIMEOUT * 2))
until e2e_sway_screenshot "$E2E_TMP/notice.png"; [ "$(red_in_boxes "$E2E_TMP/notice.png")" -gt "$NOTICE_RED_PIXELS" ]; do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "a wrong password brought no notice"
  kill -0 "$quib" 2>/dev/null || e2e_fail "the saver ended after a wrong password"
  sleep 0.5
done
e2e_sway_keys -k Return
wait_boxes none
e2e_note "a wrong password brought the notice; after it the saver goes on"

e2e_sway_keys -k space
wait_boxes more
e2e_sway_keys -k Return
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after the right (empty) password"
e2e_note "the right password ended the saver with status 0"

printf '[ScreenSaver.ケルミナの壁紙]\r\nPWProtected=0\r\n' | iconv -f UTF-8 -t CP932 >"$config/quib/quib.ini"
start_saver
e2e_sway_wait_covered "$quib"
read -r width height <<<"${E2E_SWAY_OUTPUT/x/ }"
"${E2E_AS_SWAY_USER[@]}" "$E2E_SWAY_BUILD/virtual_pointer" 100 100 "$width" "$height" || e2e_fail "no virtual pointer"
"${E2E_AS_SWAY_USER[@]}" "$E2E_SWAY_BUILD/virtual_pointer" 200 200 "$width" "$height" || e2e_fail "no virtual pointer"
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after a pointer move"
e2e_note "a pointer move ended the saver without protection"

start_saver
e2e_sway_wait_covered "$quib"
"${E2E_AS_SWAY_USER[@]}" swaymsg create_output >/dev/null || e2e_fail "sway made no second output"
second=$("${E2E_AS_SWAY_USER[@]}" swaymsg -t get_outputs -r |
  python3 -c 'import json, sys; print([o["name"] for o in json.load(sys.stdin) if o["name"] != "HEADLESS-1"][0])')
e2e_sway_wait_covered "$quib" "$second"
e2e_note "the output $second, made while the saver runs, is covered too"

kill -TERM "$quib"
status=0
e2e_wait_exit "$quib" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 143 ] || e2e_fail "quib /s ended with status $status on SIGTERM"
e2e_sway_screenshot "$E2E_TMP/after.png" HEADLESS-1
[ "$(e2e_desktop_pixels "$E2E_TMP/after.png")" -gt 0 ] || e2e_fail "the desktop did not come back after SIGTERM"
e2e_note "SIGTERM ended the saver, and the desktop came back"

printf '[ScreenSaver.ケルミナの壁紙]\r\nPWProtected=1\r\n' | iconv -f UTF-8 -t CP932 >"$config/quib/quib.ini"
e2e_sway_hold_devices
start_saver QUIB_BACKEND=sdl
sleep 2  # its window is up
e2e_sway_keys -k space
sleep 1
kill -0 "$quib" 2>/dev/null || e2e_fail "quib /s on SDL under sway ended on a key: $(cat "$E2E_TMP/quib.log")"
e2e_note "on SDL's Wayland driver a key with protection on ends nothing and crashes nothing"
