#!/usr/bin/env bash
# The country list at 5,000 rows against the scene's 52, measured in one
# run: a keystroke, a scroll frame and a redraw as ratios to the 52-row
# figures (each to be at most 1.5x), the search alone, and the peak memory
# of a process that opened the list (5,000 rows to hold at most 5 MB more).
# Each figure comes from a process of its own, so that one list's memory
# and window do not weigh on the next. Last, where the program has it, the
# keystroke and the scroll frame of the 52 bound to rows only in sight.
#   bench/country_list.sh [path/to/CountrySearchBench]
set -euo pipefail
bench=${1:-build/default/bench/CountrySearchBench}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# "<ms> <peak KB>" of one benchmark at one number of rows.
measure() {
    local name=$1 rows=$2
    /usr/bin/time -f %M -o "$scratch/rss" "$bench" --benchmark_color=false \
        --benchmark_min_time=0.5 --benchmark_filter="^$name/$rows\$" >"$scratch/out" 2>/dev/null
    # "BM_Name/rows  <real time> <unit> ...": the real time in ms.
    awk '$1 ~ /^BM_/ { printf "%f ", $2 / ($3 == "us" ? 1000 : $3 == "ns" ? 1e6 : 1) }' \
        "$scratch/out"
    cat "$scratch/rss"
}

for name in BM_KeystrokeInCountries BM_ScrollFrameInCountries BM_RedrawOfCountries \
    BM_SearchOnlyInCountries; do
    read -r few few_kb <<<"$(measure "$name" 52)"
    read -r many many_kb <<<"$(measure "$name" 5000)"
    awk -v n="$name" -v f="$few" -v m="$many" -v fk="$few_kb" -v mk="$many_kb" 'BEGIN {
        printf "%-26s 52: %8.3f ms  5000: %8.3f ms  %6.2fx   peak %5.1f MB against %5.1f MB: +%.1f MB\n",
               n, f, m, m / f, mk / 1024, fk / 1024, (mk - fk) / 1024 }'
done

# The window of rows itself: the scene's 52 bound to rows only in sight
# against a row each, the rows in sight being the same (where the program
# measures that).
if "$bench" --benchmark_list_tests=true 2>/dev/null | grep -qx 'BM_Keystroke/in_sight/52'; then
    for pair in "BM_Keystroke BM_KeystrokeInCountries" "BM_ScrollFrame BM_ScrollFrameInCountries"; do
        read -r window each <<<"$pair"
        read -r alone _ <<<"$(measure "$each" 52)"
        read -r bound _ <<<"$(measure "$window/in_sight" 52)"
        awk -v n="$window" -v a="$alone" -v b="$bound" 'BEGIN {
            printf "%-26s 52, a row each: %8.3f ms  only in sight: %8.3f ms  %6.2fx\n",
                   n, a, b, b / a }'
    done
fi
