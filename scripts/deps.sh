#!/usr/bin/env bash
# Installs the Debian packages Orrinth needs that are not installed yet.
# Usage: scripts/deps.sh build|package|test (test includes what package needs)
set -euo pipefail

build_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libpcg-cpp-dev
            nlohmann-json3-dev libunistring-dev fonts-dejavu-core scdoc librsvg2-bin
            libcairo2-dev libpango1.0-dev)
package_pkgs=(dpkg-dev desktop-file-utils appstream lintian man-db bash-completion xvfb xauth)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev valgrind xvfb xauth pandoc libyaml-cpp-dev poppler-utils
           libxml2-utils
           clang libclang-rt-14-dev acl attr "${package_pkgs[@]}")

pkgs=("${build_pkgs[@]}")
case "${1:-build}" in
    package) pkgs+=("${package_pkgs[@]}") ;;
    test) pkgs+=("${test_pkgs[@]}") ;;
esac

missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
