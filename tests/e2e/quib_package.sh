#!/usr/bin/env bash
# The Debian package, built as `make deb` builds it (scripts/build-deb:
# dpkg-buildpackage on debian/, in a clean copy of the tree, its unit tests
# run by dh_auto_test; here with the source package too): the build is free of compiler warnings,
# lintian --pedantic finds no error and no warning in the package nor in the
# source package, the files lie where Debian puts them, and the package
# installs into a scratch root and purges without a trace. Built a second
# time from another folder, at another time, without its tests, it is the
# same bytes. The packaged program, unpacked, shows its dialog and draws as
# the saver.
#
# Two package builds at -j4: about three minutes here (label package).
set -euo pipefail
build=${1:?usage: quib_package.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"
source_dir=$(realpath "$(dirname "$0")/../..")

# The tools this test needs come with scripts/install-deps test.
for tool in dpkg-buildpackage dh lintian; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps test)"
done

# make install into two places (as `make install PREFIX=...` does), then
# the package build: each install's list of files stays its own.
installs=()
for place in one two; do
  DESTDIR="$E2E_TMP/$place" "$source_dir/scripts/install-tree" install "$build" /opt/prefix >"$E2E_TMP/install.log" 2>&1 ||
    e2e_fail "install-tree install failed: $(tail -n 3 "$E2E_TMP/install.log")"
  installs+=("$(cd "$E2E_TMP/$place" && find . -type f -o -type l | wc -l)")
done

first="$E2E_TMP/first"
JOBS=4 "$source_dir/scripts/build-deb" "$first" -F >"$E2E_TMP/build-first.log" 2>&1 ||
  e2e_fail "the package build failed: $(grep -m 5 -E 'error|FAILED' "$E2E_TMP/build-first.log")"
version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb="$first/quib_${version}_${arch}.deb"
[ -f "$deb" ] || e2e_fail "the build made no $(basename "$deb")"
! grep -E ': warning: ' "$E2E_TMP/build-first.log" >"$E2E_TMP/warnings" ||
  e2e_fail "the package build has compiler warnings: $(head -n 3 "$E2E_TMP/warnings")"
grep -q 'tests passed' "$E2E_TMP/build-first.log" || e2e_fail "dh_auto_test ran no tests"
e2e_note "dpkg-buildpackage made $(basename "$deb"), without warnings, its unit tests passed"

# lintian on the upload: the source package, the package and the .buildinfo.
changes="$first/quib_${version}_${arch}.changes"
lintian --pedantic --fail-on error,warning "$changes" >"$E2E_TMP/lintian.log" 2>&1 ||
  e2e_fail "lintian on $(basename "$changes"): $(grep -E '^[EW]:' "$E2E_TMP/lintian.log" | head -n 10)"
grep -q "quib_${version}.dsc" "$changes" || e2e_fail "the upload holds no source package"
e2e_note "lintian --pedantic: no error, no warning in the package or its source"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || e2e_fail "the package's version is not $version"
[ "quib $version" = "$("$build/quib" --version)" ] || e2e_fail "debian/changelog's $version is not the program's version"
depends=$(dpkg-deb -f "$deb" Depends)
for package in 'fonts-ipafont-gothic | fonts-japanese-gothic' libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6 libpng16-16 \
  libwayland-client0 libxkbcommon0; do
  grep -qF "$package" <<<"$depends" || e2e_fail "the package does not depend on $package: $depends"
done
e2e_note "it depends on: $depends"
dpkg-deb -f "$deb" Recommends | grep -q '\blibdecor-0-plugin-1-cairo\b' ||
  e2e_fail "the package does not recommend libdecor's plugin, which draws the dialogs' title bars on Wayland"

dpkg-deb -c "$deb" | awk '{ if ($7 == "->") print $6, $7, $8; else print $6 }' >"$E2E_TMP/contents"
for file in ./usr/bin/quib ./usr/bin/quib-wallpaper ./usr/bin/quib-explore "./usr/lib/$multiarch/quib/quib-sdl.so" \
  ./usr/share/xscreensaver/config/quib.xml ./usr/share/man/man6/quib.6.gz ./usr/share/man/man1/quib-wallpaper.1.gz \
  ./usr/share/applications/quib.desktop ./usr/share/metainfo/org.example.quib.metainfo.xml \
  ./usr/share/icons/hicolor/16x16/apps/quib.png ./usr/share/icons/hicolor/256x256/apps/quib.png \
  ./usr/share/doc/quib/copyright ./usr/share/doc/quib/changelog.gz; do
  grep -q "^$file\$" "$E2E_TMP/contents" || e2e_fail "the package lacks $file"
