#!/usr/bin/env bash
# Runs a Windows test program under wine with a display of its own: a private Xvfb and a wine
# prefix of its own, whose server ends with it.
#   xvfb_run.sh WINE... PROGRAM.EXE [ARGS...]
set -u
work=$(mktemp -d)
xvfb=""
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [[ -s $work/displayfd ]] && break; sleep 0.05; done
[[ -s $work/displayfd ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/displayfd")
export HOME=$work WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
setarch -R wineboot --init >/dev/null 2>&1 || { echo "FAIL: wineboot failed"; exit 1; }
"$@"
