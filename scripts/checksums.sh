#!/usr/bin/env bash
# SHA-256 of orrinth-gen's text, RTF and JSON output over a seeded run of every
# combination of the three check boxes: any changed byte changes a line.
#
#   scripts/checksums.sh [--gen PATH] [--count N] [--check FILE | --write FILE]
#
# --count   systems per box combination (default 12500: 100,000 systems in all)
# --gen     the orrinth-gen to run (default build-test/src/cli/orrinth-gen)
# --check   compare with FILE, print the lines that differ, fail on any
# --write   record the checksums in FILE (after an intended change of output)
# Without --check or --write the lines go to stdout.
#
# tests/fixtures/checksums.txt holds the CI run (--count 5000);
# tests/fixtures/checksums-100k.txt the full run.
set -euo pipefail
cd "$(dirname "$0")/.."

gen=build-test/src/cli/orrinth-gen
count=12500
mode=print
file=""
while [ $# -gt 0 ]; do
    case "$1" in
        --gen) gen="$2"; shift 2 ;;
        --count) count="$2"; shift 2 ;;
        --check) mode=check; file="$2"; shift 2 ;;
        --write) mode=write; file="$2"; shift 2 ;;
        *) echo "checksums.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -x "$gen" ] || { echo "checksums.sh: no orrinth-gen at $gen" >&2; exit 2; }

# Each combination starts from its own master seed, so no two runs share a system.
combos=("" "--core" "--dark" "--nova" "--core --dark" "--core --nova" "--dark --nova"
        "--core --dark --nova")

checksums() {
    local i=0 flags format sum seed
    for flags in "${combos[@]}"; do
        i=$((i + 1))
        for format in text rtf json; do
            # shellcheck disable=SC2086  # the flags are separate words
            seed=$((i * 1000003))
            sum=$("$gen" --seed "$seed" --count "$count" $flags --format "$format" |
                  sha256sum | cut -d' ' -f1)
            echo "$sum  count=$count seed=$seed flags=$(echo "${flags:-none}" | tr " " ,) format=$format"
        done
    done
}

case "$mode" in
    print) checksums ;;
    write) checksums >"$file"; echo "checksums written to $file" ;;
    check)
        actual=$(checksums)
        if ! diff <(cat "$file") <(echo "$actual"); then
            echo "checksums.sh: output differs from $file (< expected, > actual)" >&2
            exit 1
        fi
        echo "all $(echo "$actual" | wc -l) checksums match $file"
        ;;
esac
