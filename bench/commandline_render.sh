#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel
# Times the command line from process start to exit: a chart of 100,000 solves
# drawn to PNG, SVG and PDF (and the statistics printed) on two cores.
#   bench/commandline_render.sh [BUILD-DIR] [RUNS]
# Uses hyperfine when it is installed, else a loop around date.
set -euo pipefail

build=${1:-build}
runs=${2:-20}
program=$build/app/tamberlune
[ -x "$program" ] || { echo "no $program: build the project first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Made-up solves around 12 s, the same every run.
awk 'BEGIN { srand(14); for (i = 0; i < 100000; ++i) {
        t = 12 + 1.5 * (rand() + rand() + rand() + rand() - 2) * 1.7
        printf "%s%.2f", (i ? ", " : ""), (t < 3 ? 3 : t) } print "" }' >"$scratch/times.txt"

cores=()
command -v taskset >/dev/null && cores=(taskset -c 0,1)

cases=(
    "png:--output $scratch/chart.png"
    "svg:--output $scratch/chart.svg"
    "pdf:--output $scratch/chart.pdf"
    "png-2x:--output $scratch/chart2.png --scale 2"
    "print-stats:--print-stats"
)

if command -v hyperfine >/dev/null; then
    for entry in "${cases[@]}"; do
        hyperfine --warmup 2 --runs "$runs" -N --command-name "${entry%%:*}" \
            "${cores[*]} $program ${entry#*:} $scratch/times.txt"
    done
    exit 0
fi

printf '%-12s %8s %8s %8s  (ms, %d runs, %s)\n' case median min max "$runs" "${cores[*]:-all cores}"
for entry in "${cases[@]}"; do
    read -r -a options <<<"${entry#*:}"
    times=()
    for ((i = 0; i < runs + 2; ++i)); do
        start=$(date +%s%N)
        "${cores[@]}" "$program" "${options[@]}" "$scratch/times.txt" >/dev/null 2>&1
        end=$(date +%s%N)
        ((i >= 2)) && times+=($(((end - start) / 1000000)))  # two warm-up runs
    done
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    printf '%-12s %8s %8s %8s\n' "${entry%%:*}" "${sorted[$((runs / 2))]}" "${sorted[0]}" "${sorted[-1]}"
done
