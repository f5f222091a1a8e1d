#!/usr/bin/env bash
# The test scene in a real window: a click on its button, sent through the
# X server, shows in the trace and turns the lamp green in the screenshot.
set -euo pipefail
check_scene=$2
source "$(dirname "$0")/xvfb.bash"
quiet_display_leaks
start_display

"${emulator[@]}" "$check_scene" --size 860x960 --run-for 6 --screenshot "$scratch/shot.png" >"$scratch/trace" 2>"$scratch/log" &
app_pid=$!
wait_for_line "$scratch/trace" '"kind":"test-scene"'
ready=$(grep '"kind":"test-scene"' "$scratch/trace")
x=$(sed -E 's/.*"button":\{"x":([0-9]+).*/\1/' <<<"$ready")
y=$(sed -E 's/.*"button":\{"x":[0-9]+,"y":([0-9]+).*/\1/' <<<"$ready")
lamp_x=$(sed -E 's/.*"lamp":\{"x":([0-9]+).*/\1/' <<<"$ready")
lamp_y=$(sed -E 's/.*"lamp":\{"x":[0-9]+,"y":([0-9]+).*/\1/' <<<"$ready")

window=$(find_window '^Velmora$')
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for_line "$scratch/trace" '"kind":"state","presses":1'
wait "$app_pid" || fail "the check scene exited with $?: $(cat "$scratch/log")"
app_pid=""

grep -q '"kind":"press","object":"TestScene/Button"' "$scratch/trace" || fail "no press in the trace"
[ -f "$scratch/shot.png" ] || fail "no screenshot"
size=$(identify -format '%wx%h' "$scratch/shot.png")
[ "$size" = "540x960" ] || fail "screenshot is $size, not the phone screen's 540x960"
read -r r g b <<<"$(pixel "$scratch/shot.png" "$lamp_x" "$lamp_y")"
[ "$g" -gt 140 ] && [ "$r" -lt 100 ] || fail "lamp is ($r,$g,$b), not green"
echo "PASS: click reached the button; lamp ($r,$g,$b)"
