#!/usr/bin/env bash
# Installs what is missing, builds Orrinth with warnings as errors and runs every
# test: the unit, window and sweep tests; the core again under ASan/UBSan; the fuzzers;
# the Debian package, validated, installed, run and purged.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

echo "== build and test"
# The tests' build is the package's as well: Debian's hardening flags, installed
# into /usr, so that the package is not built a second time. Without debug
# information, which the package strips anyway and which costs this build a third
# of its time.
export DEB_CXXFLAGS_MAINT_STRIP=-g
source scripts/debflags.sh
cmake --preset dev -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$CXXFLAGS" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build --preset dev
ctest --preset dev

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
# The sanitizers take their own flags.
unset CXXFLAGS LDFLAGS
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== fuzzing"
bash scripts/fuzz.sh

echo "== Debian package"
bash scripts/package.sh build-test
