#!/usr/bin/env bash
# Times the connection screen: from process start to its first drawn
# picture in desktop mode, headless and in a window (under Xvfb), and the
# idle CPU of the screen once it stands still (process CPU time over ten
# seconds of wall time).
#   bench/connect_screen.sh [path/to/velmora] [runs]
set -euo pipefail
velmora=${1:-build/default/velmora}
runs=${2:-7}
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$scratch/display")"
}

# Milliseconds from launch to the first picture of the connection screen.
first_picture_ms() {
    local trace="$scratch/trace" launched
    rm -rf "$scratch/data"
    launched=$(date +%s%N)
    "$velmora" --desktop "$@" --run-for 1.5 --data-dir "$scratch/data" --trace "$trace" 2>/dev/null
    local drawn
    drawn=$(sed -nE 's/.*"kind":"first-frame".*"epochNs":([0-9]+).*/\1/p' "$trace")
    echo $(((drawn - launched) / 1000))
}

median_ms() {
    local samples=()
    for _ in $(seq "$runs"); do samples+=("$(first_picture_ms "$@")"); done
    printf '%s\n' "${samples[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f ms (median of %d; min %.1f, max %.1f)", v[int((NR + 1) / 2)] / 1000, NR, v[1] / 1000, v[NR] / 1000 }'
}

# Percent of one core used between 4 s and 14 s after start.
idle_cpu() {
    rm -rf "$scratch/data"
    "$velmora" "$@" --run-for 20 --data-dir "$scratch/data" 2>/dev/null &
    local pid=$! ticks=$(getconf CLK_TCK) before after
    # On the phone the screen still changes for a few seconds after start
    # (start-up, the banner three seconds in); measure once it stands still.
    sleep 8
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep 10
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    wait "$pid"
    awk -v d=$((after - before)) -v t="$ticks" 'BEGIN { printf "%.2f%% of a core", 100 * d / t / 10 }'
}

echo "first picture, desktop, headless: $(median_ms --headless)"
start_display
echo "first picture, desktop, window:   $(median_ms)"
echo "idle CPU, desktop, headless:      $(idle_cpu --desktop --headless)"
echo "idle CPU, desktop, window:        $(idle_cpu --desktop)"
echo "idle CPU, phone, window:          $(idle_cpu)"
