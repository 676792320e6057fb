# Sourced by the tests that need a real X server: starts a private Xvfb, exports DISPLAY and a
# private runtime folder, and stops everything the test started when it ends.
# Set before sourcing: xvfb_screen, the screen's size and depth (1024x768x24 unless set), and
# fail, to print failures in a test's own way. Added after: the test's processes to pids, and
# commands to run before they are stopped to at_stop.
work=$(mktemp -d)
pids=()
at_stop=()
cleanup() {
    set +e # one stop that fails must not leave the rest undone
    local stop
    for stop in "${at_stop[@]}"; do eval "$stop"; done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
declare -F fail >/dev/null || fail() { echo "FAIL: $*"; exit 1; }

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [[ -s $work/displayfd ]] && break; sleep 0.05; done
[[ -s $work/displayfd ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/displayfd")
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Starts the program (with any arguments given after it) and waits for its window; sets app
# (its process) and window (its id).
start_program() {
    "$@" >"$work/out" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Plim-Sms codegenerator$' |
        head -n 1)
    [[ -n $window ]] || fail "no window titled \"Plim-Sms codegenerator\""
}

# Closes the window as a window manager's close button does and waits for the program's end;
# sets status.
close_program() {
    "$closewindow" "$window"
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed"
    wait "$app"
    status=$?
    [[ ! -s $work/out ]] || fail "the program printed: $(cat "$work/out")"
}
