#!/usr/bin/env bash
# The installation: `cmake --install` into a DESTDIR puts every file where
# Linux desktops and XScreenSaver look for it, records each of them (and
# only those) in install_manifest.txt for `make uninstall`, and the files
# pass their own checkers: desktop-file-validate, xmllint, man --warnings.
# The options in quib.xml are options quib accepts; the wallpaper tools come
# with their manual pages. The installed program shows its dialog and draws
# as the saver, with its SDL module found where it was installed.
set -euo pipefail
build=${1:?usage: quib_install.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

dest="$E2E_TMP/dest"
prefix=/usr
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -n 5 "$E2E_TMP/install.log")"
root="$dest$prefix"

expected=(
  bin/quib
  lib/quib/quib-sdl.so
  libexec/xscreensaver/quib
  share/xscreensaver/config/quib.xml
  share/man/man6/quib.6
  share/applications/quib.desktop
  share/metainfo/org.example.quib.metainfo.xml
  share/icons/hicolor/16x16/apps/quib.png
  share/icons/hicolor/22x22/apps/quib.png
  share/icons/hicolor/24x24/apps/quib.png
  share/icons/hicolor/32x32/apps/quib.png
  share/icons/hicolor/48x48/apps/quib.png
  share/icons/hicolor/128x128/apps/quib.png
  share/icons/hicolor/256x256/apps/quib.png
  share/doc/quib/copyright
)
for file in "${expected[@]}"; do
  [ -e "$root/$file" ] || e2e_fail "$prefix/$file was not installed"
done
[ -x "$root/bin/quib" ] || e2e_fail "$prefix/bin/quib is not executable"
[ "$(readlink -f "$root/libexec/xscreensaver/quib")" = "$(readlink -f "$root/bin/quib")" ] ||
  e2e_fail "the hack $prefix/libexec/xscreensaver/quib is not the program"
e2e_note "the ${#expected[@]} files are installed"

# What uninstall removes is exactly what was installed.
sort "$build/install_manifest.txt" >"$E2E_TMP/manifest"
(cd "$dest" && find . -type f -o -type l) | sed 's|^\.||' | sort >"$E2E_TMP/found"
diff -u "$E2E_TMP/found" "$E2E_TMP/manifest" >"$E2E_TMP/manifest.diff" ||
  e2e_fail "install_manifest.txt differs from the installed files: $(cat "$E2E_TMP/manifest.diff")"
e2e_note "install_manifest.txt lists every installed file"

desktop-file-validate "$root/share/applications/quib.desktop" >"$E2E_TMP/desktop.log" 2>&1 ||
  e2e_fail "quib.desktop: $(cat "$E2E_TMP/desktop.log")"
[ ! -s "$E2E_TMP/desktop.log" ] || e2e_fail "quib.desktop: $(cat "$E2E_TMP/desktop.log")"
grep -qx 'Exec=quib /c' "$root/share/applications/quib.desktop" || e2e_fail "quib.desktop does not start quib /c"
grep -q '^Name\[ja\]=' "$root/share/applications/quib.desktop" || e2e_fail "quib.desktop has no Japanese name"
e2e_note "quib.desktop is valid and opens the settings dialog"

appstreamcli validate --no-net --pedantic "$root/share/metainfo/org.example.quib.metainfo.xml" >"$E2E_TMP/appstream.log" 2>&1 ||
  e2e_fail "the AppStream metainfo: $(cat "$E2E_TMP/appstream.log")"
grep -q '<launchable type="desktop-id">quib.desktop</launchable>' "$root/share/metainfo/org.example.quib.metainfo.xml" ||
  e2e_fail "the AppStream metainfo does not launch quib.desktop"
e2e_note "the AppStream metainfo passes appstreamcli validate --pedantic"

xml="$root/share/xscreensaver/config/quib.xml"
xmllint --noout "$xml" 2>"$E2E_TMP/xml.log" || e2e_fail "quib.xml: $(cat "$E2E_TMP/xml.log")"
[ "$(xmllint --xpath 'string(/screensaver/command/@arg)' "$xml")" = --root ] || e2e_fail "quib.xml does not run quib --root"
# Every argument the settings tool may add, at the sliders' ends and
# defaults, is one quib takes: --help after them prints the usage only
# when they are all valid.
args=(--root)
for slider in $(xmllint --xpath '//number/@id' "$xml" | sed 's/ *id="\([^"]*\)"/\1 /g'); do
  arg=$(xmllint --xpath "string(//number[@id='$slider']/@arg)" "$xml")
  for value in low high default; do
    args+=(${arg/\%/$(xmllint --xpath "string(//number[@id='$slider']/@$value)" "$xml")})
  done
