#!/usr/bin/env bash
# Installs what is missing, builds Orrinth and starts it: the desktop program when
# there is a display, otherwise one generation from the headless generator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORRINTH_BUILD_TESTS=OFF >/dev/null
cmake --build build-release >&2  # keep stdout for the readout
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build-release/src/ui/orrinth ]; then
    exec build-release/src/ui/orrinth "$@"
fi
exec build-release/src/cli/orrinth-gen "$@"
