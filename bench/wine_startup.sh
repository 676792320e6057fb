#!/usr/bin/env bash
# Start-up to the first painted window and peak memory of the Windows program under wine, against
# a bare Win32 window of the same size (and the same with one caption, and with the program's kinds
# of control made the plain way), alternated, in a private Xvfb and wine prefix:
#   bench/wine_startup.sh [BUILD_DIR] [RUNS]     (default build-win64, 15 runs each)
# Figures, not verdicts: medians of each.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
dir=${1:-build-win64}
runs=${2:-15}
cmake --build "$dir" --target startup_program startup_bare startup_bare_text startup_bare_controls >/dev/null
source tests/support/xvfb.sh
export HOME=$work WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
at_stop+=("wineserver -k 2>/dev/null")
mkdir -p "$WINEPREFIX"
# A server that stays, so that no run pays for starting it.
wineserver -p
setarch -R wineboot --init >/dev/null 2>&1
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for _ in $(seq "$runs"); do
    for probe in bare bare_text bare_controls program; do
        start=$(date +%s%N)
        read -r painted peak < <(setarch -R wine "$dir/bench/win32/startup_$probe.exe" 2>/dev/null |
            tr -d '\r')
        echo "$(((painted - start) / 1000)) $peak" >>"$work/$probe"
    done
done
echo "== under wine ($(wine --version)), $runs runs each, alternated"
for probe in bare bare_text bare_controls program; do
    echo "$probe: start-up to first paint $(cut -d' ' -f1 "$work/$probe" | median) us," \
        "peak memory $(cut -d' ' -f2 "$work/$probe" | median) KiB"
done
for what in 1:start-up 2:memory; do
    column=${what%%:*}
    program=$(cut -d' ' -f"$column" "$work/program" | median)
    for probe in bare bare_text bare_controls; do
        bare=$(cut -d' ' -f"$column" "$work/$probe" | median)
        echo "${what#*:}: program / $probe = $(awk -v p="$program" -v b="$bare" \
            'BEGIN { printf "%.2f", p / b }')"
    done
done
for exe in "$dir"/app/plimsms.exe "$dir"/dist/bin/plimsms.exe; do
    [[ -f $exe ]] && echo "$exe: $(stat -c %s "$exe") bytes"
done
