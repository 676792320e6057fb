#!/usr/bin/env bash
# The program in a real X session: its window opens at its designed place and size, cannot be
# resized or maximised, and closing it ends the program with exit code 0.
set -u
program=$1
closewindow=$2
work=$(mktemp -d)
cleanup() {
    [[ -n ${app:-} ]] && kill "$app" 2>/dev/null
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/displayfd ]] && break; sleep 0.05; done
[[ -s $work/displayfd ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/displayfd")
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" >"$work/out" 2>&1 &
app=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Plim-Sms codegenerator$' | head -n 1)
[[ -n $window ]] || fail "no window titled \"Plim-Sms codegenerator\""

info=$(xwininfo -id "$window")
geometry() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[[ $(geometry Width) == 405 && $(geometry Height) == 145 ]] ||
    fail "client area $(geometry Width)x$(geometry Height), expected 405x145"
[[ $(geometry 'Absolute upper-left X') == 275 && $(geometry 'Absolute upper-left Y') == 215 ]] ||
    fail "window at $(geometry 'Absolute upper-left X'),$(geometry 'Absolute upper-left Y'), expected 275,215"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 405 by 145' <<<"$hints" && grep -q 'maximum size: 405 by 145' <<<"$hints" ||
    fail "the window may be resized: $hints"
# Motif hints: neither the maximise function (0x10) nor the maximise button (0x40).
motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
IFS=', ' read -r _ _ _ functions decorations _ <<<"$motif"
(( (functions & 0x10) == 0 && (decorations & 0x40) == 0 )) ||
    fail "the window can be maximised: $motif"

"$closewindow" "$window"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed"
wait "$app"
status=$?
app=
[[ $status -eq 0 ]] || fail "exit code $status"
[[ ! -s $work/out ]] || fail "the program printed: $(cat "$work/out")"
echo "ok: window 405x145 at 275,215, fixed size, closed with exit code 0"
