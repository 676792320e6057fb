#!/usr/bin/env bash
# The program in a real X session: its window opens at its designed place and size, cannot be
# resized or maximised, and closing it ends the program with exit code 0. It takes no
# arguments: the toolkit's own options leave the window as it was.
set -u
program=$1
closewindow=$2
windowshot=$3
source "$(dirname "$0")/../support/xvfb.sh"

# What the window shows once it has been drawn: the same for half a second.
settled_shot() {
    local previous= shown same=0
    for _ in $(seq 100); do
        sleep 0.1
        shown=$("$windowshot" "$window") || fail "cannot read the window"
        if [[ $shown == "$previous" ]]; then
            ((++same >= 5)) && break
        else
            same=0
        fi
        previous=$shown
    done
    echo "$shown"
}

start_program "$program"
plain=$(settled_shot)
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
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ $icons == *'Icon (32 x 32)'*'Icon (16 x 16)'* ]] || fail "window icons: $icons"

close_program
[[ $status -eq 0 ]] || fail "exit code $status"

echo '* { background: red; font-size: 30px; }' >"$work/red.qss"
start_program "$program" -reverse -style Windows -stylesheet "$work/red.qss" \
    -qwindowtitle Other -qwindowgeometry 200x100+10+10 -name other -geometry 200x100 -fn Serif
info=$(xwininfo -id "$window")
[[ $(geometry Width)x$(geometry Height)+$(geometry 'Absolute upper-left X')+$(geometry 'Absolute upper-left Y') == 405x145+275+215 ]] ||
    fail "the arguments moved or resized the window"
[[ $(settled_shot) == "$plain" ]] || fail "the arguments changed the window's look"
close_program
[[ $status -eq 0 ]] || fail "exit code $status with arguments"
echo "ok: window 405x145 at 275,215, fixed size, with its icon, closed with exit code 0; arguments ignored"
