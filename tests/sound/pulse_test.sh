#!/usr/bin/env bash
# Plays "Tada" through a real sound server: a private PulseAudio daemon with a null sink, whose
# monitor is recorded with parec. The recording must hold the clip: about twelve seconds of sound.
# Then the faults: a server that goes away in the middle of a clip, and one that is missing when
# the first clip is played and appears later. Last, the same with the driver the program picks
# itself: the press after a failed one is heard, and nothing is printed on the terminal.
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
start_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" \
        -L "module-null-sink sink_name=capture" \
        --log-target="file:$work/pulse.log" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 200); do
        kill -0 "$server" 2>/dev/null || fail "the PulseAudio daemon ended at its start"
        pactl info >/dev/null 2>&1 && break
        sleep 0.05
    done
    pactl info >/dev/null 2>&1 || fail "the PulseAudio daemon did not start"
}
stop_server() { kill "$server"; wait "$server" 2>/dev/null; server=; }
record() {
    parec -d capture.monitor --format=s16le --rate=11025 --channels=1 >"$work/$1.raw" &
    recorder=$!
}
stop_recording() { # name, then the audible seconds expected: at least, at most
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=
    read -r audible peak < <("$soundlevel" "$work/$1.raw" 11025)
    echo "$1: ${audible} s audible, peak ${peak} dBFS"
    awk -v a="$audible" -v lo="$2" -v hi="$3" 'BEGIN { exit !(a >= lo && a <= hi) }' ||
        fail "$1: expected ${2} to ${3} s of sound"
}
export SDL_AUDIODRIVER=pulseaudio

start_server
record tada
sleep 0.3
timeout 30 "$playclip" 3 || fail "playclip failed with $?"
sleep 0.5
stop_recording tada 8 13

# The server goes away one second into Tada: the player neither hangs nor crashes.
"$playclip" 3 &
player=$!
sleep 1
stop_server
timeout 20 tail --pid="$player" -f /dev/null || fail "the player hung when the server went away"
wait "$player" || fail "the player failed when the server went away"

# No server for the first clip; one appears, and the next clip is heard.
"$playclip" 12 sleep:2 3 &
player=$!
sleep 1
start_server
record later
timeout 30 tail --pid="$player" -f /dev/null || fail "the player hung"
wait "$player" || fail "the player failed"
stop_recording later 8 13

# The program's own choice of driver from here on, as on a desktop, with the server that runs.
unset SDL_AUDIODRIVER
quiet() { [[ ! -s $work/$1.err ]] || fail "$1: the player printed: $(head -n 3 "$work/$1.err")"; }
waitfor() { for _ in $(seq 400); do [[ -e $1 ]] && return; sleep 0.05; done; fail "no $1"; }

record desktop
timeout 30 "$playclip" 12 2>"$work/desktop.err" || fail "playclip failed with $?"
sleep 0.5
stop_recording desktop 1 3.5
quiet desktop

# The server goes away during Yippi, a press fails, the server comes back: the next press is heard
# at once, not seconds later.
"$playclip" 0 wait:"$work/down" 0 mark:"$work/failed" wait:"$work/up" 12 2>"$work/back.err" &
player=$!
sleep 1
stop_server
touch "$work/down"
waitfor "$work/failed"
start_server
record back
touch "$work/up"
timeout 30 tail --pid="$player" -f /dev/null || fail "the player hung"
wait "$player" || fail "the player failed"
stop_recording back 1 3.5
quiet back

# No server at the first press; it appears, and the next press is heard.
stop_server
"$playclip" 12 mark:"$work/failed2" wait:"$work/up2" 12 2>"$work/appears.err" &
player=$!
waitfor "$work/failed2"
start_server
record appears
touch "$work/up2"
timeout 30 tail --pid="$player" -f /dev/null || fail "the player hung"
wait "$player" || fail "the player failed"
stop_recording appears 1 3.5
quiet appears
