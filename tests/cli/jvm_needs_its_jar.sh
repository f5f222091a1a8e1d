#!/usr/bin/env bash
# --java jvm without the host's classes beside the program stops at once,
# saying where it looked; the in-process machine needs no jar.
set -euo pipefail
velmora=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$velmora" "$scratch/velmora"
printf 'mode phone\nadvance 0.5\n' >"$scratch/short.scn"

status=0
"$scratch/velmora" --java jvm --scenario "$scratch/short.scn" --data-dir "$scratch/data" \
  >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; cat "$scratch/err"; exit 1; }
grep -q "needs the host's Java classes in '$scratch/velmora.jar'" "$scratch/err" ||
  { echo "the message does not name the jar"; cat "$scratch/err"; exit 1; }

# A jar without the runtime's classes (empty, or from another build) ends
# the run with status 1 and the missing class named, not with a crash.
expect_missing_class() {
    local what=$1
    status=0
    (cd "$scratch" && ./velmora --java jvm --scenario short.scn --data-dir data >out 2>err) || status=$?
    [ "$status" -eq 1 ] || { echo "$what: exit status $status, not 1"; cat "$scratch/err"; exit 1; }
    grep -q 'com/velmora/rt/\|com\.velmora\.rt\.' "$scratch/err" ||
        { echo "$what: the missing class is not named"; cat "$scratch/err"; exit 1; }
    if ls "$scratch"/hs_err_pid* >/dev/null 2>&1; then
        echo "$what: the Java VM crashed"; exit 1
    fi
}
(cd "$scratch" && mkdir -p empty && jar cf velmora.jar -C empty .)
expect_missing_class "an empty jar"
printf 'not a jar' >"$scratch/velmora.jar"
expect_missing_class "a file that is no jar"
rm "$scratch/velmora.jar"

"$scratch/velmora" --java inprocess --scenario "$scratch/short.scn" --data-dir "$scratch/data" \
  >"$scratch/out" 2>"$scratch/err" || { echo "the in-process run failed"; cat "$scratch/err"; exit 1; }
echo ok
