#!/usr/bin/env bash
# A scenario whose expectation is wrong must fail through the real binary,
# naming the file, the line and what it expected.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/mistake.scn" <<'SCN'
mode desktop
advance 6
expect text MainMenu/NoSuchObject "VPN Connected"
SCN

status=0
"${emulator[@]}" "$velmora" --scenario "$scratch/mistake.scn" --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -ne 0 ] || { echo "the scenario passed although its expectation is wrong"; exit 1; }
grep -q 'mistake.scn:3' "$scratch/out" "$scratch/err" || { echo "no file:line in the message"; cat "$scratch/err"; exit 1; }
grep -q 'NoSuchObject' "$scratch/out" "$scratch/err" || { echo "the message does not say what was expected"; exit 1; }

printf 'mode desktop\nfly away\n' >"$scratch/unknown.scn"
status=0
"${emulator[@]}" "$velmora" --scenario "$scratch/unknown.scn" --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -ne 0 ] || { echo "an unknown step passed"; exit 1; }
grep -q 'unknown.scn:2' "$scratch/out" "$scratch/err" || { echo "no file:line for the unknown step"; cat "$scratch/err"; exit 1; }
echo ok
