#!/usr/bin/env bash
# topcon2dat against an awk script (mawk) that does the same split-reorder-print: a one-million-line
# Topcon GTS-100 download (500000 points), converted three times each; the best times and their
# ratio are printed. Ratio below 1 means topcon2dat is faster.
#   bench/topcon2dat-vs-awk.sh [path/to/zelkano]      (scripts/install-deps.sh --bench installs mawk)
set -euo pipefail
cd "$(dirname "$0")/.."
zelkano="${1:-build/release/bin/zelkano}"
command -v mawk >/dev/null || { echo "mawk missing: scripts/install-deps.sh --bench" >&2; exit 1; }
[[ -x "$zelkano" ]] || { echo "no zelkano at $zelkano: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Point line (code, blanks to column 9, name, comma) and coordinate line, CR LF ended.
mawk 'BEGIN {
    srand(7)
    for (i = 1; i <= 500000; i++) {
        printf "DX      P%d,0\r\n", i
        printf "XYZ     %.3f,%.3f,%.3f\r\n", 250000 + rand() * 10000, 239000 + rand() * 10000, 400 + rand() * 100
    }
}' > "$work/download.txt"

awk_script='
{ sub(/\r$/, "") }
/^XYZ/ {
    split(substr($0, 9), c, ",")
    blank = index(point, " "); comma = index(point, ",")
    printf "%s,%s,%.3f,%.3f,%.3f\r\n", substr(point, 9, comma - 9), substr(point, 1, blank - 1), c[1], c[2], c[3]
}
{ point = $0 }'

elapsed() {  # elapsed nanoseconds of the shell command $1
    local start
    start=$(date +%s%N)
    sh -c "$1"
    echo $(( $(date +%s%N) - start ))
}

# Best of three runs of each, alternated, so that both see the same load.
ours=0 theirs=0
for _ in 1 2 3; do
    t=$(elapsed "'$zelkano' topcon2dat '$work/download.txt' -o '$work/ours.dat' >/dev/null")
    if (( ours == 0 || t < ours )); then ours=$t; fi
    t=$(elapsed "mawk '$awk_script' '$work/download.txt' > '$work/awk.dat'")
    if (( theirs == 0 || t < theirs )); then theirs=$t; fi
done
cmp -s "$work/ours.dat" "$work/awk.dat" || echo "warning: the two outputs differ" >&2

mawk -v a="$ours" -v b="$theirs" \
    'BEGIN { printf "topcon2dat %.3f s, mawk %.3f s, ratio %.2f\n", a / 1e9, b / 1e9, a / b }'
