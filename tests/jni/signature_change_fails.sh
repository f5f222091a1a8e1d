#!/usr/bin/env bash
# The signature check catches one changed signature: NativeRunnable.run is
# registered as (I)V in a copy of the sources, which the classes do not have.
set -euo pipefail
check=$1 javap=$2 classpath=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
changed=()
for source in "$@"; do
  copy="$scratch/$(basename "$source")"
  sed 's/const_cast<char\*>("run"), const_cast<char\*>("(J)V")/const_cast<char*>("run"), const_cast<char*>("(I)V")/' \
    "$source" >"$copy"
  changed+=("$copy")
done
grep -q '"run"), const_cast<char\*>("(I)V")' "$scratch"/*.cpp ||
  { echo "no source registers NativeRunnable.run as (J)V any more"; exit 1; }

python3 "$check" "$javap" "$classpath" "$@" >"$scratch/clean" ||
  { echo "the unchanged sources fail:"; cat "$scratch/clean"; exit 1; }
status=0
python3 "$check" "$javap" "$classpath" "${changed[@]}" >"$scratch/out" || status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; cat "$scratch/out"; exit 1; }
grep -q 'com/velmora/rt/NativeRunnable.run(I)V (native): the class has' "$scratch/out" ||
  { echo "the report does not name the changed method:"; cat "$scratch/out"; exit 1; }
echo ok
