#!/usr/bin/env bash
# A relaunched app (--append-trace, as restart-app passes it) adds its trace
# to the first run's instead of starting the file anew; without the flag the
# file starts again.
set -euo pipefail
velmora=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() { "$velmora" --headless --run-for 0.5 --data-dir "$scratch/data" --trace "$scratch/trace" "$@" 2>/dev/null; }
scenes() { grep -c '"kind":"scene"' "$scratch/trace" || true; }

run
first=$(scenes)
[ "$first" -gt 0 ] || { echo "the first run traced no scene"; exit 1; }
run --append-trace --sim backend=stalls
[ "$(scenes)" -eq $((first * 2)) ] || { echo "the second run did not add to the trace"; exit 1; }
grep -q '"switch":"backend","value":"stalls"' "$scratch/trace" || { echo "the kept switch is not in the trace"; exit 1; }
run
[ "$(scenes)" -eq "$first" ] || { echo "a run without --append-trace kept the old trace"; exit 1; }
echo ok
