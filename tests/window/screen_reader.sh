#!/usr/bin/env bash
# A real accessibility client drives the app in a window: under Xvfb, with a
# session bus and the desktop's accessibility bus (its launcher and registry)
# started here, screen_reader.py finds the app with pyatspi, reads its
# controls, presses through the Action interface and types through
# EditableText. The accessibility bus is switched on after the app started,
# as a screen reader starting does.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed (package dbus-daemon)"
command -v dbus-send >/dev/null || fail "dbus-send is not installed (package dbus-bin)"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "the accessibility bus is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed (package python3-pyatspi)"
start_display
quiet_display_leaks

dbus_pid=""
launcher_pid=""
stop_buses() {
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
    [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null || true
    cleanup
}
trap stop_buses EXIT

dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>"$scratch/dbus.log" &
dbus_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/bus" ] && break
    sleep 0.1
done
[ -s "$scratch/bus" ] || fail "the session bus did not start: $(cat "$scratch/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$scratch/bus")
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
"$launcher" --launch-immediately 2>"$scratch/launcher.log" &
launcher_pid=$!

start_app 90
wait_for_line "$scratch/trace" '"kind":"first-frame"'
# The connect press below meets the interstitial, which the start-up loads.
wait_for_line "$scratch/trace" '"format":"interstitial","event":"loaded"'

# A screen reader starting switches the accessibility bus on.
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null 2>&1 && break
    sleep 0.1
done

timeout 120 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" || fail "the screen reader's checks failed; app log: $(tail -20 "$scratch/log")"
# The phone's platform log is off; the trace keeps its lines.
grep -q 'Accessibility bus: joined' "$scratch/trace" || fail "the app did not say it joined the bus"
for text in "VPN Connecting..." "VPN Connected"; do
    grep '"kind":"announce"' "$scratch/trace" | grep -qF "\"text\":\"$text\"" ||
        fail "no announcement of \"$text\" in the trace"
done
