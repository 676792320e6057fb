#!/usr/bin/env bash
# The author link shows the hand pointer, and keeps it after an open that failed, as the X
# server shows it over the label; the code field shows its own pointer.
set -u
program=$1
closewindow=$2
pointerimage=$3
source "$(dirname "$0")/../support/xvfb.sh"

# A desktop that cannot open mail links: the opener notes its call and exits with status 3.
mkdir "$work/bin"
printf '#!/bin/sh\ntouch "%s/opened"\nexit 3\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
PATH=$work/bin:$PATH start_program "$program"

# Moves the pointer to a point of the window and prints the pointer shown there once it has
# changed from the one given (or after three seconds if it does not).
pointer_at() {
    xdotool mousemove --window "$window" "$1" "$2"
    local shown
    for _ in $(seq 60); do
        sleep 0.05
        shown=$("$pointerimage") || fail "cannot read the pointer"
        [[ $shown != "$3" ]] && break
    done
    echo "$shown"
}
xdotool mousemove --window "$window" 300 2
sleep 0.5
background=$("$pointerimage") || fail "cannot read the pointer"
link=(127 118) # the middle of "Program by K.Morvaan"
hand=$(pointer_at "${link[@]}" "$background")
field=$(pointer_at 130 85 "$hand")
[[ $hand != "$background" && $hand != "$field" && $field != "$background" ]] ||
    fail "the pointer does not change over the link and the field: $background / $hand / $field"

xdotool mousemove --window "$window" "${link[@]}" click 1
for _ in $(seq 100); do [[ -e $work/opened ]] && break; sleep 0.05; done
[[ -e $work/opened ]] || fail "the link did not ask the desktop to open it"
sleep 0.5 # the opener's answer
[[ $(pointer_at 300 2 "$hand") == "$background" ]] || fail "the pointer over the background changed"
after=$(pointer_at "${link[@]}" "$background")
[[ $after == "$hand" ]] || fail "after the failed open the link shows $after, not the hand $hand"

close_program
[[ $status -eq 0 ]] || fail "exit code $status"
echo "ok: the link shows the hand pointer before and after a failed open"
