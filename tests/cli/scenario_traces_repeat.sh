#!/usr/bin/env bash
# The scenarios that cross the host's threads (a toast made on the UI thread,
# the sign-in sheet, a held backend request, an ad closed early) give the
# same trace on every run, in both Java modes, once the loopback port and
# the data folder are taken out. TRACE_REPEATS runs each more often.
set -euo pipefail
velmora=$1
repeats=${TRACE_REPEATS:-10}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

scenarios=(sign_in_cancel_says_so first_connect login_answer_twice rewarded_closed_early keyboard_sign_in)
for java in inprocess jvm; do
    for name in "${scenarios[@]}"; do
        for run in $(seq 1 "$repeats"); do
            data="$scratch/data-$java-$name-$run"
            "$velmora" --java "$java" --scenario "tests/scenarios/$name.scn" --data-dir "$data" \
                2>"$scratch/err" >"$scratch/raw" ||
                { echo "$name ($java, run $run) failed"; cat "$scratch/err"; exit 1; }
            sed -E "s/127\.0\.0\.1:[0-9]+/127.0.0.1:PORT/g; s#$data#DATA#g" "$scratch/raw" \
                >"$scratch/$java-$name-$run"
        done
        for run in $(seq 2 "$repeats"); do
            diff "$scratch/$java-$name-1" "$scratch/$java-$name-$run" >"$scratch/diff" ||
                { echo "$name ($java): run $run traced otherwise than run 1"; head -20 "$scratch/diff"; exit 1; }
        done
    done
done
echo ok
