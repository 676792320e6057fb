#!/usr/bin/env bash
# Installs into a temporary prefix as `cmake --install` does for a person, and checks the
# desktop entry and the software-centre metadata with the real validators.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
id=org.plimsms.codegenerator
for file in bin/plimsms bin/plimsms-code share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [[ -e $prefix/$file ]] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
    [[ -e $prefix/share/icons/hicolor/${size}x$size/apps/$id.png ]] || fail "no ${size}px icon"
done
for module in plimsms-sound.so plimsms-jpeg.so plimsms-wayland.so; do
    [[ -n $(find "$prefix" -name "$module") ]] || fail "not installed: $module"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo"
grep -q '^Exec=plimsms$' "$prefix/share/applications/$id.desktop" || fail "Exec line"
echo "ok: installed and validated"
