# Sourced by the tests of the program on Wayland: starts a private headless sway with a runtime
# folder of its own, and stops everything the test started when it ends. Sway will not run as
# root, so the compositor and every client run as nobody, on a copy of the program that nobody
# can reach wherever the build tree lies.
#   source sway.sh PROGRAM MODULE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
work=$(mktemp -d)
chmod 755 "$work"
run=$work/run
mkdir -m 700 "$run"
# Nobody's own cache: where a package install has left the system font cache stale, fontconfig
# rebuilds it for the program, and with nowhere to write says so on standard error.
cache=$work/cache
mkdir -m 700 "$cache"
chown 65534:65534 "$run" "$cache"
pids=()
cleanup() {
    for pid in $(keepers) "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The program, with its modules at the same place relative to it.
tree=$work/tree/a/b/c
modules=$(realpath -m "$tree/$(realpath --relative-to="$(dirname "$1")" "$2")")
mkdir -p "$tree" "$(dirname "$modules")"
cp "$1" "$tree/plimsms"
cp -r "$2" "$modules"
program=$tree/plimsms

# Runs a command as nobody in the session, with nothing of the caller's environment but the
# sanitizers' settings; "as_nobody exec ..." replaces the calling shell, so that its process is
# the command's.
as_nobody() {
    local replace= setting
    [[ $1 == exec ]] && replace=exec && shift
    local env=(PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$run" XDG_CACHE_HOME="$cache")
    [[ -n ${WAYLAND_DISPLAY:-} ]] && env+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$SWAYSOCK")
    for setting in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [[ -n ${!setting:-} ]] && env+=("$setting=${!setting}")
    done
    $replace setpriv --reuid=65534 --regid=65534 --clear-groups env -i "${env[@]}" "$@"
}

printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$work/config"
unset WAYLAND_DISPLAY SWAYSOCK DISPLAY
(exec >"$work/sway.log" 2>&1; as_nobody exec WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/config") &
pids+=($!)
for _ in $(seq 200); do
    compgen -G "$run/wayland-*.lock" >/dev/null && compgen -G "$run/sway-ipc.*.sock" >/dev/null && break
    sleep 0.05
done
socket=$(compgen -G "$run/wayland-*.lock" | head -n 1)
[[ -n $socket ]] && compgen -G "$run/sway-ipc.*.sock" >/dev/null || fail "sway did not start: $(cat "$work/sway.log")"
export WAYLAND_DISPLAY=$(basename "$socket" .lock)
export SWAYSOCK=$(compgen -G "$run/sway-ipc.*.sock" | head -n 1)

# A keyboard that stays: the seat has one from the start, as a desktop's does, so that a window
# has bound it before it is shown and no typed key is lost; the keyboards of type_keys come and
# go beside it.
(exec >/dev/null 2>&1; as_nobody exec wtype -s 86400000 -k Escape) &
pids+=($!)
for _ in $(seq 200); do
    as_nobody swaymsg -t get_seats -r | grep -q '"type": "keyboard"' && break
    sleep 0.05
done
as_nobody swaymsg -t get_seats -r | grep -q '"type": "keyboard"' || fail "no keyboard in the seat"

title='Plim-Sms codegenerator'

# The wl-copy processes serving this session's clipboard.
keepers() { session_processes "$run" wl-copy; }

# Starts the program and waits for its window; sets app (its process).
start_program() {
    (exec >"$work/out" 2>&1; as_nobody exec XDG_SESSION_TYPE=wayland SDL_AUDIODRIVER=dummy "$program") &
    app=$!
    pids+=("$app")
    for _ in $(seq 200); do
        as_nobody swaymsg -t get_tree -r | grep -q "\"pid\": $app," && return
        sleep 0.05
    done
    fail "no window of the program"
}

# Types keys on a virtual keyboard that goes away afterwards, as wtype's does.
type_keys() {
    as_nobody wtype "$@"
}

# Closes the window as its close button does and waits for the program's end; sets status.
close_program() {
    as_nobody swaymsg "[title=\"^$title\$\"] kill" >/dev/null
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed${round:+ (round $round)}"
    wait "$app"
    status=$?
    [[ ! -s $work/out ]] || fail "the program printed: $(cat "$work/out")"
}

clipboard() { as_nobody wl-paste --no-newline 2>/dev/null; }
