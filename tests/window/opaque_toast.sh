#!/usr/bin/env bash
# A toast in a real window hides what lies under it and lies where it hides
# nothing: in the picture without it that place is plain background, and
# while it shows, its box is its own colour through and through.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks
xdotool mousemove 1 1

shoot() {  # file keys...
    local file=$1
    shift
    rm -f "$scratch/trace"
    start_app 3 --desktop
    wait_for_line "$scratch/trace" 'first picture of MainMenu'
    window=$(find_window '^Velmora$')
    for key in "$@"; do
        xdotool key --window "$window" "$key"
        sleep 0.2
    done
    wait_app
    mv "$scratch/shot.png" "$file"
}

# Desktop mode says in a toast that the connect button cannot sign in.
shoot "$scratch/plain.png"
shoot "$scratch/toast.png" Tab Tab Return
read -r w h <<<"$(identify -format '%w %h' "$scratch/toast.png")"
crop() { echo "$(($3 * w / 1080))x$(($4 * h / 1920))+$(($1 * w / 1080))+$(($2 * h / 1920))"; }

# The toast's place (canvas units) holds no control and no text.
spread=$(convert "$scratch/plain.png" -crop "$(crop 100 192 880 140)" +repage -colorspace gray \
    -format '%[fx:int(255*(maxima-minima))]' info:)
[ "$spread" -le 24 ] || fail "the toast's place is not plain background (spread $spread of 255)"

# Strips of the box above and below its text: the box's colour, unmixed.
for strip in "200 196 680 8" "200 322 680 6"; do
    # shellcheck disable=SC2086
    read -r lo hi <<<"$(convert "$scratch/toast.png" -crop "$(crop $strip)" +repage \
        -format '%[fx:int(255*minima.g)] %[fx:int(255*maxima.g)]' info:)"
    [ "$lo" -ge 62 ] && [ "$hi" -le 66 ] ||
        fail "the toast's box is not opaque at strip $strip (green $lo..$hi, not 64)"
done
echo "PASS: the toast stands on plain background and covers it fully"
