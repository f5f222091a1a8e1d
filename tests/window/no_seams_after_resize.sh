#!/usr/bin/env bash
# After a resize the filled pill of the Sign in button and the country row
# are still whole: with either renderer, at sizes whose scale is not a round
# one, the phone's picture matches the picture made at the default size and
# scaled to it, in strips of those two controls where the pieces of their
# rounded fills meet (a seam shows as a line of the background through them).
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks
# Keep the pointer off the buttons, whose hover look would differ.
xdotool mousemove 1 1

# Canvas strips (x0 y0 x1 y1, y from the top of the 1080 x 1920 canvas),
# inside the fills and clear of their edges and texts: the pill's two caps
# (where its middle line and its corner pieces meet), the row's two ends
# and a stretch of its top band's lower edge.
strips=("790 110 830 150" "975 110 1010 150" "100 1535 140 1605" "945 1540 980 1600"
    "620 1515 870 1545")

# Under an emulator the window is slow to show its first picture, and GL,
# itself emulated, so slow that the run may end before the resize reaches
# it: there the software renderer alone is checked, with more time.
seconds=4
renderers=(software gpu)
if [ -n "${VELMORA_EMULATOR:-}" ]; then
    seconds=12
    renderers=(software)
fi

shoot() {  # renderer size file
    start_app "$seconds" --renderer "$1"
    wait_for_line "$scratch/trace" '"kind":"first-frame"'
    if [ "$2" != default ]; then
        window=$(find_window '^Velmora$')
        xdotool windowsize "$window" "${2%x*}" "${2#*x}"
    fi
    wait "$app_pid" || fail "the $1 run at $2 failed: $(cat "$scratch/log")"
    app_pid=""
    mv "$scratch/shot.png" "$3"
}

checked=0
for renderer in "${renderers[@]}"; do
    shoot "$renderer" default "$scratch/default.png"
    for size in 640x560 700x800 1400x1000; do
        shoot "$renderer" "$size" "$scratch/resized.png"
        read -r w h <<<"$(identify -format '%w %h' "$scratch/resized.png")"
        convert "$scratch/default.png" -resize "${w}x${h}!" "$scratch/expected.png"
        for strip in "${strips[@]}"; do
            read -r x0 y0 x1 y1 <<<"$strip"
            geometry="$(((x1 - x0) * w / 1080))x$(((y1 - y0) * h / 1920))+$((x0 * w / 1080))+$((y0 * h / 1920))"
            worst=$(convert "$scratch/resized.png" "$scratch/expected.png" -compose difference \
                -composite -crop "$geometry" +repage -format '%[fx:int(255*maxima)]' info:)
            [ "$worst" -le 48 ] ||
                fail "$renderer at $size: a seam in canvas strip $strip (off by $worst of 255)"
            checked=$((checked + 1))
        done
    done
done
echo "PASS: $checked strips after resizes, with ${renderers[*]}, match the default picture"
