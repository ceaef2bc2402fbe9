#!/usr/bin/env bash
# folders-create against an awk script (mawk) that makes the same selection of lines: a
# ten-million-line folder list holding 10000 names (each repeated a thousand times, blanks around
# some, empty lines between), planned and made under a fresh parent by folders-create, selected
# (trimmed, non-empty, first occurrence) by mawk. Best of three each; the ratio printed is mawk's
# time over folders-create's: 1 or more means folders-create keeps up although it also checks
# every name and makes the folders.
#   bench/folders-create-vs-awk.sh [path/to/zelkano]      (scripts/install-deps.sh --bench installs mawk)
set -euo pipefail
cd "$(dirname "$0")/.."
zelkano="${1:-build/release/bin/zelkano}"
command -v mawk >/dev/null || { echo "mawk missing: scripts/install-deps.sh --bench" >&2; exit 1; }
[[ -x "$zelkano" ]] || { echo "no zelkano at $zelkano: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mawk 'BEGIN {
    for (i = 0; i < 10000000; i++) {
        n = i % 10000
        if (i % 10 == 9) printf "\r\n"
        else if (i % 7 == 0) printf "  parcel%06d \r\n", n
        else printf "parcel%06d\r\n", n
    }
}' > "$work/list.txt"

awk_script='
{ sub(/\r$/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
$0 != "" && !seen[$0]++ { print }'

best() {  # best elapsed nanoseconds of three runs of the shell command $1 (each after $2)
    local best=0 start t
    for run in 1 2 3; do
        sh -c "${2:-true}"
        start=$(date +%s%N)
        sh -c "$1"
        t=$(( $(date +%s%N) - start ))
        if (( best == 0 || t < best )); then best=$t; fi
    done
    echo "$best"
}

theirs=$(best "mawk '$awk_script' '$work/list.txt' > '$work/awk.txt'")
ours=$(best "'$zelkano' -q folders-create '$work/list.txt' --parent '$work/parent' 2>/dev/null" "rm -rf '$work/parent'")
made=$(find "$work/parent" -mindepth 1 -maxdepth 1 -type d | wc -l)
[[ "$made" == "$(wc -l < "$work/awk.txt")" ]] || echo "warning: $made folders made, awk selected $(wc -l < "$work/awk.txt")" >&2

mawk -v a="$ours" -v b="$theirs" \
    'BEGIN { printf "folders-create %.3f s, mawk %.3f s, ratio mawk/folders-create %.2f\n", a / 1e9, b / 1e9, b / a }'
