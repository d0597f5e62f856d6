#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the cost of one system as a table:
# generation, text readout, JSON, the JSON writers alone, whole orrinth-gen runs
# per format, and the floor; then, with valgrind, callgrind's instruction counts
# of whole runs (1,000 systems of seed 42, output to /dev/null), which do not
# drift with a noisy machine.
#   BENCH_SECONDS=1   minimum time per repetition
#   BENCH_REPS=5      repetitions; the table shows their median (this machine's
#                     speed moves by up to a third from one minute to the next)
#   CALLGRIND=0       skip the instruction counts
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target orrinth_bench orrinth-gen >/dev/null
build-bench/bench/orrinth_bench --benchmark_min_time="${BENCH_SECONDS:-1}" \
    --benchmark_repetitions="${BENCH_REPS:-5}" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    /^name,/ { for (i = 1; i <= NF; i++) { header[i] = $i; gsub(/"/, "", header[i]) } next }
    /^"BM_.*_median"/ {
        name = $1; gsub(/"|BM_|_median/, "", name)
        for (i = 1; i <= NF; i++) {
            if (header[i] == "cpu_time") cpu[name] = $i
            if (header[i] == "time_unit") unit[name] = $i
            if (header[i] == "items_per_second") rate[name] = $i
            if (header[i] == "rolls/system" && $i != "") rolls = $i
            if (header[i] == "bytes/system" && $i != "") bytes = $i
        }
        order[++n] = name
        next
    }
    END {
        labels["Generation"] = "(a) generation"
        labels["GenerationAndReadout"] = "(b) generation + text readout"
        labels["GenerationReadoutAndJson"] = "(c) generation + readout + JSON"
        labels["JsonStreamingWriter"] = "JSON writer alone: streaming"
        labels["JsonDocumentWriter"] = "JSON writer alone: nlohmann document"
        for (j = 1; j <= 2; j++) {
            labels["WholeRun/text/" j "/real_time"] = "whole orrinth-gen run, text, --jobs " j " (wall)"
            labels["WholeRun/rtf/" j "/real_time"] = "whole orrinth-gen run, RTF, --jobs " j " (wall)"
            labels["WholeRun/json/" j "/real_time"] = "whole orrinth-gen run, JSON, --jobs " j " (wall)"
        }
        labels["Floor"] = "floor: same draws, reseeds and bytes"
        print "| per system | time (us) | systems/s |\n|---|---:|---:|"
        for (i = 1; i <= n; i++) {
            k = order[i]
            us = 1e6 / rate[k]
            printf "| %s | %.1f | %.0f |\n", labels[k], us, rate[k]
        }
        printf "\nrolls per system: %.0f, text bytes per system: %.0f, (b) / floor: %.1fx\n",
               rolls, bytes, rate["Floor"] / rate["GenerationAndReadout"]
    }'

[ "${CALLGRIND:-1}" = 0 ] && exit 0
command -v valgrind >/dev/null || { echo "(no valgrind: instruction counts skipped)"; exit 0; }
echo
echo "| whole run, 1,000 systems of seed 42 | instructions per system, default --jobs | --jobs 1 |"
echo "|---|---:|---:|"
count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        build-bench/src/cli/orrinth-gen --seed 42 --count 1000 "$@" \
        2>&1 >/dev/null | awk '/Collected :/ { printf "%.0f", $NF / 1000 }'
}
# With two threads the count moves by a percent or two from run to run, as the
# hand-overs between them fall differently; one job gives the same count every time.
for format in text rtf json; do
    printf "| %s | %s | %s |\n" "$format" "$(count --format "$format")" \
        "$(count --format "$format" --jobs 1)"
done
