#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the cost of one system as a table,
# with the ratio of generation plus text readout to the floor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target orrinth_bench >/dev/null
build-bench/bench/orrinth_bench --benchmark_min_time="${BENCH_SECONDS:-2}" \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    /^name,/ { for (i = 1; i <= NF; i++) { header[i] = $i; gsub(/"/, "", header[i]) } next }
    /^"BM_/ {
        name = $1; gsub(/"|BM_/, "", name)
        cpu[name] = $4; unit = $5
        for (i = 1; i <= NF; i++) {
            if (header[i] == "rolls/system") rolls = $i
            if (header[i] == "bytes/system") bytes = $i
        }
        order[++n] = name
        next
    }
    END {
        labels["Generation"] = "(a) generation"
        labels["GenerationAndReadout"] = "(b) generation + text readout"
        labels["GenerationReadoutAndJson"] = "(c) generation + readout + JSON"
        labels["Floor"] = "floor: same draws, reseeds and bytes"
        printf "| per system | CPU time (%s) |\n|---|---|\n", unit
        for (i = 1; i <= n; i++) printf "| %s | %.1f |\n", labels[order[i]], cpu[order[i]]
        printf "\nrolls per system: %.0f, bytes per system: %.0f, (b) / floor: %.1fx\n",
               rolls, bytes, cpu["GenerationAndReadout"] / cpu["Floor"]
    }'
