#!/usr/bin/env bash
# --sim sets device-panel switches before start-up through the real binary;
# a name or value the panel does not have stops the run with status 2.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"${emulator[@]}" "$velmora" --headless --run-for 1 --data-dir "$scratch/data" --trace "$scratch/trace" \
    --sim backend=fails --sim signed-in=yes 2>"$scratch/err" ||
    { echo "a run with good --sim switches failed"; cat "$scratch/err"; exit 1; }
first_switch=$(grep -n '"switch":"backend","value":"fails"' "$scratch/trace" | head -1 | cut -d: -f1)
first_scene=$(grep -n '"kind":"scene"' "$scratch/trace" | head -1 | cut -d: -f1)
[ -n "$first_switch" ] || { echo "the switch is not in the trace"; exit 1; }
[ -n "$first_scene" ] || { echo "no scene was loaded"; exit 1; }
[ "$first_switch" -lt "$first_scene" ] || { echo "the switch came after start-up began"; exit 1; }
grep -q '"switch":"signed-in","value":"yes"' "$scratch/trace" || { echo "the second switch is missing"; exit 1; }

expect_refused() {
    local why=$1
    shift
    local status=0
    "${emulator[@]}" "$velmora" --headless --run-for 1 --data-dir "$scratch/data" "$@" >/dev/null 2>"$scratch/err" || status=$?
    [ "$status" -eq 2 ] || { echo "'$*' ended with $status, not 2"; cat "$scratch/err"; exit 1; }
    grep -q -- "$why" "$scratch/err" || { echo "'$*' did not say '$why'"; cat "$scratch/err"; exit 1; }
}
expect_refused "no device switch named 'warp'" --sim warp=on
expect_refused "switch 'signed-in' has no choice 'maybe'" --sim signed-in=maybe
expect_refused "desktop mode has no simulated phone" --desktop --sim signed-in=yes
expect_refused "NAME=VALUE" --sim signed-in

# A bad switch is found before the window opens or the backend starts: with
# no display at all, the switch is what is reported.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    timeout 30 "${emulator[@]}" "$velmora" --run-for 1 --data-dir "$scratch/data" --sim warp=on \
    >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] || { echo "a bad switch without a display ended with $status, not 2"; cat "$scratch/err"; exit 1; }
grep -q "no device switch named 'warp'" "$scratch/err" || { echo "the switch is not reported"; cat "$scratch/err"; exit 1; }
if grep -q -e 'no window' -e 'simulated backend at' "$scratch/err"; then
    echo "something started before the switch was checked"; cat "$scratch/err"; exit 1
fi
echo ok
