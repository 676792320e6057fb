#!/usr/bin/env bash
# Builds the Debian package, lists what it holds and what it depends on, and starts the program
# from the unpacked package.
set -u
cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no package made"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libsdl2-2.0-0 libjpeg62-turbo fonts-liberation2 libc6; do
    grep -q "$needed" <<<"$depends" || fail "no dependency on $needed"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "$contents" | sed 's/^/  /'
for file in ./usr/bin/plimsms ./usr/bin/plimsms-code ./usr/share/applications/org.plimsms.codegenerator.desktop; do
    grep -qx "$file" <<<"$contents" || fail "not in the package: $file"
done
for module in plimsms-sound.so plimsms-jpeg.so plimsms-wayland.so; do
    grep -q "/$module\$" <<<"$contents" || fail "not in the package: $module"
done

# The unpacked program starts and keeps running until it is stopped.
dpkg-deb -x "$deb" "$work/root"
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen timeout 2 "$work/root/usr/bin/plimsms" >"$work/run.log" 2>&1
status=$?
[[ $status -eq 124 ]] || { cat "$work/run.log"; fail "the packaged program ended with $status"; }
[[ ! -s $work/run.log ]] || fail "the packaged program printed: $(cat "$work/run.log")"
echo "ok: package built; its program starts"
