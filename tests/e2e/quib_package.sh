#!/usr/bin/env bash
# The Debian package that `make deb` makes: CPack's DEB generator puts the
# installed files under /usr, the version is the program's own, and the
# dependencies name the shared libraries' packages (found by
# dpkg-shlibdeps, the SDL module's included) and the Japanese font. The
# packaged program, unpacked, shows its dialog and draws as the saver.
set -euo pipefail
build=${1:?usage: quib_package.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

# Uncompressed: the test build's programs are large, and xz would take most of the time.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$E2E_TMP/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=none >"$E2E_TMP/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -n 5 "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/package/quib_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || e2e_fail "cpack made no quib_*.deb"

version=$("$build/quib" --version)
[ "quib $(dpkg-deb -f "$deb" Version)" = "$version" ] || e2e_fail "the package's version is not that of '$version'"
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-ipafont-gothic libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6; do
  grep -q "\b$package\b" <<<"$depends" || e2e_fail "the package does not depend on $package: $depends"
done
e2e_note "$(basename "$deb") depends on: $depends"

dpkg-deb -c "$deb" | awk '{ if ($7 == "->") print $6, $7, $8; else print $6 }' >"$E2E_TMP/contents"
for file in ./usr/bin/quib ./usr/lib/quib/quib-sdl.so ./usr/share/xscreensaver/config/quib.xml ./usr/share/man/man6/quib.6 \
  ./usr/share/applications/quib.desktop ./usr/share/icons/hicolor/256x256/apps/quib.png ./usr/share/doc/quib/copyright; do
  grep -q "^$file\$" "$E2E_TMP/contents" || e2e_fail "the package lacks $file"
done
grep -qx './usr/libexec/xscreensaver/quib -> ../../bin/quib' "$E2E_TMP/contents" ||
  e2e_fail "the package's hack is not a link to the program"
e2e_note "the package holds the program, its hack link and its files under /usr"

dpkg-deb -x "$deb" "$E2E_TMP/unpacked"
e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
e2e_expect_program_runs "$E2E_TMP/unpacked/usr/bin/quib"
