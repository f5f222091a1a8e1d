#!/usr/bin/env bash
# The peak memory of the app on the simulated phone with its Java host in
# the embedded VM against the in-process one (the VM's to be at most 1.6x),
# headless for a few seconds of its start-up, and how much a million bridge
# calls into the VM grow the process (to be less than 10 MB). The app's VM
# is the one its settings name (java.vm: Zero where installed, also the bridge
# benchmark's by default; JavaBridgeBench --vm=server measures the server VM).
#   bench/java_memory.sh [path/to/velmora] [path/to/JavaBridgeBench]
set -euo pipefail
velmora=${1:-build/default/velmora}
bridge_bench=${2:-$(dirname "$velmora")/bench/JavaBridgeBench}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

peak_kb() {
    rm -rf "$scratch/data"
    /usr/bin/time -f %M -o "$scratch/rss" \
        "$velmora" --headless --run-for 6 --data-dir "$scratch/data" "$@" >/dev/null 2>&1
    cat "$scratch/rss"
}
inprocess=$(peak_kb)
jvm=$(peak_kb --java jvm)
awk -v i="$inprocess" -v j="$jvm" 'BEGIN {
    printf "peak memory, phone, headless: in-process %5.1f MB, --java jvm %5.1f MB: %.2fx\n",
           i / 1024, j / 1024, j / i }'
if [ -x "$bridge_bench" ]; then
    "$bridge_bench" --benchmark_filter=JvmMillionCalls 2>/dev/null |
        sed -nE 's/.*grown_MB=([0-9.]+).*/a million bridge calls into the VM: +\1 MB resident/p'
fi
