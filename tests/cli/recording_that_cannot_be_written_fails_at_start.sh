#!/usr/bin/env bash
# A recording whose file cannot be written stops the run before the app
# starts, with exit status 1 and a message naming the file; live and with a
# scenario alike. So does one that would write over a file the run reads or
# writes itself, which is left as it was.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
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
        "${emulator[@]}" "$velmora" $run --data-dir "$scratch/data" --record "$target" \
            >"$scratch/out" 2>"$scratch/err" || status=$?
        [ "$status" -eq 1 ] || fail "$run --record $target exited with $status, not 1: $(cat "$scratch/err")"
        grep -qF "cannot write the recording '$target'" "$scratch/err" ||
            fail "$run: the message does not name the file: $(cat "$scratch/err")"
        ! grep -q 'simulated backend' "$scratch/err" "$scratch/out" ||
            fail "$run: the app started before the recording was refused"
    done
done
# Each as the recording's file, under another name for the same file.
printf '{}\n' >"$scratch/settings.json"
for clash in "--scenario" "--trace" "--screenshot" "--config"; do
    cp "$scratch/short.scn" "$scratch/kept.scn"
    case $clash in
    --scenario) run=(--scenario "$scratch/kept.scn") ;;
    --config) run=(--scenario "$scratch/short.scn" --config "$scratch/settings.json") ;;
    --screenshot) run=(--headless --run-for 30 --screenshot "$scratch/kept.scn") ;;
    *) run=(--scenario "$scratch/short.scn" "$clash" "$scratch/kept.scn") ;;
    esac
    target="$scratch/./kept.scn"
    [ "$clash" = --config ] && target="$scratch/folder/../settings.json"
    before=$(cat "${target}")
    status=0
    "${emulator[@]}" "$velmora" "${run[@]}" --data-dir "$scratch/data" --record "$target" \
        >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ] || fail "--record over the $clash file exited with $status, not 1: $(cat "$scratch/err")"
    grep -qF "cannot write the recording '$target': it is the $clash file" "$scratch/err" ||
        fail "--record over the $clash file: $(cat "$scratch/err")"
    [ "$(cat "$target")" = "$before" ] || fail "--record over the $clash file changed it"
done
echo "PASS: unwritable recordings are refused at start"
