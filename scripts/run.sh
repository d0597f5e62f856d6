#!/usr/bin/env bash
# Installs what is missing, builds Orrinth and starts it: the desktop program when
# there is a display, otherwise one generation from the headless generator.
# Installer and build output go to stderr, so stdout carries only the readout;
# the program runs in the caller's folder, so a relative --output lands there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" build >&2
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DORRINTH_BUILD_TESTS=OFF >&2
cmake --build "$root/build-release" >&2
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$root/build-release/src/ui/orrinth" ]; then
    exec "$root/build-release/src/ui/orrinth" "$@"
fi
exec "$root/build-release/src/cli/orrinth-gen" "$@"
