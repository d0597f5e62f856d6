#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 30). Saved regression inputs run first; any crash fails.
# The reader's inputs go up to 2 MB, and one taking over 10 s fails: a cost that
# grows faster than the file shows only in files of a few hundred kilobytes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in generation_fuzz writers_fuzz systemread_fuzz mapread_fuzz keptmap_fuzz; do
    case "$target" in
        systemread_fuzz | mapread_fuzz | keptmap_fuzz) limits=(-max_len=2097152 -timeout=10) ;;
        *) limits=(-max_len=4096) ;;
    esac
    bin="build-fuzz/fuzz/$target"
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: regression inputs"
    "$bin" "${limits[@]}" fuzz/regressions/$target/*
    echo "== $target: ${seconds}s"
    "$bin" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$target-" "$corpus" fuzz/regressions/$target 2>&1 | tail -n 12
done