done
grep -qx './usr/libexec/xscreensaver/quib -> ../../bin/quib' "$E2E_TMP/contents" ||
  e2e_fail "the package's hack is not a link to the program: $(grep libexec "$E2E_TMP/contents")"
[ -z "$(dpkg-deb -I "$deb" | grep -E 'postinst|postrm|preinst|prerm|triggers')" ] ||
  e2e_fail "the package has maintainer scripts or triggers: $(dpkg-deb -I "$deb" | grep -E 'inst|rm|trig')"
e2e_note "the package holds the programs, the module in lib/$multiarch/quib, the hack link, no maintainer scripts"

# Installed into a scratch root that knows this system's packages, so that
# the dependencies must be met here; then purged.
root="$E2E_TMP/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/var/log"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
dpkg --root="$root" --log="$root/var/log/dpkg.log" -i "$deb" >"$E2E_TMP/dpkg.log" 2>&1 ||
  e2e_fail "dpkg -i failed: $(tail -n 5 "$E2E_TMP/dpkg.log")"
[ -x "$root/usr/bin/quib" ] || e2e_fail "dpkg -i installed no /usr/bin/quib"
dpkg --root="$root" --log="$root/var/log/dpkg.log" --purge quib >"$E2E_TMP/dpkg.log" 2>&1 ||
  e2e_fail "dpkg --purge failed: $(tail -n 5 "$E2E_TMP/dpkg.log")"
left=$(cd "$root" && find . -mindepth 1 -path ./var -prune -o -print)
[ -z "$left" ] || e2e_fail "the purge left: $left"
e2e_note "dpkg installs it into a scratch root and purges it without a trace"

# The same commit from another folder, later, in another time zone, umask
# and locale, without the tests: the same bytes.
second="$E2E_TMP/elsewhere/second"
(umask 002 && TZ=Asia/Tokyo LC_ALL=C.UTF-8 JOBS=4 DEB_BUILD_OPTIONS="nocheck parallel=4" \
  "$source_dir/scripts/build-deb" "$second") >"$E2E_TMP/build-second.log" 2>&1 ||
  e2e_fail "the second package build failed: $(grep -m 5 -E 'error' "$E2E_TMP/build-second.log")"
for package in quib quib-dbgsym; do
  one="$first/${package}_${version}_${arch}.deb"
  other="$second/${package}_${version}_${arch}.deb"
  cmp -s "$one" "$other" || {
    mkdir -p "$E2E_TMP/one" "$E2E_TMP/other"
    dpkg-deb -R "$one" "$E2E_TMP/one/$package" && dpkg-deb -R "$other" "$E2E_TMP/other/$package"
    e2e_fail "$(basename "$one") differs between two builds: $(diff -rq "$E2E_TMP/one" "$E2E_TMP/other" | head -n 5)"
  }
done
e2e_note "a second build elsewhere, later, gives the same bytes"

# make uninstall after make deb: the first install goes, all of it and its
# own folders, the second stays, and a second uninstall finds nothing.
uninstall() { DESTDIR="$E2E_TMP/$1" "$source_dir/scripts/install-tree" uninstall "$build" /opt/prefix; }
uninstall one >"$E2E_TMP/uninstall.log" 2>&1 || e2e_fail "uninstall failed: $(cat "$E2E_TMP/uninstall.log")"
grep -qx "uninstall: removed ${installs[0]} files from $E2E_TMP/one/opt/prefix" "$E2E_TMP/uninstall.log" ||
  e2e_fail "uninstall did not say it removed the ${installs[0]} files: $(cat "$E2E_TMP/uninstall.log")"
left=$(cd "$E2E_TMP/one" && find . -type f -o -type l -o -type d -name quib)
[ -z "$left" ] || e2e_fail "uninstall left: $left"
[ "$(cd "$E2E_TMP/two" && find . -type f -o -type l | wc -l)" = "${installs[1]}" ] || e2e_fail "uninstall touched the other install"
! uninstall one >"$E2E_TMP/uninstall.log" 2>&1 || e2e_fail "a second uninstall claims to have removed something"
grep -q 'nothing was installed' "$E2E_TMP/uninstall.log" || e2e_fail "a second uninstall does not say why it failed"
uninstall two >/dev/null || e2e_fail "uninstall of the other install failed"
e2e_note "uninstall after the package build removes its own install's ${installs[0]} files and folders, nothing else"

dpkg-deb -x "$deb" "$E2E_TMP/unpacked"
e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_expect_program_runs "$E2E_TMP/unpacked/usr/bin/quib"
