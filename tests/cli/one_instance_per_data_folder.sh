#!/usr/bin/env bash
# A second instance on a data folder in use exits 1 at once, naming the
# folder and the first instance's process id; the first runs on untouched.
# Another folder, or the same one once the first has ended, is free.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$scratch"' EXIT

"${emulator[@]}" "$velmora" --headless --run-for 20 --data-dir "$scratch/data" >"$scratch/first.out" 2>&1 &
first=$!
# The first holds the folder once its store is there.
for _ in $(seq 200); do
    [ -e "$scratch/data/prefs.sqlite" ] && break
    sleep 0.05
done
[ -e "$scratch/data/prefs.sqlite" ] || { echo "the first instance did not start"; cat "$scratch/first.out"; exit 1; }

status=0
timeout 10 "${emulator[@]}" "$velmora" --headless --run-for 5 --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || { echo "second instance: exit status $status, not 1"; cat "$scratch/err"; exit 1; }
grep -qF "'$scratch/data' is in use by another instance (process $first)" "$scratch/err" ||
    { echo "second instance: the folder or the first's process id is not named"; cat "$scratch/err"; exit 1; }
kill -0 "$first" || { echo "the first instance is gone"; exit 1; }

timeout 30 "${emulator[@]}" "$velmora" --headless --run-for 1 --data-dir "$scratch/other" >"$scratch/out" 2>&1 ||
    { echo "another folder is refused"; cat "$scratch/out"; exit 1; }

kill -TERM "$first"
wait "$first" || true
first=
timeout 30 "${emulator[@]}" "$velmora" --headless --run-for 1 --data-dir "$scratch/data" >"$scratch/out" 2>&1 ||
    { echo "the folder stays locked after the first has ended"; cat "$scratch/out"; exit 1; }
echo ok
