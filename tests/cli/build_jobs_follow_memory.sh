#!/usr/bin/env bash
# `make` runs one compiler per core but no more than one per 2 GB of
# available memory; JOBS= overrides; `make run` builds only the app.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expect_jobs() {
    local available_kb=$1 cores=$2 expected=$3 got
    printf 'MemTotal:       99999999 kB\nMemAvailable:   %s kB\n' "$available_kb" >"$scratch/meminfo"
    got=$(scripts/build_jobs "$scratch/meminfo" "$cores")
    [ "$got" = "$expected" ] || { echo "$available_kb kB, $cores cores: $got jobs, not $expected"; exit 1; }
}
gb=$((1024 * 1024))
expect_jobs $((64 * gb)) 15 15
expect_jobs $((9 * gb)) 15 4
expect_jobs $((3 * gb)) 15 1
expect_jobs $((1 * gb)) 4 1
printf 'MemTotal: 1 kB\n' >"$scratch/meminfo"
[ "$(scripts/build_jobs "$scratch/meminfo" 6)" = 6 ] || { echo "no MemAvailable: not one per core"; exit 1; }

# Read whole first: grep -q leaving early would fail the pipe under pipefail.
build_plan=$(make -n build JOBS=3)
run_plan=$(make -n run JOBS=3)
grep -q -- '--build --preset default -j 3$' <<<"$build_plan" || { echo "JOBS= is not used"; exit 1; }
grep -q -- '--build --preset default -j 3 --target velmora$' <<<"$run_plan" ||
    { echo "make run builds more than the app"; exit 1; }
echo ok
