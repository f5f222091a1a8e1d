#!/usr/bin/env bash
# Without a display, the app in a window says that no window could be
# opened, points to --headless and fails, rather than running unseen.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    timeout 30 "${emulator[@]}" "$velmora" --run-for 1 --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "exit status $status without a display"; cat "$scratch/err"; exit 1; }
grep -q 'no window could be opened' "$scratch/err" || { echo "the message does not say so"; cat "$scratch/err"; exit 1; }
grep -q -- '--headless' "$scratch/err" || { echo "the message does not point to --headless"; cat "$scratch/err"; exit 1; }

# Headless needs no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
    "${emulator[@]}" "$velmora" --headless --run-for 1 --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" ||
    { echo "headless failed without a display"; cat "$scratch/err"; exit 1; }
echo ok
