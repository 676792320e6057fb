#!/usr/bin/env bash
# Started where no display can be had, the program says so in one line on standard error and
# exits with code 1: no plugin list, no abort, no core file.
set -u
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/cwd" "$work/runtime"

# An X display number that no server here holds: no lock file, no socket. Drawn from high up,
# where servers that pick the first free number do not reach.
for _ in $(seq 100); do
    number=$((20000 + RANDOM % 10000))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] || break
done

expect_one_line() { # description, then environment assignments
    local description=$1
    shift
    local output status
    output=$(cd "$work/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        "$program" 2>&1 </dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$output" | wc -l)
    if [[ $status -ne 1 || $lines -ne 1 || $output != plimsms:* || -e core ]]; then
        echo "FAIL $description: exit $status, $lines lines:"
        printf '%s\n' "$output" | sed 's/^/    /'
        failures=$((failures + 1))
        rm -f "$work/cwd/core"
    else
        echo "ok   $description: $output"
    fi
}

expect_one_line "no display at all"
expect_one_line "an X display nobody serves" DISPLAY=:$number
expect_one_line "a Wayland display nobody serves" WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$work/runtime"
expect_one_line "the X platform asked for without a display" QT_QPA_PLATFORM=xcb
expect_one_line "the Wayland platform asked for, no compositor" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$work/runtime"
expect_one_line "a Wayland display without a runtime folder" -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0
exit $((failures > 0))
