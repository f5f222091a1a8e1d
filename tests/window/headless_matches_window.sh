#!/usr/bin/env bash
# The test scene drawn headless and in a window gives the same picture:
# the same size, and all but a sliver of shape edges within a small
# tolerance (the software and hardware renderers round edges differently).
set -euo pipefail
check_scene=$2
source "$(dirname "$0")/xvfb.bash"
quiet_display_leaks

"${emulator[@]}" "$check_scene" --headless --run-for 0.5 --screenshot "$scratch/headless.png" >/dev/null 2>"$scratch/log" ||
    fail "headless run failed: $(cat "$scratch/log")"

start_display
# Keep the pointer off the button, whose hover look would differ.
xdotool mousemove 1 1
"${emulator[@]}" "$check_scene" --size 860x960 --run-for 1 --screenshot "$scratch/window.png" >/dev/null 2>"$scratch/log" ||
    fail "window run failed: $(cat "$scratch/log")"

a=$(identify -format '%wx%h' "$scratch/headless.png")
b=$(identify -format '%wx%h' "$scratch/window.png")
[ "$a" = "$b" ] || fail "sizes differ: headless $a, window $b"
total=$((540 * 960))
differing=$(compare -metric AE -fuzz 10% "$scratch/headless.png" "$scratch/window.png" null: 2>&1 || true)
differing=${differing%%.*}
[[ "$differing" =~ ^[0-9]+$ ]] || fail "compare failed: $differing"
# At most 1% of the pixels may differ by more than 10%.
[ $((differing * 100)) -le "$total" ] || fail "$differing of $total pixels differ"
echo "PASS: $differing of $total pixels differ by more than 10%"
