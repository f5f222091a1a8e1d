#!/usr/bin/env bash
# The country list in a real window: "turk" typed through the X server into
# the search field leaves only Türkiye (the accent folded away); a click on that row picks it, and its
# red flag is what the app's own screenshot shows for the chosen country.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks

start_app 9 --desktop
read_canvas
# Canvas points, y down from the top-left of the 1080 x 1920 canvas.
read -r country_x country_y <<<"$(canvas_point 540 1570)"
read -r search_x search_y <<<"$(canvas_point 540 385)"
read -r row_x row_y <<<"$(canvas_point 310 536)"
read -r flag_x flag_y <<<"$(canvas_point 150 1555)"

window=$(find_window '^Velmora$')

click "$country_x" "$country_y"
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/Country"'
sleep 0.3
click "$search_x" "$search_y"
sleep 0.2
# ASCII only: xdotool types other letters by remapping a key on the fly,
# which a busy app may read before the new mapping and lose.
xdotool type --window "$window" --delay 80 "turk"
wait_for_line "$scratch/trace" '"search":"turk","shown":1'
sleep 0.3
click "$row_x" "$row_y"
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/CountryList/Card/Viewport/Items/CountryRow"'
wait_app

[ -f "$scratch/shot.png" ] || fail "no screenshot"
read -r r g b <<<"$(pixel "$scratch/shot.png" "$flag_x" "$flag_y")"
[ "$r" -gt 180 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] ||
    fail "the chosen country's flag is ($r,$g,$b) at its hoist, not the red of Türkiye's"
echo "PASS: searched and picked Türkiye through the window; flag ($r,$g,$b)"
