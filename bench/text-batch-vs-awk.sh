#!/usr/bin/env bash
# The text batch commands against awk (mawk) doing the same line selection on a 10,000,000-line
# file (CR LF ended point records):
#   - text-extract --odd: the odd lines among the first 1,000,000 (the command's capacity; both
#     read the whole file);
#   - village-names: the names of a 10,000,000-line name list that are not in a 3500-name standard
#     list (the first 1,000,000 of them, the command's report capacity).
# Each run three times; the best times and the speed-up (awk's time / zelkano's time; 1.0 or more
# means zelkano is at least as fast) are printed.
#   bench/text-batch-vs-awk.sh [path/to/zelkano]      (scripts/install-deps.sh --bench installs mawk)
set -euo pipefail
cd "$(dirname "$0")/.."
zelkano="${1:-build/release/bin/zelkano}"
command -v mawk >/dev/null || { echo "mawk missing: scripts/install-deps.sh --bench" >&2; exit 1; }
[[ -x "$zelkano" ]] || { echo "no zelkano at $zelkano: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mawk 'BEGIN { srand(11); for (i = 1; i <= 10000000; i++) printf "村%d,JD%d,%.3f,%.3f\r\n", i % 5000, i, 500000 + rand() * 1000, 3000000 + rand() * 1000 }' \
    | iconv -f utf-8 -t gbk > "$work/big.txt"
mawk 'BEGIN { srand(13); for (i = 1; i <= 10000000; i++) printf "%s村%d组\r\n", (i % 3 ? "东" : "西"), int(rand() * 5000) }' \
    | iconv -f utf-8 -t gbk > "$work/names.txt"
mawk 'BEGIN { for (i = 0; i < 3500; i++) printf "东村%d组\r\n", i }' | iconv -f utf-8 -t gbk > "$work/standard.txt"

best() {  # best elapsed nanoseconds of three runs of the shell command $1
    local best=0 start t
    for _ in 1 2 3; do
        start=$(date +%s%N)
        sh -c "$1" || true  # text-extract exits 3: lines past its capacity were left unread
        t=$(( $(date +%s%N) - start ))
        if (( best == 0 || t < best )); then best=$t; fi
    done
    echo "$best"
}

compare() {  # label, zelkano command, awk command, the two outputs
    local ours theirs
    ours=$(best "$2")
    theirs=$(best "$3")
    cmp -s "$4" "$5" || echo "warning: the outputs of $1 differ" >&2
    mawk -v l="$1" -v a="$ours" -v b="$theirs" \
        'BEGIN { printf "%-22s zelkano %.3f s, mawk %.3f s, speed-up %.2fx\n", l, a / 1e9, b / 1e9, b / a }'
}

compare "text-extract --odd" \
    "'$zelkano' -q text-extract '$work/big.txt' -o '$work/ours-odd.txt' --odd 2>/dev/null" \
    "mawk 'NR <= 1000000 && NR % 2 == 1' '$work/big.txt' > '$work/awk-odd.txt'" \
    "$work/ours-odd.txt" "$work/awk-odd.txt"
compare "village-names" \
    "'$zelkano' -q village-names '$work/names.txt' '$work/standard.txt' -o '$work/ours-names.txt' 2>/dev/null" \
    "mawk 'NR == FNR { known[\$0]; next } !(\$0 in known) && ++n <= 1000000' '$work/standard.txt' '$work/names.txt' > '$work/awk-names.txt'" \
    "$work/ours-names.txt" "$work/awk-names.txt"
