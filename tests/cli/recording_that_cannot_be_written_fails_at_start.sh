#!/usr/bin/env bash
# A recording whose file cannot be written stops the run before the app
# starts, with exit status 1 and a message naming the file; live and with a
# scenario alike.
set -euo pipefail
velmora=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

printf 'mode desktop\nadvance 1\n' >"$scratch/short.scn"
mkdir "$scratch/folder"
for target in "$scratch/missing/session.scn" "$scratch/folder"; do
    for run in "--headless --run-for 30" "--scenario $scratch/short.scn"; do
        status=0
        # shellcheck disable=SC2086
        "$velmora" $run --data-dir "$scratch/data" --record "$target" \
            >"$scratch/out" 2>"$scratch/err" || status=$?
        [ "$status" -eq 1 ] || fail "$run --record $target exited with $status, not 1: $(cat "$scratch/err")"
        grep -qF "cannot write the recording '$target'" "$scratch/err" ||
            fail "$run: the message does not name the file: $(cat "$scratch/err")"
        ! grep -q 'simulated backend' "$scratch/err" "$scratch/out" ||
            fail "$run: the app started before the recording was refused"
    done
done
echo "PASS: unwritable recordings are refused at start"
