#!/usr/bin/env bash
# The program on Wayland, in a headless sway: its window has its title, application id and fixed
# size; closing it ends the program every time, whatever happened before, with keys typed on a
# keyboard that then went away; the copied code stays on the clipboard after the program ended,
# until another program takes the clipboard; closed without a copy, nothing stays behind.
#   wayland_window_test.sh PROGRAM MODULE_DIR [CLOSES]
# Prints how long the slowest close took, from the close to the end of the process.
set -u
closes=${3:-30}
source "$(dirname "$0")/../support/sway.sh" "$1" "$2"
now() { date +%s%N; }

start_program
window=$(as_nobody swaymsg -t get_tree | jq -c --argjson pid "$app" \
    '.. | objects | select(.pid == $pid) | {name, app_id, type, width: .geometry.width, height: .geometry.height}')
[[ $window == "{\"name\":\"$title\",\"app_id\":\"org.plimsms.codegenerator\",\"type\":\"floating_con\",\"width\":405,\"height\":145}" ]] ||
    fail "the window is $window, expected \"$title\", org.plimsms.codegenerator, floating at 405x145"

# Each round chooses another picture and sound, so each copy gives another code. Between the copy
# and the close the person moves on to the next control, plays the sound or opens the picture
# list, each time on a keyboard that goes away just before the close: that is when the toolkit's
# own end on Wayland would wait for ever, in one close of a few.
slowest=0
previous=
for round in $(seq "$closes"); do
    ((round == 1)) || start_program
    pictures=$((2 + round % 11)) sounds=$((2 + round % 19))
    downs() { for _ in $(seq "$1"); do echo -k Down; done; }
    # Picture, then Shift+Tab to the sound, then Tab past the picture, the code and Play to the
    # copy button.
    type_keys $(downs $pictures) -M shift -k Tab -m shift $(downs $sounds) \
        -k Tab -k Tab -k Tab -k Tab -k space
    # wtype returns once the keys are sent, not once the program has read them: a slow start (a
    # sanitizer build under load) copies a moment later.
    for _ in $(seq 100); do
        code=$(clipboard)
        [[ $code =~ ^\([0-9A-Za-z]{5}\)$ && $code != "$previous" ]] && break
        sleep 0.05
    done
    [[ $code =~ ^\([0-9A-Za-z]{5}\)$ && $code != "$previous" ]] ||
        fail "round $round: the copy gave \"$code\" after \"$previous\""
    case $((round % 3)) in
        0) type_keys -k Tab ;;
        1) type_keys -M shift -k Tab -m shift -k space ;; # Play
        2) type_keys -k Tab -k Tab -k F4 ;;               # the picture list open
    esac
    started=$(now)
    close_program
    took=$((($(now) - started) / 1000000))
    ((took > slowest)) && slowest=$took
    [[ $status -eq 0 ]] || fail "round $round: exit code $status"
    [[ $(clipboard) == "$code" ]] ||
        fail "round $round: the code is gone from the clipboard after the window closed"
    # The keeper of the round before ends when this round's copy takes the clipboard.
    for _ in $(seq 40); do [[ $(keepers | wc -l) -eq 1 ]] && break; sleep 0.05; done
    [[ $(keepers | wc -l) -eq 1 ]] || fail "round $round: $(keepers | wc -l) keepers"
    previous=$code
done

# Another program takes the clipboard: the keeper ends.
keeper=$(keepers)
echo other | as_nobody wl-copy 2>/dev/null
for _ in $(seq 100); do kill -0 "$keeper" 2>/dev/null || break; sleep 0.05; done
kill -0 "$keeper" 2>/dev/null && fail "the keeper stayed after another program took the clipboard"

# Closed without copying: the clipboard is another program's, and no keeper starts.
mine=$(keepers)
start_program
close_program
[[ $status -eq 0 ]] || fail "exit code $status"
[[ $(keepers) == "$mine" ]] || fail "a keeper started though nothing was copied"
[[ $(clipboard) == other ]] || fail "the other program's clipboard changed"
echo "ok: $closes closes after a copy ended the program, the slowest in $slowest ms; the code outlived it"
