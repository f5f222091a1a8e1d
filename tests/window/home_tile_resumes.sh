#!/usr/bin/env bash
# Paused, the app lies under the phone's home screen; a click on its tile,
# sent through the X server, brings it back: the app switch turns to
# running and the connection screen takes presses again.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks

start_app 5 --sim app=paused
read_canvas
window=$(find_window '^Velmora$')
wait_for_line "$scratch/trace" 'first picture of MainMenu'
# A click on the connect button's place reaches nothing while paused.
read -r x y <<<"$(canvas_point 540 810)"
click "$x" "$y"
read -r x y <<<"$(canvas_point 900 1490)"
click "$x" "$y"
wait_for_line "$scratch/trace" '"switch":"app","value":"running"'
read -r x y <<<"$(canvas_point 540 810)"
click "$x" "$y"
wait_app

presses=$(grep -c '"kind":"press","object":"MainMenu/ConnectButton"' "$scratch/trace" || true)
[ "$presses" = 1 ] || fail "the connect button took $presses presses, not only the one after resuming"
echo "PASS: a click on the home screen's tile resumed the app"
