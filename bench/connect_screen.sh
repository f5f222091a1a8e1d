#!/usr/bin/env bash
# Times the connection screen: from process start to the moment its first
# picture has been presented, with the run's peak resident memory, headless
# and in a window (under Xvfb), in desktop mode and on the simulated phone;
# the idle CPU of the screen once it stands still (process CPU time over ten
# seconds of wall time); and, in the window, the cost of a frame while the
# connect animation runs and the CPU time of a whole connect cycle. A session
# bus and the desktop's accessibility bus run throughout, switched off as on
# a desktop without a screen reader, so that the app's watch for a screen
# reader is part of every figure; one row measures the idle screen with the
# accessibility bus switched on.
#   bench/connect_screen.sh [path/to/velmora] [runs] [path/to/baseline/velmora]
# With a baseline, every figure is measured for both programs in the same
# run, under the same display, and printed side by side, with the ratio of
# the cycle's CPU time. The floor, a program of SDL and Dear ImGui alone
# that the build makes beside the app (floor/imgui_floor), is timed in the
# same window, launched in turn with the app on the desktop, and the app's
# first picture and peak memory are printed as ratios to it.
set -euo pipefail
velmora=${1:-build/default/velmora}
runs=${2:-7}
baseline=${3:-}
scratch=$(mktemp -d)
xvfb_pid=""
dbus_pid=""
launcher_pid=""
cleanup() {
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
    [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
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

# A private session bus with the accessibility bus on it, switched off.
launcher=/usr/libexec/at-spi-bus-launcher
start_buses() {
    command -v dbus-daemon >/dev/null && [ -x "$launcher" ] || {
        echo "(no dbus-daemon or at-spi2-core: measured without a session bus)"
        return
    }
    dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>/dev/null &
    dbus_pid=$!
    for _ in $(seq 100); do [ -s "$scratch/bus" ] && break; sleep 0.1; done
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$scratch/bus")
    GSETTINGS_BACKEND=memory "$launcher" --launch-immediately >/dev/null 2>&1 &
    launcher_pid=$!
    accessibility false
}

# Switches the accessibility bus on (true) or off (false), as a screen
# reader starting or ending does.
accessibility() {
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            variant:boolean:"$1" >/dev/null 2>&1 && return
        sleep 0.1
    done
}

# One launch: "<us to the first presented picture> <peak resident KB>", or
# "none <KB>" when no picture was presented before the run ended.
first_picture() {
    local program=$1 trace="$scratch/trace" launched
    shift
    rm -rf "$scratch/data" "$trace"
    launched=$(date +%s%N)
    /usr/bin/time -f %M -o "$scratch/rss" \
        "$program" "$@" --run-for 1.5 --data-dir "$scratch/data" --trace "$trace" 2>/dev/null
    local drawn
    drawn=$(sed -nE 's/.*"kind":"first-frame".*"epochNs":([0-9]+).*/\1/p' "$trace")
    if [ -z "$drawn" ]; then
        echo "none $(cat "$scratch/rss")"
    else
        echo "$(((drawn - launched) / 1000)) $(cat "$scratch/rss")"
    fi
}

# Where a measurement of a program with its arguments keeps its raw figures.
figures_of() {
    echo "$scratch/figures.$(echo "$*" | tr -c 'A-Za-z0-9\n' '_')"
}

# The median start-up and the largest peak memory of the launches read, as
# first_picture prints them; the launches that showed no picture are
# counted, never timed. The raw figures ("<median us> <peak KB>") are kept
# in `figures` for the ratios.
summary() {
    local figures=$1
    sort -n |
        awk -v figures="$figures" '{ if ($1 == "none") missed++; else v[++n] = $1; if ($2 > rss) rss = $2 }
             END { if (n == 0) { printf "no picture in %d runs %5.1f MB", missed, rss / 1024; exit }
                   printf "%6.1f ms (%5.1f-%5.1f) %5.1f MB", v[int((n + 1) / 2)] / 1000,
                   v[1] / 1000, v[n] / 1000, rss / 1024
                   if (missed) printf ", no picture in %d of %d runs", missed, n + missed
                   printf "%d %d\n", v[int((n + 1) / 2)], rss > figures }'
}

# `runs` launches of a program with its arguments, summarised.
start_up() {
    local program=$1 figures
    figures=$(figures_of "$@")
    shift
    for _ in $(seq "$runs"); do first_picture "$program" "$@"; done | summary "$figures"
}

# The app on the desktop and the floor, launched in turn, so that both meet
# the same moments of a shared machine; summarised as start_up does. The two
# differ by less than one launch differs from the next, so they are launched
# thrice as often as elsewhere, for a steadier ratio of their medians.
start_up_beside_floor() {
    local floor=$1
    rm -f "$scratch/turns.app" "$scratch/turns.floor"
    for _ in $(seq $((runs * 3))); do
        first_picture "$velmora" --desktop >>"$scratch/turns.app"
        first_picture "$floor" >>"$scratch/turns.floor"
    done
    printf '%-34s %s\n' "desktop, window, beside the floor" \
        "$(summary "$(figures_of "$velmora" --desktop)" <"$scratch/turns.app")"
    printf '%-34s %s\n' "ImGui floor, window" "$(summary "$(figures_of "$floor")" <"$scratch/turns.floor")"
}

# "<time ratio>x time, <memory ratio>x peak memory" of two kept measurements.
ratio() {
    awk '{ t[NR] = $1; m[NR] = $2 }
         END { printf "%.2fx time, %.2fx peak memory", t[1] / t[2], m[1] / m[2] }' "$1" "$2"
}

# Nanoseconds of CPU time of every thread of a process.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns }'
}

# Percent of one core used between 8 s and 18 s after start.
idle_cpu() {
    local program=$1
    shift
    rm -rf "$scratch/data"
    "$program" "$@" --run-for 20 --data-dir "$scratch/data" 2>/dev/null &
    local pid=$! before after
    # On the phone the screen still changes for a few seconds after start
    # (start-up, the banner three seconds in); measure once it stands still.
    sleep 8
    before=$(cpu_ns "$pid")
    sleep 10
    after=$(cpu_ns "$pid")
    wait "$pid"
    awk -v d=$((after - before)) 'BEGIN { printf "%.3f%% of a core", 100 * d / 1e9 / 10 }'
}

row() {
    local label=$1 measure=$2
    shift 2
    if [ -n "$baseline" ]; then
        printf '%-34s %-40s | %s\n' "$label" "$($measure "$baseline" "$@")" "$($measure "$velmora" "$@")"
    else
        printf '%-34s %s\n' "$label" "$($measure "$velmora" "$@")"
    fi
}

[ -n "$baseline" ] && printf '%-34s %-40s | %s\n' "" "baseline: $baseline" "this build: $velmora"
start_buses
echo "first presented picture of MainMenu: median (min-max), peak resident memory"
row "desktop, headless" start_up --desktop --headless
row "phone, headless" start_up --headless
start_display
row "desktop, window" start_up --desktop
row "phone, window" start_up
floor="$(dirname "$velmora")/floor/imgui_floor"
if [ -x "$floor" ]; then
    start_up_beside_floor "$floor"
    for mode in desktop phone; do
        args=()
        [ "$mode" = desktop ] && args=(--desktop)
        echo "first picture, $mode, window, against the floor:" \
            "$(ratio "$(figures_of "$velmora" "${args[@]}")" "$(figures_of "$floor")")"
    done
fi
row "idle CPU, desktop, headless" idle_cpu --desktop --headless
row "idle CPU, desktop, window" idle_cpu --desktop
row "idle CPU, phone, window" idle_cpu
if [ -n "$launcher_pid" ]; then
    accessibility true
    row "idle CPU, phone, window, a11y on" idle_cpu
    accessibility false
fi

# Connect-animation frames, drawn in the window with each renderer; the peak
# memory of a screen of Chinese text at six sizes, headless and in the window.
frontend_bench="$(dirname "$velmora")/bench/FrontEndBench"
if [ -x "$frontend_bench" ]; then
    cjk_peak() {
        "$@" "$frontend_bench" --benchmark_filter=BM_CjkScreenPeakMemory 2>/dev/null |
            sed -nE 's/.*peak_MB=([0-9.]+).*/\1 MB/p'
    }
    echo "peak memory, Chinese text at six sizes, headless: $(cjk_peak env -u DISPLAY)"
    echo "peak memory, Chinese text at six sizes, window:   $(cjk_peak env)"
    for renderer in software gpu; do
        VELMORA_BENCH_RENDERER=$renderer "$frontend_bench" \
            --benchmark_filter=BM_ConnectAnimationFrame 2>/dev/null |
            sed -nE "s/^BM_ConnectAnimationFrame.*(p50=[^ ]+).*(p99=[^ ]+).*/connect-animation frame, window, $renderer: \1 \2/p"
    done
    # CPU seconds of one connect cycle, or nothing for a build without the benchmark.
    cycle_cpu() {
        VELMORA_BENCH_RENDERER=$2 "$1" --benchmark_filter=BM_ConnectCycleCpu 2>/dev/null |
            sed -nE 's/^BM_ConnectCycleCpu.*cpu_s=([0-9.]+)([mu]?).*/\1 \2/p' |
            awk '{ printf "%.4f", $1 / ($2 == "m" ? 1000 : $2 == "u" ? 1e6 : 1) }'
    }
    baseline_bench="$(dirname "${baseline:-.}")/bench/FrontEndBench"
    for renderer in software gpu; do
        mine=$(cycle_cpu "$frontend_bench" $renderer)
        [ -n "$mine" ] || continue
        line="CPU per connect cycle, window, $renderer: $mine s"
        if [ -n "$baseline" ] && [ -x "$baseline_bench" ]; then
            base=$(cycle_cpu "$baseline_bench" $renderer)
            [ -n "$base" ] && line="$line against $base s: $(awk -v a="$mine" -v b="$base" \
                'BEGIN { printf "%.2fx", a / b }')"
        fi
        echo "$line"
    done
fi
