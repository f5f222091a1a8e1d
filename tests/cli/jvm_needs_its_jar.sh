#!/usr/bin/env bash
# --java jvm without the host's classes beside the program stops at once,
# saying where it looked; the in-process machine needs no jar.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$velmora" "$scratch/velmora"
printf 'mode phone\nadvance 0.5\n' >"$scratch/short.scn"

status=0
"${emulator[@]}" "$scratch/velmora" --java jvm --scenario "$scratch/short.scn" --data-dir "$scratch/data" \
  >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; cat "$scratch/err"; exit 1; }
grep -q "needs the host's Java classes in '$scratch/velmora.jar'" "$scratch/err" ||
  { echo "the message does not name the jar"; cat "$scratch/err"; exit 1; }

# The app's own jar alone is not enough: the simulated host's is needed too.
cp "$(dirname "$velmora")/velmora.jar" "$scratch/velmora.jar"
status=0
"${emulator[@]}" "$scratch/velmora" --java jvm --scenario "$scratch/short.scn" --data-dir "$scratch/data" \
  >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; cat "$scratch/err"; exit 1; }
grep -q "needs the host's Java classes in '$scratch/velmora-desktop.jar'" "$scratch/err" ||
  { echo "the message does not name the desktop jar"; cat "$scratch/err"; exit 1; }

"${emulator[@]}" "$scratch/velmora" --java inprocess --scenario "$scratch/short.scn" --data-dir "$scratch/data" \
  >"$scratch/out" 2>"$scratch/err" || { echo "the in-process run failed"; cat "$scratch/err"; exit 1; }
echo ok
