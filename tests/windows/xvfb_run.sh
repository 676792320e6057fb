#!/usr/bin/env bash
# Runs a Windows test program under wine with a display of its own: a private Xvfb and a wine
# prefix of its own, whose server ends with it.
#   xvfb_run.sh WINE... PROGRAM.EXE [ARGS...]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
export HOME=$work WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
at_stop+=("wineserver -k 2>/dev/null")
mkdir -p "$WINEPREFIX"
setarch -R wineboot --init >/dev/null 2>&1 || fail "wineboot failed"
"$@"
