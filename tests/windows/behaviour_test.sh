#!/usr/bin/env bash
# The Windows program under wine, the clipboard read from outside as another program reads it:
# after each way to copy, the X clipboard's bytes, read by xclip into a file, are exactly the
# code. Runs inside xvfb_run.sh, which gives it a display and a wine prefix of its own:
#   xvfb_run.sh behaviour_test.sh PLIMSMS.EXE
set -u
exe=$1
work=$(mktemp -d)
app=""
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $(basename "$exe"): $*"; exit 1; }

setarch -R wine "$exe" >"$work/out" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Plim-Sms codegenerator$' | head -n 1)
[[ -n $window ]] || fail "no window titled \"Plim-Sms codegenerator\""
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.5
keys() { for key in "$@"; do xdotool key "$key"; sleep 0.1; done; }
# Waits up to 5 s for the clipboard to hold exactly the bytes of TEXT; what it held last is in
# $work/held. Never through command substitution, which would drop NUL bytes.
holds() {
    printf '%s' "$1" >"$work/want"
    for _ in $(seq 50); do
        timeout 5 xclip -o -selection clipboard >"$work/held" 2>/dev/null
        cmp -s "$work/held" "$work/want" && return 0
        sleep 0.1
    done
    return 1
}
shown() { od -An -c "$work/held" | tr -s ' \n' ' '; }
reset() {
    printf 'none' | xclip -selection clipboard 2>/dev/null # it serves the text until replaced
    holds none || fail "xclip's text did not reach the clipboard"
}

# Heart, then Tada.
keys Down Down Down Down Down Down shift+Tab Down Down Down Down Down
reset
xdotool mousemove $((X + 214)) $((Y + 85)) click 1 # the copy button
holds "(4404C)" || fail "the copy button: the clipboard holds$(shown)"
echo "copy button: the clipboard holds exactly (4404C)"
reset
xdotool mousemove $((X + 137)) $((Y + 86)) click --repeat 2 --delay 80 1 # the code
holds "(4404C)" || fail "a double-click on the code: the clipboard holds$(shown)"
echo "double-click on the code: the clipboard holds exactly (4404C)"

keys alt+F4
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end on Alt+F4"
wait "$app" || fail "the program ended with status $?"
app=""
[[ ! -s $work/out ]] || fail "the program printed: $(cat "$work/out")"
