#!/usr/bin/env bash
# Each project scenario run with --record writes a scenario of its own
# steps that, replayed, passes and gives the same trace (the scenario's step
# lines, ports, guest ids and data folders aside), times included.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
compare="$(dirname "$0")/../tools/comparable_trace.py"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

count=0
for scenario in tests/scenarios/*.scn; do
    name=$(basename "$scenario" .scn)
    work="$scratch/$name"
    mkdir -p "$work"
    "${emulator[@]}" "$velmora" --scenario "$scenario" --data-dir "$work/live" --record "$work/rec.scn" \
        >"$work/live.trace" 2>"$work/live.err" || fail "$name did not pass: $(tail -3 "$work/live.err")"
    grep -q '^mode ' "$work/rec.scn" || fail "$name: no mode line in the recording"
    "${emulator[@]}" "$velmora" --scenario "$work/rec.scn" --data-dir "$work/replay" \
        >"$work/replay.trace" 2>"$work/replay.err" ||
        fail "$name's recording did not pass: $(tail -3 "$work/replay.err")"$'\n'"$(cat "$work/rec.scn")"
    python3 "$compare" --data-dir "$work/live" "$work/live.trace" >"$work/live.events"
    python3 "$compare" --data-dir "$work/replay" "$work/replay.trace" >"$work/replay.events"
    diff -u "$work/live.events" "$work/replay.events" >"$work/diff" ||
        fail "$name's replay traced otherwise:"$'\n'"$(head -40 "$work/diff")"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no scenarios found"
echo "PASS: every scenario's recording replays with its trace"
