#!/usr/bin/env bash
# The player's latency as heard on a PulseAudio server: from Play to sound, and from a stop (a
# click on the window's background) to silence, each the median of TRIES tries, taken from the
# monitor of a null sink on a private server (bench/soundmeter.cpp). First the Linux player, then
# the Windows one under wine, through wine's PulseAudio driver, in a private prefix:
#   bench/sound_latency.sh [TRIES] [BUILD_DIR] [WINDOWS_BUILD_DIR]
# (default 25 tries, build, build-win64; the wine figures are left out without the Windows build).
# Figures, not verdicts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tries=${1:-25}
dir=${2:-build}
windows=${3:-build-win64}
clip=$PWD/assets/clips/03-tada.wav # twelve seconds
# Where the clip turns loud (above -50 dBFS, as the meter hears it): its fade-in is not latency.
onset=$(sox "$clip" -t dat - | awk 'NR > 2 && at == "" && ($2 > 100 / 32768 || $2 < -100 / 32768) {
    at = $1 * 1000 } END { printf "%.2f\n", at }')
cmake --build "$dir" --target soundprobe soundmeter plimsms_sound >/dev/null
[[ -d $windows ]] && cmake --build "$windows" --target soundprobe >/dev/null
work=$(mktemp -d)
server=
cleanup() {
    [[ -d $work/prefix ]] && WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/native
unset DISPLAY SDL_AUDIODRIVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" \
    -L "module-null-sink sink_name=capture" -L "module-always-sink" \
    --log-target="file:$work/pulse.log" >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl set-default-sink capture

echo "== sound on a private PulseAudio server ($(pulseaudio --version)), $tries tries each"
echo "(goal: both under 30 ms; with a device buffer of 256 frames, 23 ms, the Linux player took" \
    "28.5 ms from Play and 27.1 ms from a stop, the Windows one under wine 12.3 and 1.6 ms)"
echo "-- Linux player (SDL $(pkg-config --modversion sdl2))"
"$dir/bench/soundmeter" capture "$tries" "$onset" "$dir/bench/soundprobe" "$clip"
probe=$windows/bench/win32/soundprobe.exe
if [[ -f $probe ]]; then
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wineboot --init >/dev/null 2>&1
    echo "-- Windows player under wine ($(wine --version), its PulseAudio driver)"
    "$dir/bench/soundmeter" capture "$tries" "$onset" wine "$probe" "$(winepath -w "$clip" 2>/dev/null)"
fi
