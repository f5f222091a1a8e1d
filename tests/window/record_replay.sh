#!/usr/bin/env bash
# A session recorded in a real window replays headless: xdotool drives a
# first connect with its sign-in and interstitial, a change of country
# through the list's search and a disconnect; the app is ended as a
# terminal's Ctrl+C would; the recording, replayed with the host's classes
# in C++ and in Java, passes its closing expectations and traces the same
# events in the same order as the window did. A second session killed
# outright leaves a recording that still replays up to its last step.
set -euo pipefail
velmora=$1
compare="$(dirname "$0")/../tools/comparable_trace.py"
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks

# Starts the app recording into $1, its trace in $scratch/trace.
start_recording() {
    rm -f "$scratch/trace"
    "${emulator[@]}" "$velmora" --record "$1" --data-dir "$scratch/$2" --trace "$scratch/trace" \
        >"$scratch/out" 2>"$scratch/log" &
    app_pid=$!
}

# The last trace line's number of lines matching a pattern.
count_lines() { grep -c "$1" "$scratch/trace" || true; }

# Waits until the trace has more than $2 lines matching $1.
wait_for_more() {
    local pattern=$1 before=$2
    for _ in $(seq 150); do
        [ "$(count_lines "$pattern")" -gt "$before" ] && return 0
        sleep 0.1
    done
    fail "no new line matching '$pattern' in the trace"
}

start_recording "$scratch/session.scn" live
read_canvas
connect_x=$(first_frame_number '"MainMenu/ConnectButton":\{"x')
connect_y=$(first_frame_number '"MainMenu/ConnectButton":\{"x":[0-9]+,"y')
read -r country_x country_y <<<"$(canvas_point 540 1570)"
read -r search_x search_y <<<"$(canvas_point 540 385)"
read -r row_x row_y <<<"$(canvas_point 310 536)"
# The simulated phone's own screens are drawn in 1080 x 1920 GUI units, y down.
read -r continue_x continue_y <<<"$(canvas_point 540 1560)"
read -r close_x close_y <<<"$(canvas_point 950 130)"
window=$(find_window '^Velmora$')
# Start-up's timers behind: the banner comes three seconds after the screen.
wait_for_line "$scratch/trace" '"method":"ShowBanner"'

# First connect: the sign-in sheet, then the interstitial before connecting.
click "$connect_x" "$connect_y"
wait_for_line "$scratch/trace" '"class":"com.brenk.vantuext.RURezu","method":"login"'
sleep 0.5
click "$continue_x" "$continue_y"
wait_for_line "$scratch/trace" '"format":"interstitial","event":"shown"'
sleep 0.5
click "$close_x" "$close_y"
wait_for_line "$scratch/trace" '"format":"interstitial","event":"hidden"'
wait_for_line "$scratch/trace" '"status":"VPN Connected"'
sleep 2

# A country through the search field; the change is preceded by an interstitial.
shown=$(count_lines '"format":"interstitial","event":"shown"')
click "$country_x" "$country_y"
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/Country"'
sleep 0.3
click "$search_x" "$search_y"
sleep 0.2
xdotool type --window "$window" --delay 80 "turk"
wait_for_line "$scratch/trace" '"search":"turk","shown":1'
sleep 0.3
click "$row_x" "$row_y"
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/CountryList/Card/Viewport/Items/CountryRow"'
wait_for_more '"format":"interstitial","event":"shown"' "$shown"
sleep 0.5
xdotool key --window "$window" Escape
wait_for_more '"format":"interstitial","event":"hidden"' 1
sleep 1

# Disconnect, then end the app as Ctrl+C in its terminal would.
click "$connect_x" "$connect_y"
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/DisconnectButton"'
sleep 1
kill -TERM "$app_pid"
wait_app "the recording session"

recording="$scratch/session.scn"
for step in '^mode phone$' '^tap MainMenu/ConnectButton$' '^tap SimulatedPhone/SignInSheet/Continue$' \
    '^tap SimulatedPhone/FullScreenAd/Close$' '^tap MainMenu/CountryList/Card/Search$' \
    '^type MainMenu/CountryList/Card/Search "turk"$' '^tap country "Türkiye"$' '^key Escape$' \
    '^tap MainMenu/DisconnectButton$' '^expect connect-state Uncollected$' \
    '^expect text MainMenu/Country/Name "Türkiye"$' '^expect dialog none$'; do
    grep -q "$step" "$recording" || fail "no step matching '$step' in the recording:"$'\n'"$(cat "$recording")"
done
grep -q '^# Recorded .* by velmora ' "$recording" || fail "the recording does not say when and by which build"
grep -q "^# as: velmora --record " "$recording" || fail "the recording does not give its arguments"

python3 "$compare" --events --data-dir "$scratch/live" "$scratch/trace" >"$scratch/live.events"
for java in inprocess jvm; do
    "${emulator[@]}" "$velmora" --java "$java" --scenario "$recording" --data-dir "$scratch/replay-$java" \
        >"$scratch/replay-$java.trace" 2>"$scratch/replay-$java.log" ||
        fail "the replay on $java did not pass: $(tail -3 "$scratch/replay-$java.log")"
    python3 "$compare" --events --data-dir "$scratch/replay-$java" "$scratch/replay-$java.trace" \
        >"$scratch/replay-$java.events"
    diff -u "$scratch/live.events" "$scratch/replay-$java.events" >"$scratch/diff" ||
        fail "the replay on $java traced otherwise than the window:"$'\n'"$(head -60 "$scratch/diff")"
done

# Killed in the middle of a session: the recording holds every whole step.
start_recording "$scratch/killed.scn" killed
read_canvas
wait_for_line "$scratch/trace" '"format":"interstitial","event":"loaded"'
click "$connect_x" "$connect_y"
wait_for_line "$scratch/trace" '"class":"com.brenk.vantuext.RURezu","method":"login"'
sleep 0.3
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
grep -q '^tap MainMenu/ConnectButton$' "$scratch/killed.scn" || fail "the killed session lost its tap"
"${emulator[@]}" "$velmora" --scenario "$scratch/killed.scn" --data-dir "$scratch/replay-killed" \
    >/dev/null 2>"$scratch/replay-killed.log" ||
    fail "the killed session's recording did not replay: $(tail -3 "$scratch/replay-killed.log")"

echo "PASS: the window's session replayed with its $(wc -l <"$scratch/live.events") events, on both Java machines"
