#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel
# A start with a 100 MB list of times named on the command line, on two
# cores, in a real X window (Xvfb): how long until the window shows, until it
# answers a key (a title typed and copied back), and until SIGTERM ends it
# while the file is still being read.
#   bench/startup_large_file.sh [BUILD-DIR] [RUNS] [MEGABYTES]
# Needs Xvfb, xdotool and xclip.
set -euo pipefail

build=${1:-build}
runs=${2:-5}
megabytes=${3:-100}
program=$build/app/tamberlune
[ -x "$program" ] || { echo "no $program: build the project first" >&2; exit 1; }
for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

scratch=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Made-up solves around 12 s, the same every run.
awk -v bytes=$((megabytes * 1000000)) 'BEGIN { srand(30); n = 0
    while (n < bytes) { t = 12 + 1.5 * (rand() + rand() + rand() + rand() - 2) * 1.7
        s = sprintf("%.2f, ", t < 3 ? 3 : t); printf "%s", s; n += length(s) }
    print "12.00" }' >"$scratch/times.txt"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
server=$!
read -r number <&3
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch"
cores=()
command -v taskset >/dev/null && cores=(taskset -c 0,1)

now() { date +%s%N; }
ms() { echo $((($2 - $1) / 1000000)); }

printf '%-5s %10s %10s %10s  (ms, %s MB, %s)\n' run shown answers sigterm "$megabytes" \
    "${cores[*]:-all cores}"
for ((run = 1; run <= runs; ++run)); do
    start=$(now)
    "${cores[@]}" "$program" "$scratch/times.txt" 2>/dev/null &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Tamberlune$' | head -n 1)
    shown=$(now)
    xdotool windowfocus --sync "$window"
    word="answer$run"
    xdotool key ctrl+a type "$word"
    xdotool key ctrl+a ctrl+c
    until [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$word" ]; do sleep 0.01; done
    answered=$(now)
    kill -TERM "$pid"
    wait "$pid" || true
    ended=$(now)
    printf '%-5s %10s %10s %10s\n' "$run" "$(ms "$start" "$shown")" "$(ms "$start" "$answered")" \
        "$(ms "$answered" "$ended")"
done
