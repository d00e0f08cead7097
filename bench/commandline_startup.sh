#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel
# The command line's own start-up against its work: each mode run on three
# solves (what is left is starting and ending the program) and on 100,000
# solves, in turn, pinned to two cores; the work is the difference of the
# medians, given also as a share of the start-up.
#   bench/commandline_startup.sh [BUILD-DIR] [RUNS]
# Two files of 100,000 made-up solves: a comma list to the hundredth on one
# line (690 KB, as a timer's list is pasted) and one unrounded time a line
# (1.9 MB). Wall time from process start to exit, and the CPU time the
# process used (user + system), each the median of RUNS.
set -euo pipefail

build=${1:-build}
runs=${2:-21}
program=$build/app/tamberlune
[ -x "$program" ] || { echo "no $program: build the project first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch/config
printf '12.34, 11.02, 13.50\n' >"$scratch/three.txt"
awk 'BEGIN { srand(14); for (i = 0; i < 100000; ++i) {
        t = 12 + 1.5 * (rand() + rand() + rand() + rand() - 2) * 1.7
        printf "%s%.2f", (i ? ", " : ""), (t < 3 ? 3 : t) } print "" }' >"$scratch/comma.txt"
# Log-normal around 12 s (sigma 0.16), every digit a double prints.
awk 'BEGIN { srand(15); for (i = 0; i < 100000; ++i) {
        z = sqrt(-2 * log(1 - rand())) * cos(6.283185307179586 * rand())
        printf "%.17g\n", exp(log(12) + 0.16 * z) } }' >"$scratch/lines.txt"

cores=()
command -v taskset >/dev/null && cores=(taskset -c 0,1)

# One run: wall and CPU milliseconds, "wall cpu".
measure() {
    local start end cpu
    start=$(date +%s%N)
    cpu=$( { TIMEFORMAT='%U %S'; time "${cores[@]}" "$program" "$@" >/dev/null 2>&1; } 2>&1 )
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(awk -v u="${cpu% *}" -v s="${cpu#* }" 'BEGIN { printf "%d", (u + s) * 1000 }')"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-14s %-10s %9s %9s %9s %9s %7s  (ms, median of %d, %s)\n' mode list \
    start-up 100000 work cpu-work share "$runs" "${cores[*]:-all cores}"
for mode in print-stats output; do
    options=(--print-stats)
    [ "$mode" = output ] && options=(--output "$scratch/chart.png")
    for list in comma lines; do
        : >"$scratch/small" && : >"$scratch/large"
        for ((i = 0; i < runs + 2; ++i)); do
            small=$(measure "${options[@]}" "$scratch/three.txt")
            large=$(measure "${options[@]}" "$scratch/$list.txt")
            ((i >= 2)) || continue # two warm-up runs
            echo "$small" >>"$scratch/small"
            echo "$large" >>"$scratch/large"
        done
        startWall=$(cut -d' ' -f1 "$scratch/small" | median)
        largeWall=$(cut -d' ' -f1 "$scratch/large" | median)
        startCpu=$(cut -d' ' -f2 "$scratch/small" | median)
        largeCpu=$(cut -d' ' -f2 "$scratch/large" | median)
        work=$((largeWall - startWall))
        printf '%-14s %-10s %9s %9s %9s %9s %7s\n' "--$mode" "$list" "$startWall" "$largeWall" \
            "$work" "$((largeCpu - startCpu))" "$(awk -v w="$work" -v s="$startWall" \
            'BEGIN { printf "%.2f", w / s }')"
    done
done
