#!/usr/bin/env bash
# With no clipboard manager, a code copied just before the window closes can still be pasted:
# a helper keeps serving it until another program takes the clipboard, then ends. Where the
# program did not own the clipboard at its end, nothing stays behind. A double-click on the code
# copies it and makes it the primary selection, exactly.
set -u
program=$1
closewindow=$2
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/session.sh"
# Only the keepers started here count: those with this test's private runtime folder in their
# environment. A keeper left by a person's own use of the program, or by another test run, is not
# ours to count.
own_keepers() { session_processes "$work" plimsms-clipboard; }
keepers() { own_keepers | wc -l; }
trap 'kill $(own_keepers) 2>/dev/null; cleanup' EXIT

# Choose "Heart" with the keyboard in the picture selector, then press the copy button.
start_program "$program"
xdotool mousemove 375 238 click 1 sleep 0.2 key Down Down Down Down Down Down
xdotool mousemove 489 300 click 1
sleep 0.3
[[ $(xclip -o -selection clipboard) == "(44008)" ]] || fail "the code was not copied"
close_program
[[ $status -eq 0 ]] || fail "exit code $status"
[[ $(xclip -o -selection clipboard 2>/dev/null) == "(44008)" ]] ||
    fail "the code is gone from the clipboard after the window closed"
[[ $(keepers) -eq 1 ]] || fail "expected one keeper, found $(keepers)"

# In the foreground, so that its process is known: it serves the clipboard until it loses it.
echo other | xclip -quiet -selection clipboard >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 40); do [[ $(keepers) -eq 0 ]] && break; sleep 0.05; done
[[ $(keepers) -eq 0 ]] || fail "the keeper stayed after another program took the clipboard"

# Closed without copying: the clipboard is another program's, and no keeper starts.
start_program "$program"
close_program
sleep 0.3
[[ $(keepers) -eq 0 ]] || fail "a keeper started though nothing was copied"
[[ $(xclip -o -selection clipboard) == other ]] || fail "the other program's clipboard changed"

# A double-click on the code selects all of it, so the code is both the PRIMARY selection (for a
# middle click) and the clipboard. Read into files, byte for byte: a command substitution would
# drop a stray NUL or newline.
start_program "$program"
xdotool windowfocus --sync "$window" key Down Down Down Down Down Down shift+Tab \
    Down Down Down Down Down
xdotool mousemove 412 301 click --repeat 2 --delay 80 1
printf '(4404C)' >"$work/expected"
for selection in primary clipboard; do
    for _ in $(seq 40); do
        xclip -o -selection "$selection" >"$work/$selection" 2>/dev/null
        cmp -s "$work/expected" "$work/$selection" && break
        sleep 0.05
    done
    cmp -s "$work/expected" "$work/$selection" ||
        fail "the $selection selection after a double-click holds $(od -An -c "$work/$selection")"
done
close_program
[[ $status -eq 0 ]] || fail "exit code $status after a double-click"
echo "ok: the copied code outlived the window; the keeper ended when the clipboard changed hands;" \
    "a double-click made the code the primary selection and the clipboard"
