#!/usr/bin/env bash
# The tools' command lines: every malformed argument is refused with
# status 1 (quib's status for a bad command line) before anything is written, an existing file is left as it was,
# and a good run leaves its files and no temporary one.
set -u
build_dir=$1
tool="$build_dir/quib-wallpaper"
explore="$build_dir/quib-explore"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Nothing but the files named may be in the work directory.
only_files() {
  local listing
  listing=$(cd "$work" && ls -A | grep -v '^config$' | sort | tr '\n' ' ')
  [ "$listing" = "$*" ] || fail "files left: '$listing', expected '$*'"
}

bad_arguments=(
  ""
  "--set 0"
  "--set 300"
  "--set 34"
  "--set two"
  "--size 10x10"
  "--size 100"
  "--size 0x0"
  "--size 1920x1080x3"
  "--size -1920x1080"
  "--points 0"
  "--points 1.5"
  "--points abc"
  "--points 1e13"
  "--params 0,1,1,1"
  "--params 1,2,3"
  "--params 1,2,3,nan"
  "--style wild"
  "--colour plaid"
  "--threads 0"
  "--frobnicate"
  "--set 1 --params 20,4,0.25,0.1"
  "--gallery --set 1"
  "--quiet=yes"
  "--gallery=1"
  "--size="
  "--style saver --points 1e10"
  "--set"
)

for args in "${bad_arguments[@]}"; do
  echo old > "$work/out.png"
  # shellcheck disable=SC2086
  if [ -z "$args" ]; then
    "$tool" --quiet 2> "$work/err"
  else
    "$tool" --quiet $args -o "$work/out.png" 2> "$work/err"
  fi
  status=$?
  [ "$status" -eq 1 ] || fail "'$args': status $status, expected 1"
  [ -s "$work/err" ] || fail "'$args': no message"
  [ "$(cat "$work/out.png")" = old ] || fail "'$args': the output file was changed"
  rm -f "$work/err"
  only_files "out.png "
done
# The option taking the output file without a value.
rm -f "$work/out.png"
"$tool" --quiet -o 2> /dev/null
[ $? -eq 1 ] || fail "-o without a file: status is not 1"
only_files ""

# A good run: one PNG, nothing else; values after "=" as well.
"$tool" --quiet --set=5 --size 64x36 --points=100000 -o "$work/good.png" || fail "a good run failed"
[ "$(head -c 8 "$work/good.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the output is not a PNG"
only_files "good.png "
rm -f "$work/good.png"

# A file that cannot be written: status 2, nothing left behind.
"$tool" --quiet --size 64x36 --points 1000 -o "$work/missing/out.png" 2> /dev/null
[ $? -eq 2 ] || fail "an unwritable file: status is not 2"
only_files ""

# quib-explore: bad arguments leave no sheet and no list.
for args in "--seconds 0" "--seconds x" "--count 0" "--count 255" "--seed -1" "--candidates 0" "--threads 0" "--wild"; do
  # shellcheck disable=SC2086
  "$explore" --quiet $args --append -o "$work/sheet.png" > /dev/null 2> "$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "quib-explore '$args': status $status, expected 1"
  rm -f "$work/err"
  only_files ""
done
[ -e "$XDG_CONFIG_HOME/quib/quib.dat" ] && fail "quib-explore made a list from bad arguments"

# A search that adds three sets to the built-in list and draws their sheet.
"$explore" --quiet --seed 3 --count 3 --candidates 128 --append -o "$work/sheet.png" > "$work/out" ||
  fail "a good search failed"
[ "$(head -c 8 "$work/sheet.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the sheet is not a PNG"
[ "$(grep -c '^ *[0-9]*: ' "$work/out")" -eq 3 ] || fail "the search did not list three sets"
[ "$(stat -c %s "$XDG_CONFIG_HOME/quib/quib.dat")" -eq $((2 + 32 * 36)) ] || fail "quib.dat does not hold 36 sets"
rm -f "$work/out"
only_files "sheet.png "
# quib-wallpaper numbers the sets of that list.
"$tool" --quiet --set 36 --size 64x36 --points 1000 -o "$work/36.png" || fail "set 36 of the grown list was refused"
"$tool" --quiet --set 37 --size 64x36 --points 1000 -o "$work/37.png" 2> /dev/null
[ $? -eq 1 ] || fail "set 37 of a list of 36: status is not 1"
rm -f "$work/36.png"

# --version, and --help with a line for every option of the manual page.
for program in quib-wallpaper quib-explore; do
  version=$("$build_dir/$program" --version) || fail "$program --version failed"
  [[ "$version" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$program --version printed '$version'"
  "$build_dir/$program" --help > "$work/help" || fail "$program --help failed"
  page="$(dirname "$0")/../../docs/man/$program.1"
  for option in $(sed -n 's/^\.B[IR]\{0,1\} \(\\-[^ ]*\).*/\1/p' "$page" | sed 's/\\-/-/g' | grep -E '^--|^-[a-z]$' | sort -u); do
    grep -q -- "^  $option\b\|, $option\b" "$work/help" || fail "$program --help has no line for $option"
  done
  rm -f "$work/help"
done

[ "$failures" -eq 0 ] && echo "all command-line cases passed"
exit $((failures > 0))
