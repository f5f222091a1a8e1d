# Shared by the window tests: a private X display and a scratch folder,
# both gone when the test ends.

scratch=$(mktemp -d)
xvfb_pid=""
# Cross-built, the programs run under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"

# Under `set -e` a failing kill (the app already gone) would end the trap
# early and leave Xvfb holding the test's output open.
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display number and exports DISPLAY.
start_display() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed (package xvfb)"
    # -noreset: the pointer keeps its place when a client disconnects.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(cat "$scratch/display")"
}

# Waits until the file has a line matching the pattern.
wait_for_line() {
    local file=$1 pattern=$2
    for _ in $(seq 150); do
        grep -q "$pattern" "$file" 2>/dev/null && return 0
        [ -n "${app_pid:-}" ] && ! kill -0 "$app_pid" 2>/dev/null && break
        sleep 0.1
    done
    fail "no line matching '$pattern' in $file: $(cat "$file")"
}

# The id of the first window whose name matches, waiting a while for it.
find_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    fail "no window named '$1'"
}

# The colour of one pixel as "r g b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# Under the sanitizers, the display's own libraries (D-Bus, the GL driver)
# leak at exit; that is not ours to fix, and the headless unit tests keep
# leak checking for our code.
quiet_display_leaks() {
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Starts the app ($velmora) in the background for $1 seconds, with its data,
# trace, screenshot and output in the scratch folder; further arguments go
# before those.
start_app() {
    local seconds=$1
    shift
    "${emulator[@]}" "$velmora" "$@" --data-dir "$scratch/data" --trace "$scratch/trace" --run-for "$seconds" \
        --screenshot "$scratch/shot.png" >"$scratch/out" 2>"$scratch/log" &
    app_pid=$!
}

# Waits for the app started in the background to end by itself.
wait_app() {
    wait "$app_pid" || fail "${1:-velmora} exited with $?: $(cat "$scratch/log")"
    app_pid=""
}

# Waits for the app's first picture and reads where its canvas lies in the
# window: origin_x, origin_y and scale; first_frame_number reads any other
# number of that trace line.
read_canvas() {
    wait_for_line "$scratch/trace" '"kind":"first-frame"'
    first_frame=$(grep '"kind":"first-frame"' "$scratch/trace")
    origin_x=$(first_frame_number '"window":\{"x')
    origin_y=$(first_frame_number '"window":\{"x":[0-9.]+,"y')
    scale=$(first_frame_number '"scale')
}
first_frame_number() { sed -E "s#.*$1\":([0-9.]+).*#\1#" <<<"$first_frame"; }

# A point of the 1080 x 1920 canvas (y down) in window coordinates, "x y".
canvas_point() {
    awk -v x="$1" -v y="$2" -v ox="$origin_x" -v oy="$origin_y" -v s="$scale" \
        'BEGIN { printf "%d %d", ox + x * s, oy + y * s }'
}

# A click at window coordinates of $window.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}
