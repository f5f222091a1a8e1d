#!/usr/bin/env bash
# The country list in a real window: "turk" typed through the X server into
# the search field leaves only Türkiye (the accent folded away); a click on that row picks it, and its
# red flag is what the app's own screenshot shows for the chosen country.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks

"$velmora" --desktop --data-dir "$scratch/data" --trace "$scratch/trace" --run-for 9 \
    --screenshot "$scratch/shot.png" >"$scratch/out" 2>"$scratch/log" &
app_pid=$!
wait_for_line "$scratch/trace" '"kind":"first-frame"'
ready=$(grep '"kind":"first-frame"' "$scratch/trace")
number() { sed -E "s#.*$1\":([0-9.]+).*#\1#" <<<"$ready"; }
origin_x=$(number '"window":\{"x')
origin_y=$(number '"window":\{"x":[0-9.]+,"y')
scale=$(number '"scale')
# Canvas points, y down from the top-left of the 1080 x 1920 canvas.
at() { awk -v x="$1" -v y="$2" -v ox="$origin_x" -v oy="$origin_y" -v s="$scale" \
    'BEGIN { printf "%d %d", ox + x * s, oy + y * s }'; }
read -r country_x country_y <<<"$(at 540 1570)"
read -r search_x search_y <<<"$(at 540 385)"
read -r row_x row_y <<<"$(at 310 536)"
read -r flag_x flag_y <<<"$(at 150 1555)"

window=$(find_window '^Velmora$')
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}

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
wait "$app_pid" || fail "velmora exited with $?: $(cat "$scratch/log")"
app_pid=""

[ -f "$scratch/shot.png" ] || fail "no screenshot"
read -r r g b <<<"$(pixel "$scratch/shot.png" "$flag_x" "$flag_y")"
[ "$r" -gt 180 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] ||
    fail "the chosen country's flag is ($r,$g,$b) at its hoist, not the red of Türkiye's"
echo "PASS: searched and picked Türkiye through the window; flag ($r,$g,$b)"
