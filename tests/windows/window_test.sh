#!/usr/bin/env bash
# The Windows program under wine in a private Xvfb, driven from outside as a person would:
#   window_test.sh PLIMSMS.EXE HEART.JPG WINDOW_NAMES.EXE STRETCHED.EXE
# Title and client area; "Heart" then "Tada" by the arrow keys and the copy button give "(4404C)"
# on the clipboard; the preview is the heart stretched without smoothing; Play is heard on a
# private PulseAudio null sink and a click on the background stops it; the author link reaches
# the desktop's mail handler, and turns off when the shell cannot open it. At 144 and 192 DPI
# (the prefix's display scale) the window draws itself at that scale: its client area, its text
# in a font of that size, the preview the heart stretched to its bounds at that scale.
# The names the system's screen readers get for the copy button, the author link and the preview,
# read from another program as a reader reads them.
# Prints what the clipboard holds after the program has ended, which depends on wine.
set -u
exe=$1 heart=$2 names=$3 stretched=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() { echo "FAIL: $(basename "$exe"): $*"; exit 1; }
# Large enough for the window at 192 DPI wherever the system places it.
xvfb_screen=1600x1200x24
source "$here/../support/xvfb.sh"
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/native
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" \
    -L "module-null-sink sink_name=capture" --log-target="file:$work/pulse.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || fail "the PulseAudio daemon did not start"

# The desktop's mail handler, as wine's browser bridge reaches it for mailto: links (its first
# choice is xdg-email): one that notes what it got. Wine does not hand its own PATH on to it, so
# the bridge is told where it is.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-email"
chmod +x "$work/bin/xdg-email"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
at_stop+=("wineserver -k 2>/dev/null")
mkdir -p "$WINEPREFIX"
# Without address randomization: a heap placed at random over the pages wine needs can end a
# run before the program starts.
setarch -R wineboot --init >/dev/null 2>&1 || fail "wineboot failed"
setarch -R wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d "$work/bin/xdg-email" /f \
    >/dev/null 2>&1 || fail "cannot name the mail handler"

