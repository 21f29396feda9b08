#!/usr/bin/env bash
# check_package.sh BUILD_DIR "ICON_SIZES": installs the build into a scratch prefix and
# validates the desktop files and the manual page, compiles the Windows
# resources with MinGW's resource compiler, builds the .deb, has lintian
# judge it and unpacks it into a scratch root.
set -euo pipefail
build=$(cd "$1" && pwd)
read -r -a icon_sizes <<<"${2//;/ }"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
app_id=org.numcage.Numcage
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Files a package of the game must hold, relative to its prefix.
expected_files() {
  echo games/numcage
  echo share/man/man6/numcage.6.gz
  echo share/doc/numcage/copyright
  echo share/doc/numcage/changelog.gz
  echo share/applications/$app_id.desktop
  echo share/metainfo/$app_id.metainfo.xml
  for size in "${icon_sizes[@]}"; do echo share/icons/hicolor/${size}x${size}/apps/$app_id.png; done
}

echo "== cmake --install"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
while read -r f; do [ -f "$scratch/usr/$f" ] || fail "install lacks $f"; done < <(expected_files)

echo "== desktop-file-validate"
# It may exit 0 on some problems: any output at all is a failure.
out=$(desktop-file-validate "$scratch/usr/share/applications/$app_id.desktop" 2>&1) || fail "desktop-file-validate exited non-zero"
[ -z "$out" ] || fail "desktop-file-validate: $out"

echo "== appstreamcli validate --no-net"
out=$(appstreamcli validate --no-net "$scratch/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) || fail "appstreamcli exited non-zero"
echo "$out"
if grep -qE '^[[:space:]]*[EW]: |error|warning' <<<"$out"; then fail "appstreamcli reported errors or warnings"; fi

echo "== manual page"
zcat "$scratch/usr/share/man/man6/numcage.6.gz" >"$scratch/numcage.6"
bash "$(dirname "$0")/../../app/debian/check_manual.sh" groff "$scratch/numcage.6" || fail "groff warns about the manual page"

echo "== Windows resources (MinGW windres)"
windres=(x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
"${windres[@]}" "$build/app/numcage.rc" -O coff -o "$scratch/numcage-res.o" || fail "windres could not compile numcage.rc"
listing=$("${windres[@]}" "$build/app/numcage.rc" -O rc 2>/dev/null || true)
grep -q '^"MAINICON" 14' <<<"$listing" || fail "no group icon MAINICON in the compiled resources"
grep -qE '^1 24 ' <<<"$listing" || fail "no application manifest (RT_MANIFEST 1) in the compiled resources"

echo "== .deb"
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null) || fail "cpack failed"
deb=$(find "$scratch/deb" -maxdepth 1 -name '*.deb' | head -n 1)
if [ -z "$deb" ]; then
  fail "cpack made no .deb"
else
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section is not games"
  [ "$(dpkg-deb -f "$deb" Package)" = numcage ] || fail "package name is not numcage"
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "$lib" <<<"$depends" || fail "package does not depend on $lib: Depends: $depends"
  done
  echo "== lintian"
  # Every error, warning, informational or pedantic tag fails; a tag that is
  # meant to stay needs an override with its reason.
  tags=$(lintian --info --pedantic "$deb" 2>/dev/null) || fail "lintian exited non-zero"
  [ -z "$tags" ] || fail "lintian: $tags"
  dpkg -x "$deb" "$scratch/root"
  file "$scratch/root/usr/games/numcage" | grep -q ', stripped' || fail "the packaged program is not stripped"
  while read -r f; do [ -f "$scratch/root/usr/$f" ] || fail "package lacks /usr/$f"; done < <(expected_files)
  # The unpacked game starts and keeps running until it is stopped.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/games/numcage" 2>/dev/null || status=$?
  [ "$status" -eq 124 ] || fail "the packaged game did not keep running (status $status)"
fi
file "$build/app/numcage" | grep -q 'not stripped' || fail "the build tree's program lost its symbols"

if [ "$failures" -ne 0 ]; then
  echo "$failures packaging checks failed" >&2
  exit 1
fi
echo "all packaging checks passed"
