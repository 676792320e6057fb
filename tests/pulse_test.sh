#!/usr/bin/env bash
# Plays "Tada" through a real sound server: a private PulseAudio daemon with a null sink, whose
# monitor is recorded with parec. The recording must hold the clip: about twelve seconds of sound.
set -u
playclip=$1
soundlevel=$2
work=$(mktemp -d)
cleanup() {
    [[ -n ${recorder:-} ]] && kill "$recorder" 2>/dev/null
    [[ -n ${server:-} ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [[ -f $work/pulse.log ]] && tail -n 5 "$work/pulse.log"; exit 1; }

export HOME=$work XDG_RUNTIME_DIR=$work PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/native
unset DISPLAY
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" \
    -L "module-null-sink sink_name=capture" \
    --log-target="file:$work/pulse.log" >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || fail "the PulseAudio daemon did not start"

parec -d capture.monitor --format=s16le --rate=11025 --channels=1 >"$work/heard.raw" &
recorder=$!
sleep 0.3
SDL_AUDIODRIVER=pulseaudio timeout 30 "$playclip" 3 || fail "playclip failed with $?"
sleep 0.5
kill "$recorder"
wait "$recorder" 2>/dev/null
recorder=

read -r audible peak < <("$soundlevel" "$work/heard.raw" 11025)
echo "recorded: ${audible} s audible, peak ${peak} dBFS"
awk -v a="$audible" -v p="$peak" 'BEGIN { exit !(a >= 8 && a <= 13 && p > -6) }' ||
    fail "the recording does not hold Tada (11.96 s)"
