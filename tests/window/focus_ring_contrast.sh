#!/usr/bin/env bash
# The focus ring, measured on the phone's picture in a real window: around
# the Sign in pill and the round connect button on the dark screen, and
# around the sign-in sheet's two buttons on its white card, it stands out by
# at least 3:1 from the control and from what lies around it, and takes the
# control's shape. Each picture is compared with one where the focus is on
# another control, so that the ring's pixels are the ones that changed.
set -euo pipefail
velmora=$1
here=$(dirname "$0")
source "$here/xvfb.bash"
start_display
quiet_display_leaks
xdotool mousemove 1 1

shoot() {  # file keys...
    local file=$1
    shift
    rm -f "$scratch/trace"
    start_app 4
    wait_for_line "$scratch/trace" 'first picture of MainMenu'
    window=$(find_window '^Velmora$')
    for key in "$@"; do
        xdotool key --window "$window" "$key"
        sleep 0.2
    done
    wait_app
    mv "$scratch/shot.png" "$file"
}

shoot "$scratch/login.png" Tab
shoot "$scratch/connect.png" Tab Tab
shoot "$scratch/continue.png" Tab Tab Return
shoot "$scratch/cancel.png" Tab Tab Return Tab
grep -q '"method":"login"' "$scratch/trace" || fail "the sign-in sheet did not open"

# ringed plain  x y w h  fill point  shape  (canvas units)
checks=("login.png connect.png 770 82 260 96 790 130 rounded"
    "connect.png login.png 310 580 460 460 540 592 round"
    "continue.png cancel.png 120 1480 840 130 140 1500 square"
    "cancel.png continue.png 120 1640 840 110 140 1660 square")
for check in "${checks[@]}"; do
    read -r ringed plain rest <<<"$check"
    # shellcheck disable=SC2086
    weakest=$(python3 "$here/ring_contrast.py" "$scratch/$ringed" "$scratch/$plain" $rest) ||
        fail "the ring in $ringed: $weakest"
    echo "ring in $ringed: at least $weakest:1"
done
echo "PASS: every ring stands out by 3:1 from its control and its surroundings"
