#!/usr/bin/env bash
# The real XScreenSaver daemon with QUIB as its one hack: activated with
# xscreensaver-command, it covers the screen and quib draws the pattern in
# the daemon's window. The daemon refuses to run hacks as root, so under
# root it runs as the user nobody, with a home of its own.
set -euo pipefail
build=${1:?usage: quib_xscreensaver.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

command -v xscreensaver >/dev/null || e2e_fail "xscreensaver is not installed (scripts/install-deps test)"

home="$E2E_TMP/home"
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$E2E_TMP"
  chown nobody "$home"
  as_user=(runuser -u nobody --)
fi
quib=$(readlink -f "$build/quib")
if [ -n "${as_user[*]}" ]; then
  # The build may sit under a folder only its owner can enter (a clone in
  # a mktemp directory): the daemon's user runs its own copy, with its SDL
  # module beside it.
  mkdir -p "$E2E_TMP/bin"
  cp "$quib" "$(dirname "$quib")/quib-sdl.so" "$E2E_TMP/bin/"
  chmod 755 "$E2E_TMP/bin" "$E2E_TMP/bin/quib" "$E2E_TMP/bin/quib-sdl.so"
  quib="$E2E_TMP/bin/quib"
fi
cat >"$home/.xscreensaver" <<SETTINGS
mode:		one
selected:	0
timeout:	1:00:00
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
programs:	"QUIB"	$quib --root \\n
SETTINGS
[ -z "${as_user[*]}" ] || chown nobody "$home/.xscreensaver"

as_daemon_user() { "${as_user[@]}" env HOME="$home" DISPLAY="$DISPLAY" ASAN_OPTIONS=detect_leaks=0 "$@"; }

e2e_start_x
e2e_start as_daemon_user xscreensaver --no-splash
daemon=$E2E_LAST_PID
e2e_wait_until "the XScreenSaver daemon does not answer" 'as_daemon_user xscreensaver-command -time >/dev/null 2>&1'
e2e_note "the XScreenSaver daemon runs on $DISPLAY"

as_daemon_user xscreensaver-command -activate >/dev/null || e2e_fail "xscreensaver-command -activate failed"
e2e_wait_covered "$daemon"
pgrep -f -- "$quib --root" >/dev/null || e2e_fail "the daemon runs no quib --root"
e2e_expect_drawing
e2e_note "activated, the daemon shows QUIB drawing"