done
# The sound's choice: the setting of quib.ini (no argument), on or off.
sound_args=$(xmllint --xpath '//select[@id="sound"]/option/@arg-set' "$xml" | sed 's/ *arg-set="\([^"]*\)"/\1 /g')
[ "$(echo $sound_args)" = "--sound --no-sound" ] || e2e_fail "quib.xml's sound choice is not setting, on, off: $sound_args"
[ "$(xmllint --xpath 'count(//select[@id="sound"]/option[not(@arg-set)])' "$xml")" = 1 ] ||
  e2e_fail "quib.xml's sound choice has no entry that leaves quib.ini's setting"
args+=($sound_args)
[ ${#args[@]} -gt 7 ] || e2e_fail "quib.xml has fewer options than expected: ${args[*]}"
env -u DISPLAY "$root/bin/quib" "${args[@]}" --help >/dev/null 2>"$E2E_TMP/args.log" ||
  e2e_fail "quib refuses the arguments of quib.xml (${args[*]}): $(head -n 1 "$E2E_TMP/args.log")"
e2e_note "quib.xml is well-formed and quib takes its arguments: ${args[*]}"

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/quib.6" >"$E2E_TMP/man.txt" 2>"$E2E_TMP/man.log" ||
  e2e_fail "man failed on quib.6: $(cat "$E2E_TMP/man.log")"
[ ! -s "$E2E_TMP/man.log" ] || e2e_fail "quib.6 has warnings: $(head -n 5 "$E2E_TMP/man.log")"
version=$("$root/bin/quib" --version)
grep -qF "${version}" "$E2E_TMP/man.txt" || e2e_fail "the man page does not carry the version of '$version'"
for section in 'EXIT STATUS' 'FILES' 'OPTIONS' 'PASSWORD LOCK'; do
  grep -q "^$section" "$E2E_TMP/man.txt" || e2e_fail "the man page has no $section section"
done
e2e_note "quib.6 formats without warnings and carries '$version'"

# Every manual page is mandoc -Tlint clean (style included), and its
# standard sections come in the order of man-pages(7).
command -v mandoc >/dev/null || e2e_fail "mandoc is not installed (scripts/install-deps test)"
standard_order='NAME SYNOPSIS CONFIGURATION DESCRIPTION OPTIONS EXIT_STATUS RETURN_VALUE ERRORS ENVIRONMENT FILES
  ATTRIBUTES VERSIONS STANDARDS HISTORY NOTES CAVEATS BUGS EXAMPLES AUTHORS REPORTING_BUGS COPYRIGHT SEE_ALSO'
for page in "$root"/share/man/man*/*; do
  mandoc -Tlint -W style "$page" >"$E2E_TMP/mandoc.log" 2>&1 || e2e_fail "mandoc -Tlint on $(basename "$page"): $(head -n 5 "$E2E_TMP/mandoc.log")"
  last=-1
  for section in $(sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$page" | tr ' ' _); do
    rank=$(tr -s ' \n' '\n' <<<"$standard_order" | grep -nx "$section" | cut -d: -f1 || true)
    [ -n "$rank" ] || continue
    [ "$rank" -gt "$last" ] || e2e_fail "$(basename "$page"): section ${section//_/ } is out of man-pages(7) order"
    last=$rank
  done
done
e2e_note "every manual page is mandoc -Tlint clean, its sections in man-pages(7) order"

# The wallpaper tools, where the build has them, come with their manual pages.
for tool in quib-wallpaper quib-explore; do
  [ -x "$build/$tool" ] || continue
  [ -x "$root/bin/$tool" ] || e2e_fail "$tool was built but not installed"
  page="$root/share/man/man1/$tool.1"
  [ -f "$page" ] || e2e_fail "$tool has no manual page installed"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$E2E_TMP/man.log" ||
    e2e_fail "man failed on $tool.1: $(cat "$E2E_TMP/man.log")"
  [ ! -s "$E2E_TMP/man.log" ] || e2e_fail "$tool.1 has warnings: $(head -n 5 "$E2E_TMP/man.log")"
  e2e_note "$tool is installed with its manual page"
done

for size in 16 22 24 32 48 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/quib.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || e2e_fail "the ${size}px icon is not ${size}x${size}"
  [ "$(e2e_lit_percent "$icon")" -ge 10 ] || e2e_fail "the ${size}px icon is almost black"
done
e2e_note "the icons have their sizes and show a pattern"

# The installed program, run from there: it finds its module beside it
# (bin/../lib/quib), not in the build.
e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_expect_program_runs "$root/bin/quib"
