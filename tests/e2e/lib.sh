#!/usr/bin/env bash
# Shared helpers of the end-to-end tests, sourced by each tests/e2e/*.sh:
# a private X server, programs run in the background, waiting for windows
# and output, screenshots and pixels. Everything started here is stopped,
# and the scratch directory removed, when the test's shell exits.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_x
#   e2e_start "$build/some_program" >"$E2E_TMP/out"
#   e2e_wait_window 'Title'
#
# With E2E_WM=openbox in the environment the X server gets a window manager,
# which frames, places and focuses windows as on a desktop; without it the
# server is bare. Run by itself (ctest does not: it is not a test), this
# file checks its helpers on an X server.

E2E_SCREEN=1024x768x24
E2E_TIMEOUT=${E2E_TIMEOUT:-20}  # seconds any single wait may take
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quib-e2e.XXXXXX")
E2E_PIDS=()

# Last started, first stopped: the programs end while their X server (the
# first one started) is still there to see them go.
e2e_cleanup() {
  local i pid
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${E2E_PIDS[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$E2E_TMP"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

e2e_note() { echo "e2e: $*"; }

# Waits until CONDITION, a shell condition evaluated anew each time, holds,
# looking every 0.1 s for E2E_TIMEOUT seconds; then fails with WHAT. Write
# CONDITION in single quotes, so that its variables are read at each look
# (a caller's function arguments by names of their own: $1 here is WHAT).
e2e_wait_until() {  # WHAT CONDITION
  local tries=$((E2E_TIMEOUT * 10))
  until eval "$2"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "$1"
    sleep 0.1
  done
}

# Starts Xvfb on a display number it picks itself (-displayfd), without
# resetting when its last client goes (-noreset: otherwise the pointer jumps
# back to the middle between two xdotool calls), and exports DISPLAY once
# the server answers. The root window shows the grey weave (-retro), not
# black, so that a screen covered in black is told from a bare one. Xvfb
# arguments given replace the one screen of E2E_SCREEN (several monitors:
# +xinerama -screen 0 ... -screen 1 ...). A test may start another server
# once its first is gone.
e2e_start_x() {
  local number_file="$E2E_TMP/display" screens=("$@")
  [ ${#screens[@]} -gt 0 ] || screens=(-screen 0 "$E2E_SCREEN")
  rm -f "$number_file"  # a server started before this one wrote its number there
  Xvfb -displayfd 3 "${screens[@]}" -noreset -retro -nolisten tcp 3>"$number_file" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_until "Xvfb did not start" '[ -s "$number_file" ]'
  export DISPLAY=":$(head -n 1 "$number_file")"
  e2e_wait_until "Xvfb on $DISPLAY does not answer" 'xdotool getmouselocation >/dev/null 2>&1'
  e2e_note "X server on $DISPLAY"
  [ -z "${E2E_WM:-}" ] || e2e_start_wm "$E2E_WM"
}

# Starts a window manager on the test's X server and waits until it manages
# the screen (it names itself on the root window). It reads no user's
# configuration, only the system's defaults.
e2e_start_wm() {
  case "$1" in
    openbox) ;;
    *) e2e_fail "unknown window manager '$1'" ;;
  esac
  XDG_CONFIG_HOME="$E2E_TMP/wm-config" "$1" >"$E2E_TMP/$1.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_until "$1 did not start" 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
  # It goes on making windows of its own for a moment: until they stand, a
  # test could take them for the program's.
  local count=-1 now tries=$((E2E_TIMEOUT * 10))
  while now=$(xwininfo -root -children | grep -cE '^ +0x'); [ "$now" != "$count" ]; do
    count=$now
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "$1 does not settle"
    sleep 0.3
  done
  e2e_note "window manager $1"
}

# A settings folder in the scratch directory (XDG_CONFIG_HOME, exported),
# made with mode 0700, with a quib.ini whose settings section holds the
# lines given (PWProtected=1, サイクル=8 ...), in CP932 with CRLF as Windows
# wrote it.
e2e_write_settings() {
  local line
  export XDG_CONFIG_HOME="$E2E_TMP/config"
  mkdir -p -m 700 "$XDG_CONFIG_HOME/quib"
  {
    printf '[ScreenSaver.ケルミナの壁紙]\r\n'
    for line in "$@"; do printf '%s\r\n' "$line"; done
  } | iconv -f UTF-8 -t CP932 >"$XDG_CONFIG_HOME/quib/quib.ini"
}

# Starts `quib /s` of build $1 on the Xlib backend (QUIB_BACKEND, exported)
# with password protection on and the further settings lines given, and
# waits until it covers the screen and its window shows. E2E_SAVER_PID is
# its process id, E2E_SAVER_WINDOW its window.
e2e_start_locked_saver() {
  local build=$1
  shift
  e2e_write_settings PWProtected=1 "$@"
  export QUIB_BACKEND=x11
  e2e_start "$build/quib" /s
  E2E_SAVER_PID=$E2E_LAST_PID
  e2e_wait_covered "$E2E_SAVER_PID"
  E2E_SAVER_WINDOW=$(e2e_wait_titled quib "")
}

# The top left of a window's client area on the screen, as "X Y". A window
# manager's frame puts it inside the frame, which xdotool's geometry does
# not account for.
e2e_client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}

# Runs a program in the background (stdout as the caller redirects it,
# stderr into the scratch logs); E2E_LAST_PID is its process id.
e2e_start() {
  local name
  name=$(basename "$1")
  "$@" 2>"$E2E_TMP/$name.log" &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# Waits for a visible window whose title matches the pattern; prints its id.
e2e_wait_window() {
  local id
  id=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) ||
    e2e_fail "no window named '$1' appeared"
  [ -n "$id" ] || e2e_fail "no window named '$1' appeared"
  echo "$id"
}

# Waits for a visible window of a class (a program's name) whose title is
# exactly the text given, other than the window ids that follow; prints its
# id. The title is compared as UTF-8: --name matches the Latin-1 WM_NAME,
# which holds no Japanese.
e2e_wait_titled() {
  local class=$1 title=$2 tries=$((E2E_TIMEOUT * 10)) id
  shift 2
  while :; do
    for id in $(xdotool search --onlyvisible --class "$class" 2>/dev/null); do
      [[ " $* " == *" $id "* ]] && continue
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && { echo "$id"; return 0; }
    done
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "no window of $class titled '$title' appeared"
    sleep 0.1
  done
}

# Waits until no visible window of that id is left.
e2e_wait_gone() {
  local id=$1
  e2e_wait_until "window $id did not go" '! xdotool search --onlyvisible --class . 2>/dev/null | grep -qx "$id"'
}

# Waits until the window of that id has the keyboard focus, so that typed
# keys reach it.
e2e_wait_focus() {
  local id=$1
  e2e_wait_until "window $id never got the keyboard focus" '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]'
}

# Waits until a file has a line matching the pattern; prints that line.
e2e_wait_line() {
  local file=$1 pattern=$2
  e2e_wait_until "no line '$pattern' in $(basename "$file")" 'grep -q -- "$pattern" "$file" 2>/dev/null'
  grep -m 1 -- "$pattern" "$file"
}

# The password prompt of saver $1, titled $2, when no password is stored:
# the empty entry is the right one, and the saver must end with status 0;
# $3 is noted then.
e2e_unlock_empty() {
  local saver=$1 prompt status=0
  prompt=$(e2e_wait_titled quib "$2")
  e2e_wait_focus "$prompt"
  xdotool key Return
  e2e_wait_exit "$saver" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "quib /s ended with status $status after the right password"
  e2e_note "$3"
}

# Waits for the background program $1 to end within $2 milliseconds
# (E2E_TIMEOUT seconds unless given) and returns its status; fails naming
# it $3 ("process PID" unless given) when it does not.
e2e_wait_exit() {
  local pid=$1 limit=${2:-$((E2E_TIMEOUT * 1000))} what=${3:-"process $1"} waited=0
  while kill -0 "$pid" 2>/dev/null; do
    [ "$waited" -lt "$limit" ] || e2e_fail "$what did not end within $limit ms"
    sleep 0.05
    waited=$((waited + 50))
  done
  local status=0
  wait "$pid" || status=$?
  return "$status"
}

# Sends signal $2 (TERM, INT, ...) to the background program $1 and waits
# for it to end by that signal (status 128 + its number) within a second.
e2e_end_by_signal() {
  local pid=$1 name=$2 status=0
  kill -"$name" "$pid"
  e2e_wait_exit "$pid" 1000 "process $pid after SIG$name" || status=$?
  [ "$status" -eq $((128 + $(kill -l "$name"))) ] || e2e_fail "process $pid ended with status $status, not by SIG$name"
}

# Waits until a message box's text is drawn right of its icon: 34 dialog
# units from the left of the client area at $1, $2, within the icon's
# height, 8 to 28 units from the top (a unit is 2 pixels across and down);
# 30 dark pixels there are more than a frame line could give.
e2e_wait_box_text() {
  e2e_wait_dark $(($1 + 68)) $(($2 + 16)) 200 40 30
}

# The whole screen as a PNG file.
e2e_screenshot() {
  xwd -root -silent | convert xwd:- "png:$1" || e2e_fail "no screenshot"
}

# The pixel at x, y of an image, as RRGGBB in hex.
e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}

# The darkest pixel's intensity (0 black ... 255 white) in a rectangle
# x, y, width, height of an image.
e2e_darkest() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format '%[fx:int(255*minima+0.5)]' info:
}

