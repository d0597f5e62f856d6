#!/usr/bin/env bash
# Builds the Debian package (with Debian's hardening flags), checks it with the
# ecosystem's validators, then installs it on this machine, tries the installed
# programs, checks the installed file list and purges the package again. Any orrinth
# package installed before is replaced and left removed.
# Usage: scripts/package.sh [BUILD_DIR]
#   without BUILD_DIR: a Release build of both programs in build-package/;
#   with it: packs that build as it is (configured with scripts/debflags.sh's flags and
#   the prefix /usr, as scripts/test.sh configures build-test), so the tests' build is
#   not made twice.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package >&2

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
fail() {
    echo "package: $*" >&2
    exit 1
}

echo "== package: build"
build="${1:-}"
if [ -z "$build" ]; then
    source scripts/debflags.sh
    build=build-package
    cmake --preset package >/dev/null
    cmake --build --preset package
fi
[ -f "$build/CPackConfig.cmake" ] || fail "$build is not a configured build folder"
grep -q '^CMAKE_INSTALL_PREFIX:PATH=/usr$' "$build/CMakeCache.txt" ||
    fail "$build does not install into /usr"
grep -q '^CMAKE_CXX_FLAGS:STRING=.*-D_FORTIFY_SOURCE' "$build/CMakeCache.txt" ||
    fail "$build was not configured with Debian's hardening flags (scripts/debflags.sh)"
rm -f "$build"/orrinth_*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/orrinth_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack did not write $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\|Section\):/\1:/p'

# Every file the package must install, and nothing else.
expected=(
    /usr/bin/orrinth
    /usr/bin/orrinth-gen
    /usr/share/applications/org.orrinth.Orrinth.desktop
    /usr/share/metainfo/org.orrinth.Orrinth.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/org.orrinth.Orrinth.svg
    /usr/share/icons/hicolor/16x16/apps/org.orrinth.Orrinth.png
    /usr/share/icons/hicolor/32x32/apps/org.orrinth.Orrinth.png
    /usr/share/icons/hicolor/48x48/apps/org.orrinth.Orrinth.png
    /usr/share/icons/hicolor/64x64/apps/org.orrinth.Orrinth.png
    /usr/share/icons/hicolor/128x128/apps/org.orrinth.Orrinth.png
    /usr/share/icons/hicolor/256x256/apps/org.orrinth.Orrinth.png
    /usr/share/man/man1/orrinth.1.gz
    /usr/share/man/man1/orrinth-gen.1.gz
    /usr/share/bash-completion/completions/orrinth-gen
    /usr/share/doc/orrinth/copyright
    /usr/share/doc/orrinth/changelog.gz
)

echo "== package: validate"
root="$build/deb-root"
rm -rf "$root"
dpkg-deb --extract "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.orrinth.Orrinth.desktop"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/org.orrinth.Orrinth.metainfo.xml"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    # lintian's own manual page check: any message from groff is a fault.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
lintian --fail-on error,warning --display-info "$deb"

echo "== package: install"
if dpkg-query -W -f='${Status}' orrinth 2>/dev/null | grep -q "install ok installed"; then
    echo "replacing the installed orrinth"
    $sudo apt-get purge -y -qq orrinth >/dev/null
fi
# A failed check below must not leave the package installed.
trap '$sudo apt-get purge -y -qq orrinth >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb" >/dev/null

[ "$(command -v orrinth-gen)" = /usr/bin/orrinth-gen ] || fail "orrinth-gen is not /usr/bin/orrinth-gen on PATH"
[ "$(orrinth-gen --version)" = "orrinth-gen $version" ] || fail "orrinth-gen --version: $(orrinth-gen --version)"
system=$(orrinth-gen --seed 1 --name Kalora)
[[ $system == "Kalora is a "* ]] || fail "no system from the installed orrinth-gen"
missing_libs=$(ldd /usr/bin/orrinth /usr/bin/orrinth-gen | grep "not found" || true)
[ -z "$missing_libs" ] || fail "libraries the package does not pull in: $missing_libs"
# The desktop program needs a platform plugin that no library pulls in: it must start on
# an X server and still be running when it is stopped (124), not abort at once.
status=0
xvfb-run -a timeout 5 orrinth >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed orrinth did not start on an X server (exit $status)"
[ "$(man -w orrinth-gen)" = /usr/share/man/man1/orrinth-gen.1.gz ] || fail "man does not find orrinth-gen"
completion=$(bash -c 'source /usr/share/bash-completion/bash_completion
    _completion_loader orrinth-gen
    COMP_WORDS=(orrinth-gen --seed 7 --format ""); COMP_CWORD=4; COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    $(complete -p orrinth-gen | sed "s/.*-F \([^ ]*\) .*/\1/") orrinth-gen "" --format
    echo "${COMPREPLY[*]}"')
# The completion is written by hand, so it is held to the formats the program names.
formats=$(orrinth-gen --help | sed -n 's/^  --format FORMAT *//p' | sed 's/ or /, /; s/, / /g')
[ "$completion" = "$formats" ] || fail "completion of --format gives '$completion', orrinth-gen --help '$formats'"

installed=$(dpkg -L orrinth | while read -r path; do [ -d "$path" ] || echo "$path"; done | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] || fail "installed files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$installed") || true)"
for path in "${expected[@]}"; do
    [ -f "$path" ] || fail "$path is listed but not on disk"
done
echo "installed ${#expected[@]} files; orrinth-gen --version: $(orrinth-gen --version)"

echo "== package: remove"
trap - EXIT
$sudo apt-get purge -y -qq orrinth >/dev/null
! dpkg-query -W -f='${Status}' orrinth 2>/dev/null | grep -q "installed" || fail "orrinth is still installed"
for path in "${expected[@]}"; do
    [ ! -e "$path" ] || fail "$path is still there after the purge"
done
echo "package: $deb built, validated, installed, run and purged"