start() {
    setarch -R wine "$exe" >"$work/out" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Plim-Sms codegenerator$' |
        head -n 1)
    [[ -n $window ]] || fail "no window titled \"Plim-Sms codegenerator\""
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.5
}
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
keys() { for key in "$@"; do xdotool key "$key"; sleep 0.1; done; }
# Waits up to 5 s for the clipboard to hold TEXT; what it holds is left in $copied.
clipboard_holds() {
    for _ in $(seq 50); do
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
        [[ $copied == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}
record() {
    parec --latency-msec=20 -d capture.monitor --format=s16le --rate=11025 --channels=1 >"$work/$1.raw" &
    recorder=$!
    pids+=("$recorder")
}

# A child window of that class, window text and accessible name (the same text) must be there.
named() {
    setarch -R wine "$names" 2>/dev/null | tr -d '\r' >"$work/names"
    grep -qxF "$1	$2	$2" "$work/names" ||
        fail "no $1 named \"$2\" for readers; they get: $(tr '\t\n' ':;' <"$work/names")"
}

# The manifest the system reads, the executable's one resource of type 24: wine draws a window
# that declares no DPI awareness at the display's scale all the same, Windows stretches it.
windres=$(command -v x86_64-w64-mingw32-windres || command -v i686-w64-mingw32-windres) ||
    fail "no windres to read the executable's resources"
"$windres" -J coff -i "$exe" -O rc >"$work/resources.rc" 2>/dev/null ||
    fail "windres cannot read the executable's resources"
[[ $(grep -c '^[0-9]* 24 /\* RT_MANIFEST \*/' "$work/resources.rc") == 1 ]] ||
    fail "the executable holds no manifest, or more than one"
for declared in '>PerMonitorV2' '>true/pm<' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
    '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}'; do
    grep -qF -- "$declared" "$work/resources.rc" || fail "the manifest does not declare $declared"
done
echo "manifest: per-monitor (v2) DPI awareness, Windows 7 to 11"

start
[[ $WIDTH == 405 && $HEIGHT == 145 ]] || fail "client area ${WIDTH}x${HEIGHT}, not 405x145"
echo "window: \"Plim-Sms codegenerator\", client area ${WIDTH}x${HEIGHT}"
named Button Copy
named Static "Program by K.Morvaan"
named Static "No picture selected"
echo "names for readers: Copy, Program by K.Morvaan, No picture selected"

# The copy button's hint under the pointer, and gone once the pointer has left; the tooltip is
# made only when the pointer first comes over the window. Seen as the pixels that change below
# the button.
below() {
    import -window root "$work/root.png"
    convert "$work/root.png" -crop 160x40+$((X + 205))+$((Y + 92)) +repage "$work/$1.png"
}
changed() { compare -metric AE "$work/unhinted.png" "$work/$1.png" null: 2>&1 || true; }
below unhinted
xdotool mousemove $((X + 210)) $((Y + 80))
sleep 0.2
xdotool mousemove $((X + 214)) $((Y + 85))
for _ in $(seq 40); do
    sleep 0.2
    below hinted
    (($(changed hinted) > 500)) && break
done
(($(changed hinted) > 500)) || fail "no hint under the pointer over the copy button"
xdotool mousemove $((X + 120)) $((Y + 60))
for _ in $(seq 40); do
    sleep 0.2
    below left
    (($(changed left) == 0)) && break
done
(($(changed left) == 0)) || fail "the copy button's hint stayed after the pointer left"
echo "hint: shown over the copy button, gone after"

# Picture: from no selection Down six times reaches entry 5; then the sound selector, entry 4.
keys Down Down Down Down Down Down shift+Tab Down Down Down Down Down
click 214 85 # the copy button
clipboard_holds "(4404C)" || fail "the clipboard holds \"$copied\", not (4404C)"
echo "Heart, Tada, copy: (4404C) on the clipboard"
named Static Heart
grep -qF "No picture selected" "$work/names" && fail "the preview is still \"No picture selected\""
echo "names for readers: the preview is Heart"
# The click left the focus on the copy button: Return presses it again.
printf 'none' | xclip -selection clipboard
# xclip's claim on the clipboard reaches the server only once its background half runs: wait
# for it, or the claim could land after the program's copy and replace it.
clipboard_holds none || fail "xclip's text did not reach the clipboard"
keys Return
clipboard_holds "(4404C)" || fail "Return on the copy button: the clipboard holds \"$copied\""
echo "Return on the focused copy button: (4404C) on the clipboard"

# The pointer rests on the copy button, whose hint would come up over the preview: off the window
# with it, and the hint goes.
xdotool mousemove 0 0
sleep 0.5
import -window "$window" "$work/window.png"
convert "$work/window.png" -crop 151x135+249+5 rgb:"$work/shown.rgb"
convert "$heart" rgb:"$work/heart.rgb"
size=$(identify -format '%w %h' "$heart")
setarch -R wine "$stretched" "Z:$work/heart.rgb" $size 151 135 "Z:$work/expected.rgb" ||
    fail "the stretched tool did not write the heart at 151x135"
python3 "$here/preview.py" "$work/shown.rgb" "$work/expected.rgb" 151 135 ||
    fail "the preview is not the heart stretched nearest-neighbour"
# The ink of the caption "Picture:" (its label at 6,16 36x13 in the layout), as WIDTH HEIGHT, in
# a screenshot of the client area at a display scale.
scaled() { echo $((($1 * $2 + 48) / 96)); }
caption_ink() {
    local l t r b
    l=$(scaled 6 "$2") t=$(scaled 16 "$2") r=$(scaled 42 "$2") b=$(scaled 29 "$2")
    convert "$1" -crop $((r - l))x$((b - t))+$l+$t +repage -colorspace gray -threshold 50% \
        -trim -format '%w %h' info:
}
read -r ink_width ink_height < <(caption_ink "$work/window.png" 96)
# The credit "Pictures made by Varrow" (at 68,127, 117 wide in the layout, measured in the
# designer's font) drawn whole: its ink does not stop at the layout's box, cut there.
read -r credit_width credit_left < <(convert "$work/window.png" -crop 180x15+68+127 +repage \
    -colorspace gray -threshold 50% -trim -format '%w %X' info:)
credit_right=$((68 + credit_left + credit_width))
((credit_right != 68 + 117)) || fail "the credit is cut at its layout box's edge, x $credit_right"
echo "credit: drawn whole, its ink ends at x $credit_right"

# The system's player takes its time over the first sound under wine (its drivers load then), so
# Play is given four seconds before the click; after the click, nothing more may be heard.
record tada
sleep 0.3
click 219 47 # Play
sleep 4
click 120 60 # the bare background
sleep 1.5
kill "$recorder"
wait "$recorder" 2>/dev/null
seconds=$(python3 "$here/level.py" "$work/tada.raw" 11025)
after=$(python3 "$here/level.py" "$work/tada.raw" 11025 "$(python3 -c "print($(stat -c %s "$work/tada.raw") / 22050 - 1.2)")")
awk -v s="$seconds" -v a="$after" 'BEGIN { exit !(s >= 1 && a == 0) }' ||
    fail "Play then a click on the background: ${seconds} s heard, ${after} s after the click"
echo "Play: Tada heard for ${seconds} s, silent after the click on the background"

click 120 118 # the author link
for _ in $(seq 100); do [[ -s $work/opened ]] && break; sleep 0.1; done
opened=$(cat "$work/opened" 2>/dev/null)
[[ $opened == mailto:*@* ]] || fail "the link reached the mail handler as \"$opened\""
echo "link: the desktop's mail handler got $opened"

keys alt+F4
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end on Alt+F4"
wait "$app" || fail "the program ended with status $?"
[[ ! -s $work/out ]] || fail "the program printed: $(cat "$work/out")"
sleep 1
after=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
echo "clipboard after the program ended: \"$after\""

# No handler for mailto: the shell fails, the link turns off, and a click on it is a click on
# the background, which stops the sound.
setarch -R wine reg delete 'HKCR\mailto' /f >/dev/null 2>&1
start
keys shift+Tab Down Down Down Down Down
record off
click 219 47
sleep 4
click 120 118
sleep 0.3
click 120 118
sleep 1.5
kill "$recorder"
wait "$recorder" 2>/dev/null
after=$(python3 "$here/level.py" "$work/off.raw" 11025 "$(python3 -c "print($(stat -c %s "$work/off.raw") / 22050 - 1.2)")")
[[ $after == 0.00 ]] ||
    fail "after a failed open, a click on the link did not stop the sound (${after} s more)"
echo "link without a handler: turned off, the next click reaches the background"
# The code field's caret blinks at the program's own rate, 530 ms on and off, not the system's
# 500 ms: the mean time between changes of the field's pixels over ten seconds (what a screenshot
# costs spreads the single times, not their mean).
click 137 86 # the code field
sleep 1
blink=$(python3 - "$X" "$Y" <<'EOF'
import hashlib, subprocess, sys, time
x, y = int(sys.argv[1]), int(sys.argv[2])
last, changes = None, []
end = time.monotonic() + 10.5
while time.monotonic() < end:
    shot = subprocess.run(["import", "-window", "root", "-crop", f"100x29+{x + 87}+{y + 72}",
                           "rgb:-"], capture_output=True).stdout
    now = time.monotonic()
    digest = hashlib.md5(shot).digest()
    if last is not None and digest != last:
        changes.append(now)
    last = digest
if len(changes) < 8:
    sys.exit("the caret did not blink")
print(round((changes[-1] - changes[0]) * 1000 / (len(changes) - 1)))
EOF
) || fail "the code field's caret: $blink"
((blink >= 515 && blink <= 545)) || fail "the code field's caret blinks every $blink ms, not 530"
echo "caret: blinks every $blink ms"
keys alt+F4
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end on Alt+F4"

# The display at 144 and 192 DPI. The preview's bounds, 248,4 153x137 in the layout, each edge
# scaled, and its picture inside a frame of one pixel.
for dpi in 144 192; do
    setarch -R wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1 || fail "cannot set the display to $dpi DPI"
    start
    want_width=$(scaled 405 "$dpi") want_height=$(scaled 145 "$dpi")
    ((WIDTH - want_width <= 1 && want_width - WIDTH <= 1 && HEIGHT - want_height <= 1 &&
        want_height - HEIGHT <= 1)) ||
        fail "at $dpi DPI the client area is ${WIDTH}x${HEIGHT}, not ${want_width}x${want_height}"
    keys Down Down Down Down Down Down
    xdotool mousemove 0 0
    sleep 0.5
    import -window "$window" "$work/window-$dpi.png"
    # Text drawn in a font of the display's size: its ink as tall and wide as the 96-DPI ink
    # scaled, give or take what hinting moves, and not the 96-DPI caption stretched.
    read -r width height < <(caption_ink "$work/window-$dpi.png" "$dpi")
    awk -v w="$width" -v h="$height" -v w0="$ink_width" -v h0="$ink_height" -v s="$dpi" \
        'BEGIN { f = s / 96; exit !(h >= h0 * f - 2 && h <= h0 * f + 2 && w >= w0 * f - 3 && w <= w0 * f + 3) }' ||
        fail "at $dpi DPI the caption's ink is ${width}x${height}, for ${ink_width}x${ink_height} at 96"
    convert "$work/window.png" -crop 36x13+6+16 +repage -filter point -resize "$((dpi * 100 / 96))%" \
        "$work/stretched-$dpi.png"
    l=$(scaled 6 "$dpi") t=$(scaled 16 "$dpi")
    convert "$work/window-$dpi.png" -crop "$(identify -format '%wx%h' "$work/stretched-$dpi.png")+$l+$t" \
        +repage "$work/caption-$dpi.png"
    (($(compare -metric AE "$work/stretched-$dpi.png" "$work/caption-$dpi.png" null: 2>&1 || true) > 20)) ||
        fail "at $dpi DPI the caption is the 96-DPI one stretched"
    # The closed picture selector as high as its bounds (13 to 34 in the layout, each edge
    # scaled): the rows that are not the background, in a column just inside its left edge.
    t=$(scaled 13 "$dpi") field=$(($(scaled 34 "$dpi") - t))
    high=$(convert "$work/window-$dpi.png" -crop 1x$((field + 4))+$(($(scaled 47 "$dpi") + 3))+$((t - 2)) \
        +repage txt:- | awk 'NR == 2 { bg = $3 } NR > 1 && $3 != bg { n++ } END { print n + 0 }')
    ((high == field)) || fail "at $dpi DPI the picture selector is $high px high, not $field"
    l=$(($(scaled 248 "$dpi") + 1)) t=$(($(scaled 4 "$dpi") + 1))
    w=$(($(scaled 401 "$dpi") - 1 - l)) h=$(($(scaled 141 "$dpi") - 1 - t))
    convert "$work/window-$dpi.png" -crop ${w}x$h+$l+$t rgb:"$work/shown.rgb"
    setarch -R wine "$stretched" "Z:$work/heart.rgb" $size $w $h "Z:$work/expected.rgb" ||
        fail "the stretched tool did not write the heart at ${w}x$h"
    python3 "$here/preview.py" "$work/shown.rgb" "$work/expected.rgb" $w $h >/dev/null ||
        fail "at $dpi DPI the preview is not the heart stretched nearest-neighbour to ${w}x$h"
    echo "$dpi DPI: client area ${WIDTH}x${HEIGHT}, caption ink ${width}x${height}, selector $high px high, preview ${w}x$h"
    keys alt+F4
    timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end on Alt+F4"
done
