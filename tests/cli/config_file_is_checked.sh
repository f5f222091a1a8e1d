#!/usr/bin/env bash
# A settings file that is not a regular file or is too large is refused at
# once, saying why, with exit status 1: nothing waits on a FIFO, nothing
# large is read.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkfifo "$scratch/fifo.json"
mkdir "$scratch/folder.json"
{ printf '{"pad": "'; head -c 1048576 /dev/zero | tr '\0' 'x'; printf '"}'; } >"$scratch/big.json"

check() {
    local config=$1 reason=$2 status=0
    timeout 30 "${emulator[@]}" "$velmora" --headless --run-for 1 --config "$config" --data-dir "$scratch/data" \
        >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ] || { echo "--config $config: exit status $status, not 1"; cat "$scratch/err"; exit 1; }
    grep -qF "$config" "$scratch/err" || { echo "--config $config: the file is not named"; cat "$scratch/err"; exit 1; }
    grep -qF "$reason" "$scratch/err" || { echo "--config $config: no '$reason'"; cat "$scratch/err"; exit 1; }
}
check "$scratch/fifo.json" "not a regular file"
check "$scratch/folder.json" "not a regular file"
check "$scratch/big.json" "larger than 1048576 bytes"
check "$scratch/missing.json" "no such file"
echo ok
