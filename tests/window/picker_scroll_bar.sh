#!/usr/bin/env bash
# The country list's scroll bar in a real window: the list opens scrolled to
# United States, near its end, so the thumb stands low on the track; a drag
# of the thumb up to the top, sent through the X server, scrolls the list
# back to its start, and the thumb, which follows the list, stands at the
# top of the track in the picture.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks
xdotool mousemove 1 1

start_app 6
read_canvas
window=$(find_window '^Velmora$')
for key in Tab Tab Tab Return; do
    xdotool key --window "$window" "$key"
    sleep 0.2
done
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/Country"'
sleep 0.5
import -window "$window" "$scratch/before.png"
# The track runs down the card's right margin, canvas y 470 to 1600.
read -r x y <<<"$(canvas_point 1015 1540)"
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
for to in 1300 1000 700 400 200; do
    read -r x y <<<"$(canvas_point 1015 "$to")"
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.1
done
xdotool mouseup 1
xdotool mousemove 1 1
sleep 0.3
import -window "$window" "$scratch/after.png"
wait_app

# The grey level (0..255) at a canvas point of a picture of the whole window.
brightness() {  # picture x y
    read -r px py <<<"$(canvas_point "$2" "$3")"
    read -r r g b <<<"$(pixel "$1" "$px" "$py")"
    echo $(((r + g + b) / 3))
}
read -r top bottom <<<"$(brightness "$scratch/before.png" 1015 500) $(brightness "$scratch/before.png" 1015 1570)"
[ "$bottom" -gt $((top + 40)) ] ||
    fail "the list did not open with the thumb low on the track (top $top, bottom $bottom)"
read -r top bottom <<<"$(brightness "$scratch/after.png" 1015 500) $(brightness "$scratch/after.png" 1015 1570)"
[ "$top" -gt $((bottom + 40)) ] ||
    fail "the thumb is not at the top of the track after the drag (top $top, bottom $bottom)"
if grep '"kind":"press"' "$scratch/trace" | grep -q 'CountryRow'; then
    fail "the drag pressed a row"
fi
echo "PASS: dragging the thumb scrolled the list to its start"
