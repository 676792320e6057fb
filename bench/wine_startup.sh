#!/usr/bin/env bash
# Start-up to the first painted window and peak memory of the Windows program under wine, against
# a bare Win32 window of the same size (and the same with one caption, and with the program's kinds
# of control made the plain way), alternated, in a private Xvfb and wine prefix:
#   bench/wine_startup.sh [BUILD_DIR] [RUNS]     (default build-win64, 31 runs each)
# Figures, not verdicts: each probe's median and interquartile range, and the program's ratio to
# each bare window taken within every round, whose median and quartiles show how far the figure
# can be trusted; the same for the time from main() to the first paint, without wine's own start,
# which is the same for all and the noisiest part. A first round, which warms the caches, is not counted; each round starts with a
# different probe, so that none always follows the same one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
dir=${1:-build-win64}
runs=${2:-31}
cmake --build "$dir" --target startup_program startup_bare startup_bare_text startup_bare_controls >/dev/null
source tests/support/xvfb.sh
export HOME=$work WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
at_stop+=("wineserver -k 2>/dev/null")
mkdir -p "$WINEPREFIX"
# A server that stays, so that no run pays for starting it.
wineserver -p
setarch -R wineboot --init >/dev/null 2>&1
# The value at fraction q of the sorted column (nearest rank).
quantile() { sort -n | awk -v q="$1" '{ v[NR] = $1 } END { i = int(q * (NR - 1) + 1.5); print v[i] }'; }
# A column's median, its interquartile range, and the range that holds the true median with 95 %
# confidence whatever the distribution (the order statistics n/2 -+ 0.98 sqrt(n)): two figures
# whose ranges do not overlap differ by more than the noise.
spread() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        k = int(NR / 2 - 0.98 * sqrt(NR)); if (k < 1) k = 1
        printf "median %s, IQR %s-%s, 95%% CI of the median %s-%s", v[int((NR + 1) / 2)],
            v[int(0.25 * (NR - 1) + 1.5)], v[int(0.75 * (NR - 1) + 1.5)], v[k], v[NR + 1 - k] }'
}
probes=(bare bare_text bare_controls program)
for round in $(seq 0 "$runs"); do
    for i in "${!probes[@]}"; do
        probe=${probes[$(((i + round) % ${#probes[@]}))]}
        start=$(date +%s%N)
        read -r painted peak began < <(setarch -R wine "$dir/bench/win32/startup_$probe.exe" \
            2>/dev/null | tr -d '\r')
        if ((round > 0)); then
            echo "$(((painted - start) / 1000)) $peak $(((painted - began) / 1000))" >>"$work/$probe"
        fi
    done
done
for probe in "${probes[@]}"; do
    cut -d' ' -f1 "$work/$probe" >"$work/$probe.time"
    cut -d' ' -f2 "$work/$probe" >"$work/$probe.memory"
    cut -d' ' -f3 "$work/$probe" >"$work/$probe.inside"
done
echo "== under wine ($(wine --version)), $runs runs each, alternated, after one uncounted round"
for probe in "${probes[@]}"; do
    echo "$probe: start-up to first paint $(spread "$work/$probe.time") us;" \
        "main() to first paint $(spread "$work/$probe.inside") us;" \
        "peak memory $(spread "$work/$probe.memory") KiB"
done
for what in time:start-up "inside:main() to first paint" memory:memory; do
    for probe in bare bare_text bare_controls; do
        paste "$work/program.${what%%:*}" "$work/$probe.${what%%:*}" |
            awk '{ printf "%.4f\n", $1 / $2 }' >"$work/ratio"
        echo "${what#*:}: program / $probe = $(awk -v p="$(quantile 0.5 <"$work/program.${what%%:*}")" \
            -v b="$(quantile 0.5 <"$work/$probe.${what%%:*}")" 'BEGIN { printf "%.2f", p / b }')" \
            "(of the medians); per round: $(spread "$work/ratio")"
    done
done
for exe in "$dir"/app/plimsms.exe "$dir"/dist/bin/plimsms.exe; do
    if [[ -f $exe ]]; then
        echo "$exe: $(stat -c %s "$exe") bytes"
    fi
done
