#!/usr/bin/env bash
# Installs what is missing, builds Orrinth with warnings as errors and runs every
# test: the unit, window and sweep tests; the core again under ASan/UBSan; the fuzzers;
# the Debian package, validated, installed, run and purged.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

echo "== build and test"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== fuzzing"
bash scripts/fuzz.sh

echo "== Debian package"
bash scripts/package.sh
