#!/usr/bin/env bash
# The country list at 5,000 rows against the scene's 52, measured in one
# run: a keystroke, a scroll frame and a redraw as ratios to the 52-row
# figures (each to be at most 1.5x), the search alone, and the peak memory
# of a process that opened the list (5,000 rows to hold at most 5 MB more).
#   bench/country_list.sh [path/to/CountrySearchBench]
set -euo pipefail
bench=${1:-build/default/bench/CountrySearchBench}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$bench" --benchmark_format=csv --benchmark_min_time=0.5s 2>/dev/null >"$scratch/times.csv"
# name,iterations,real_time,cpu_time,time_unit,...: the real time in ms.
awk -F, '$1 ~ /^"BM_/ {
        gsub(/"/, "", $1); split($1, part, "/")
        ms = $3 / ($5 == "us" ? 1000 : $5 == "ns" ? 1e6 : 1)
        t[part[1], part[2]] = ms; names[part[1]] = 1
    }
    END {
        for (n in names)
            printf "%-28s 52: %8.3f ms  5000: %8.3f ms  %5.2fx\n", n, t[n, 52], t[n, 5000],
                   t[n, 5000] / t[n, 52]
    }' "$scratch/times.csv" | sort

peak_kb() {
    /usr/bin/time -f %M -o "$scratch/rss" "$bench" --benchmark_filter="BM_RedrawOfCountries/$1\$" \
        --benchmark_min_time=1x >/dev/null 2>&1
    cat "$scratch/rss"
}
few=$(peak_kb 52)
many=$(peak_kb 5000)
awk -v f="$few" -v m="$many" 'BEGIN {
    printf "peak memory                  52: %6.1f MB   5000: %6.1f MB   +%.1f MB\n",
           f / 1024, m / 1024, (m - f) / 1024 }'