# The number of dark pixels (intensity below 100) in a rectangle x, y,
# width, height of an image.
e2e_dark_pixels() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 39% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits until more than $5 dark pixels are drawn in the screen rectangle x,
# y, width, height (text, where an edit's caret alone is one column).
e2e_wait_dark() {
  local shot="$E2E_TMP/dark.png" tries=$((E2E_TIMEOUT * 4))
  while :; do
    e2e_screenshot "$shot"
    [ "$(e2e_dark_pixels "$shot" "$1" "$2" "$3" "$4")" -gt "$5" ] && return 0
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "nothing was drawn in $3x$4+$1+$2"
    sleep 0.25
  done
}

e2e_expect_pixel() {
  local file=$1 x=$2 y=$3 expected=$4 what=$5 actual
  actual=$(e2e_pixel "$file" "$x" "$y")
  [ "${actual^^}" = "${expected^^}" ] || e2e_fail "$what at ($x, $y) is #$actual, expected #$expected"
}

# The saver's screen. Below E2E_COVERED_MAX_PERCENT of lit pixels the screen
# counts as covered in black (the bare root is a grey weave, a quarter lit).
E2E_COVERED_MAX_PERCENT=10

# The number, and the share in percent, of the pixels of an image that are not black.
e2e_lit_pixels() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:
}
e2e_lit_percent() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:int(100*mean+0.5)]' info:
}

