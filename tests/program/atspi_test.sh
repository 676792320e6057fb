#!/usr/bin/env bash
# The window as a screen reader meets it: through the accessibility bus (AT-SPI) of a D-Bus
# session of the test's own, on its own Xvfb, driven with the keyboard alone.
set -u
program=$1
closewindow=$2
here=$(dirname "$0")
source "$here/../support/xvfb.sh"
source "$here/../support/session.sh"
# The bus launcher starts the accessibility bus and the registry; they carry the test's runtime
# folder in their environment, and that is how they are found to be stopped.
stop_session() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for name in at-spi2-registryd dbus-daemon; do
        for pid in $(session_processes "$work" "$name"); do kill "$pid" 2>/dev/null; done
    done
    cleanup
}
trap stop_session EXIT
export GSETTINGS_BACKEND=memory

exec 4>"$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address=4 >"$work/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/bus ]] && break; sleep 0.05; done
[[ -s $work/bus ]] || fail "no D-Bus session"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || fail "no accessibility bus: $(cat "$work/launcher.log")"
# As when a screen reader runs: the toolkit's bridge is on from the start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program "$program"
# The picture selector has the focus; the pointer gives the window the keyboard, as no window
# manager runs here.
xdotool mousemove 375 238 click 1
/usr/bin/python3 "$here/atspi_reader.py" "$window" || fail "what a screen reader meets"
close_program
[[ $status -eq 0 ]] || fail "exit code $status"
