#!/usr/bin/env bash
# The peak resident memory of a scenario of many connect cycles against one
# of a few: a long run must hold what a short one holds. Each cycle
# connects, closes the ad, stays connected, disconnects and waits (12 s of
# virtual time); the trace goes to /dev/null.
#   bench/connect_cycles.sh [path/to/velmora] [cycles] [path/to/baseline/velmora]
# Prints the peak of 10 cycles, of the given number (1000 by default) and
# the growth between them, for both programs side by side with a baseline.
set -euo pipefail
velmora=${1:-build/default/velmora}
cycles=${2:-1000}
baseline=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A scenario of N cycles, with the checks a long run needs to keep answering.
write_scenario() {
    local file=$1 count=$2
    {
        echo "mode phone"
        echo "sim signed-in yes"
        echo "advance 2"
        for _ in $(seq "$count"); do
            echo "press MainMenu/ConnectButton"
            echo "sim close-ad"
            echo "advance 6.5"
            echo "expect text MainMenu/Status \"VPN Connected\""
            echo "press MainMenu/DisconnectButton"
            echo "advance 5.5"
        done
        echo "expect trace-count session $count op TrackEvent eventName connecting"
        echo "expect host-calls AdSdk ShowInterstitial $count"
    } >"$file"
}

# Peak resident KB of one scenario run.
peak_kb() {
    local program=$1 file=$2
    rm -rf "$scratch/data"
    /usr/bin/time -f %M -o "$scratch/rss" \
        "$program" --scenario "$file" --data-dir "$scratch/data" >/dev/null 2>"$scratch/err" || {
        echo "scenario failed: $(tail -1 "$scratch/err")" >&2
        return 1
    }
    cat "$scratch/rss"
}

measure() {
    local program=$1 few many
    few=$(peak_kb "$program" "$scratch/few.scn")
    many=$(peak_kb "$program" "$scratch/many.scn")
    awk -v f="$few" -v m="$many" -v n="$cycles" 'BEGIN {
        printf "10 cycles %5.1f MB, %d cycles %5.1f MB: +%.2f MB (%.1f KB a cycle)",
               f / 1024, n, m / 1024, (m - f) / 1024, (m - f) / (n - 10) }'
}

write_scenario "$scratch/few.scn" 10
write_scenario "$scratch/many.scn" "$cycles"
if [ -n "$baseline" ]; then
    printf '%-10s %s\n' "baseline" "$(measure "$baseline")"
fi
printf '%-10s %s\n' "this build" "$(measure "$velmora")"
