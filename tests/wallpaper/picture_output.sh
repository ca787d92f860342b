#!/usr/bin/env bash
# Where the tools' -o may write: what is not a regular file is refused with
# status 2 and left as it was; a link to a regular file is followed; a full
# disk fails with a message and leaves no part of the picture; "-" is
# standard output. Device nodes and a small tmpfs need root: without it
# those cases are skipped, with a line saying so.
set -u
build_dir=$1
tool="$build_dir/quib-wallpaper"
explore="$build_dir/quib-explore"
work=$(mktemp -d)
full_disk="$work/full-disk"
cleanup() {
  mountpoint -q "$full_disk" 2> /dev/null && umount "$full_disk"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM  # through the EXIT trap: a test that is stopped leaves no mount behind
export XDG_CONFIG_HOME="$work/config"
failures=0
picture=(--quiet --size 64x36 --points 1000)

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }

# What a name is, link or not, with its size for files and devices'
# numbers: the same before and after a refused run.
describe() { stat -c '%F %s %t:%T %N' "$1" 2> /dev/null || echo missing; }

# Nothing but the names given (and the settings folder) in the folder.
only_names() {
  local listing
  listing=$(cd "$1" && ls -A | grep -v '^config$' | sort | tr '\n' ' ')
  shift
  [ "$listing" = "$*" ] || fail "left in the folder: '$listing', expected '$*'"
}

# Each target is refused before any picture is made, and stays as it was.
targets="$work/targets"
mkdir "$targets"
mkfifo "$targets/fifo"
mkdir "$targets/folder"
echo kept > "$targets/folder/inside"
ln -s fifo "$targets/link-to-fifo"
ln -s nowhere "$targets/link-to-nothing"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$targets/socket"
refused=(fifo folder link-to-fifo link-to-nothing socket)
if [ "$(id -u)" -eq 0 ]; then
  mknod "$targets/device" c 1 7  # a node like /dev/full
  refused+=(device)
else
  echo "skipped: -o onto a device node (mknod needs root)"
fi
for name in "${refused[@]}"; do
  target="$targets/$name"
  before=$(describe "$target")
  timeout 60 "$tool" "${picture[@]}" -o "$target" 2> "$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "-o $name: status $status, expected 2"
  grep -q "$name" "$work/err" || fail "-o $name: the message does not name it: $(cat "$work/err")"
  [ "$(describe "$target")" = "$before" ] || fail "-o $name: changed to $(describe "$target")"
done
[ "$(cat "$targets/folder/inside")" = kept ] || fail "-o folder: its file changed"
listing=$(cd "$targets" && ls -A | sort | tr '\n' ' ')
expected=$(printf '%s\n' "${refused[@]}" | sort | tr '\n' ' ')
[ "$listing" = "$expected" ] || fail "refused targets left '$listing', expected '$expected'"

# quib-explore refuses before its search: no list is added.
timeout 60 "$explore" --quiet --seed 3 --count 2 --candidates 512 --append -o "$targets/fifo" > /dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "quib-explore -o fifo: status $status, expected 2"
[ -p "$targets/fifo" ] || fail "quib-explore -o fifo: the FIFO is gone"
[ -e "$XDG_CONFIG_HOME/quib/quib.dat" ] && fail "quib-explore searched and added its sets though the sheet was refused"

# A link to a regular file is followed: the file takes the picture, the
# link stays.
links="$work/links"
mkdir "$links"
echo old > "$links/real.png"
ln -s real.png "$links/link.png"
timeout 60 "$tool" "${picture[@]}" -o "$links/link.png" || fail "-o a link to a file: failed"
[ "$(readlink "$links/link.png")" = real.png ] || fail "-o a link to a file: the link was replaced"
is_png "$links/real.png" || fail "-o a link to a file: the file it names holds no picture"
only_names "$links" "link.png real.png "

# "-": the same PNG on standard output as in a file; never a terminal's.
streams="$work/streams"
mkdir "$streams"
timeout 60 "$tool" "${picture[@]}" -o "$streams/file.png" || fail "-o file.png failed"
timeout 60 "$tool" "${picture[@]}" -o - > "$streams/stdout.png" || fail "-o - failed"
cmp -s "$streams/file.png" "$streams/stdout.png" || fail "-o - wrote another picture than -o file.png"
timeout 60 "$tool" "${picture[@]}" -o - > /dev/full 2> "$work/err"
status=$?
[ "$status" -ne 0 ] || fail "-o - onto a full device: status 0"
grep -q "No space left" "$work/err" || fail "-o - onto a full device: no reason given: $(cat "$work/err")"
if command -v script > /dev/null; then
  script -qec "$tool ${picture[*]} -o -" /dev/null > "$work/terminal" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "-o - onto a terminal: status $status, expected 2"
  grep -q PNG "$work/terminal" && fail "-o - wrote a picture onto a terminal"
fi
# quib-explore's list goes to standard error when the sheet takes standard output.
timeout 60 "$explore" --quiet --seed 3 --count 2 --candidates 512 -o - > "$streams/sheet.png" 2> "$work/err" ||
  fail "quib-explore -o - failed"
is_png "$streams/sheet.png" || fail "quib-explore -o -: standard output is not a PNG"
[ "$(grep -c '^ *[0-9]*: ' "$work/err")" -eq 2 ] || fail "quib-explore -o -: the sets are not listed on standard error"

# A full disk: status 2 and a reason; the old file as it was, no new file
# and no temporary one.
if [ "$(id -u)" -eq 0 ] && mkdir "$full_disk" && mount -t tmpfs -o size=64k quib-test "$full_disk"; then
  echo old > "$full_disk/old.png"
  big=(--quiet --size 1024x1024 --points 2000000)
  for name in old.png new.png; do
    timeout 60 "$tool" "${big[@]}" -o "$full_disk/$name" 2> "$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "-o $name on a full disk: status $status, expected 2"
    grep -q "No space left" "$work/err" || fail "-o $name on a full disk: no reason given: $(cat "$work/err")"
    [ "$(wc -l < "$work/err")" -eq 1 ] || fail "-o $name on a full disk: said more than once: $(cat "$work/err")"
  done
  [ "$(cat "$full_disk/old.png")" = old ] || fail "a full disk: the old file changed"
  only_names "$full_disk" "old.png "
  umount "$full_disk"
else
  echo "skipped: -o onto a full disk (mounting a small tmpfs needs root)"
fi

[ "$failures" -eq 0 ] && echo "all output cases passed"
exit $((failures > 0))