# Waits until process $1 has covered the screen in black.
e2e_wait_covered() {
  local pid=$1 shot="$E2E_TMP/covered.png" tries=$((E2E_TIMEOUT * 2))
  while :; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended before it covered the screen"
    e2e_screenshot "$shot"
    [ "$(e2e_lit_percent "$shot")" -le "$E2E_COVERED_MAX_PERCENT" ] && return 0
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the screen was never covered in black"
    sleep 0.5
  done
}

# The screen is covered in black now, or the rectangle x, y, width, height
# of it when given; $1 says after what, for the failure.
e2e_expect_covered() {
  local what=$1 shot="$E2E_TMP/covered.png" lit
  shift
  e2e_screenshot "$shot"
  [ $# -eq 0 ] || convert "$shot" -crop "$3x$4+$1+$2" +repage "$shot"
  lit=$(e2e_lit_percent "$shot")
  [ "$lit" -le "$E2E_COVERED_MAX_PERCENT" ] || e2e_fail "the screen is not covered after $what ($lit % lit)"
}

# Two screenshots a second apart: something is drawn, the drawing goes on,
# and the screen stays covered.
e2e_expect_drawing() {
  local first="$E2E_TMP/first.png" second="$E2E_TMP/second.png" lit_first lit_second
  sleep 1
  e2e_screenshot "$first"
  sleep 1
  e2e_screenshot "$second"
  lit_first=$(e2e_lit_pixels "$first")
  lit_second=$(e2e_lit_pixels "$second")
  [ "$lit_first" -gt 0 ] || e2e_fail "nothing drawn after a second"
  [ "$lit_second" -gt "$lit_first" ] || e2e_fail "the drawing did not go on ($lit_first then $lit_second lit pixels)"
  [ "$(e2e_lit_percent "$second")" -le "$E2E_COVERED_MAX_PERCENT" ] || e2e_fail "the saver no longer covers the screen"
  e2e_note "the pattern is being drawn ($lit_first, then $lit_second lit pixels)"
}

# A headless sway of the test's own (sway refuses to run as root): run as
# nobody (or the user running the tests, when not root), with its own runtime folder, without a GPU or input devices, one
# output of E2E_SWAY_OUTPUT in the desktop's colour E2E_DESKTOP (not one of
# the saver's sixteen), and Mod4+2 bound to workspace 2. E2E_AS_SWAY_USER is
# the command prefix that runs a program as its client: as nobody, with
# nothing of the caller's environment but the sanitizers' options. Files
# its programs write go to E2E_SWAY_HOME. It takes the build folder and
# puts in E2E_SWAY_BUILD the folder of the programs the sway user runs
# (quib with its SDL module, virtual_pointer).
E2E_SWAY_OUTPUT=800x600
E2E_DESKTOP=3366CC
e2e_start_sway() {
  local build=${1:?e2e_start_sway needs the build folder}
  chmod 711 "$E2E_TMP"
  # The programs the sway user runs, where it can reach them: a build
  # folder may lie below one that only its owner may enter (mktemp -d).
  E2E_SWAY_BUILD=$build
  if [ "$(id -u)" -eq 0 ]; then
    E2E_SWAY_BUILD="$E2E_TMP/sway-programs"
    mkdir -m 755 "$E2E_SWAY_BUILD"
    cp "$build/quib" "$build/quib-sdl.so" "$build/virtual_pointer" "$E2E_SWAY_BUILD/"
    chmod a+rx "$E2E_SWAY_BUILD"/*
  fi
  E2E_SWAY_HOME="$E2E_TMP/sway-home"
  local runtime="$E2E_TMP/sway-runtime"
  mkdir -m 700 "$E2E_SWAY_HOME" "$runtime"
  cat >"$E2E_SWAY_HOME/sway.config" <<CONFIG
output HEADLESS-1 resolution $E2E_SWAY_OUTPUT position 0 0 bg #$E2E_DESKTOP solid_color
output * bg #$E2E_DESKTOP solid_color
bindsym Mod4+1 workspace 1
bindsym Mod4+2 workspace 2
CONFIG
  local as_nobody=(env -i HOME="$E2E_SWAY_HOME" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$E2E_SWAY_HOME" "$runtime"
    as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_nobody[@]}")
  fi
  "${as_nobody[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$E2E_SWAY_HOME/sway.config" >"$E2E_TMP/sway.log" 2>&1 &
  E2E_PIDS+=($!)
  local tries=$((E2E_TIMEOUT * 10)) socket ipc
  while socket=$(cd "$runtime" && ls wayland-? 2>/dev/null | head -n 1); ipc=$(ls "$runtime"/sway-ipc.* 2>/dev/null | head -n 1)
    [ -z "$socket" ] || [ -z "$ipc" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "sway made no socket"
    sleep 0.1
  done
  E2E_AS_SWAY_USER=("${as_nobody[@]}" WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc")
  e2e_wait_until "sway does not answer" '"${E2E_AS_SWAY_USER[@]}" swaymsg -t get_outputs >/dev/null 2>&1'
  e2e_note "headless sway on $socket, as nobody"
}

# A keyboard and a pointer on sway's seat, which has none of its own, until
# the test ends: SDL's Wayland driver starts only on a seat with both. The
# keyboard is wtype's, kept by a long pause before its one key.
e2e_sway_hold_devices() {
  "${E2E_AS_SWAY_USER[@]}" wtype -s 3600000 -k Shift_L >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  "${E2E_AS_SWAY_USER[@]}" "$E2E_SWAY_BUILD/virtual_pointer" hold >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_until "sway's seat got no keyboard and pointer" 'e2e_sway_seat_has_both'
}

# sway's seat has a keyboard and a pointer (its capabilities are 3).
e2e_sway_seat_has_both() {
  [ "$("${E2E_AS_SWAY_USER[@]}" swaymsg -t get_seats -r | python3 -c \
    'import json, sys; print(json.load(sys.stdin)[0]["capabilities"])')" = 3 ]
}

# A screenshot of sway's outputs (or of the one named) as a PNG file.
e2e_sway_screenshot() {
  "${E2E_AS_SWAY_USER[@]}" grim ${2:+-o "$2"} "$E2E_SWAY_HOME/shot.png" || e2e_fail "grim took no screenshot"
  cp "$E2E_SWAY_HOME/shot.png" "$1"
}

# Keys typed through a virtual keyboard, as wtype takes them. The pause
# first: the seat has no keyboard until wtype makes one, and a client
# takes the keyboard only once it hears of it.
e2e_sway_keys() {
  "${E2E_AS_SWAY_USER[@]}" wtype -s 300 "$@" || e2e_fail "wtype $* failed"
}

# The number of pixels of the desktop's colour in an image.
e2e_desktop_pixels() {
  convert "$1" -fill black +opaque "#$E2E_DESKTOP" -fill white -opaque "#$E2E_DESKTOP" -colorspace Gray -precision 12 \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits until process $1 covers sway's outputs (or the one named): no
# pixel of the desktop, and black but for the pattern.
e2e_sway_wait_covered() {
  local pid=$1 shot="$E2E_TMP/covered.png" tries=$((E2E_TIMEOUT * 2))
  while :; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended before it covered the screen"
    e2e_sway_screenshot "$shot" "${2:-}"
    [ "$(e2e_desktop_pixels "$shot")" -eq 0 ] && [ "$(e2e_lit_percent "$shot")" -le "$E2E_COVERED_MAX_PERCENT" ] && return 0
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "sway's output ${2:-} was never covered"
    sleep 0.5
  done
}

# The program given (an installed or packaged copy) runs as from the build:
# `quib /c` shows the settings dialog, with the SDL module loaded, and
# `quib /s` covers the screen, draws (its dialog font from the module after
# its first frame) and ends on a key with 0.
e2e_expect_program_runs() {
  local quib=$1 pid status=0
  e2e_start "$quib" /c
  pid=$E2E_LAST_PID
  e2e_wait_titled quib 壁紙の設定 >/dev/null
  grep -q '/quib-sdl\.so$' "/proc/$pid/maps" || e2e_fail "$quib /c shows its dialog without the SDL module"
  kill "$pid"
  e2e_wait_exit "$pid" || true
  e2e_start "$quib" /s
  pid=$E2E_LAST_PID
  e2e_wait_covered "$pid"
  e2e_expect_drawing
  xdotool key space
  e2e_wait_exit "$pid" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "$quib /s ended with status $status"
  e2e_note "$quib shows the settings dialog and draws as the saver"
}

# The check of the helpers themselves, when this file is run rather than sourced.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  e2e_start_x
  read -r width height <<<"$(xdotool getdisplaygeometry)"
  [ "${width}x${height}x24" = "$E2E_SCREEN" ] || e2e_fail "the screen is ${width}x${height}, not $E2E_SCREEN"
  shot="$E2E_TMP/root.png"
  e2e_screenshot "$shot"
  pixel=$(e2e_pixel "$shot" 0 0)
  [[ "$pixel" =~ ^[0-9A-Fa-f]{6}$ ]] || e2e_fail "no pixel read from the screenshot ('$pixel')"
  [ "$(e2e_darkest "$shot" 0 0 16 16)" -lt 128 ] || e2e_fail "the root's weave has no dark pixel"
  [ "$(convert "$shot" -colorspace Gray -format '%[fx:int(255*maxima+0.5)]' info:)" -gt 128 ] ||
    e2e_fail "the bare root is black: a screen covered in black could not be told from it"
  e2e_note "the X server, screenshots and pixel reading work"
fi
