#!/usr/bin/env bash
# --screenshot writes only to a regular file or a new path: anything else
# (a FIFO, a device, a folder, a link) is refused with exit status 2 and left
# as it is. A trace or picture that cannot be written (a full disk) ends the
# run with exit status 1 and names the file and the reason; a scenario says
# so before what the missing trace made it conclude.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {
    local status=0
    timeout 60 "${emulator[@]}" "$velmora" --data-dir "$scratch/data" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    echo "$status"
}

mkfifo "$scratch/fifo.png"
mkdir "$scratch/folder.png"
printf 'x' >"$scratch/target"
ln -s "$scratch/target" "$scratch/link.png"
for target in "$scratch/fifo.png" "$scratch/folder.png" "$scratch/link.png" /dev/null; do
    status=$(run --headless --run-for 0.5 --screenshot "$target")
    [ "$status" -eq 2 ] || { echo "--screenshot $target: exit status $status, not 2"; cat "$scratch/err"; exit 1; }
    grep -qF "'$target' is not a regular file" "$scratch/err" ||
        { echo "--screenshot $target: not named"; cat "$scratch/err"; exit 1; }
done
[ -p "$scratch/fifo.png" ] && [ -d "$scratch/folder.png" ] && [ -L "$scratch/link.png" ] &&
    [ "$(cat "$scratch/target")" = x ] && [ -c /dev/null ] ||
    { echo "a refused target was changed"; exit 1; }

for target in "$scratch/new.png" "$scratch/target"; do
    status=$(run --headless --run-for 0.5 --screenshot "$target")
    [ "$status" -eq 0 ] || { echo "--screenshot $target: exit status $status"; cat "$scratch/err"; exit 1; }
    [ "$(head -c 4 "$target" | tail -c 3)" = PNG ] || { echo "$target is not a PNG"; exit 1; }
done

if [ -c /dev/full ]; then
    status=$(run --headless --run-for 0.5 --trace /dev/full)
    [ "$status" -eq 1 ] || { echo "--trace /dev/full: exit status $status, not 1"; cat "$scratch/err"; exit 1; }
    grep -qF "cannot write the trace file '/dev/full': No space left on device" "$scratch/err" ||
        { echo "--trace /dev/full: the file or the reason is not named"; cat "$scratch/err"; exit 1; }

    status=$(run --scenario tests/scenarios/first_connect.scn --trace /dev/full)
    [ "$status" -eq 1 ] || { echo "scenario --trace /dev/full: exit status $status, not 1"; cat "$scratch/err"; exit 1; }
    first=$(grep -v '^\[' "$scratch/err" | head -1)
    case "$first" in
        *"cannot write the trace file '/dev/full': No space left on device"*) ;;
        *) echo "scenario --trace /dev/full: the trace is not named first"; cat "$scratch/err"; exit 1 ;;
    esac
fi
echo ok
