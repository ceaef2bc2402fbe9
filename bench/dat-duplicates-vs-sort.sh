#!/usr/bin/env bash
# One million DAT points: `zelkano dat-dedupe` (50 mm) and `zelkano dat-duplicates --radius 0.05`
# against GNU sort ordering the same file by its coordinates (Y, then X). Prints the best of three
# wall-clock times of each and their ratio to sort (below 1: faster than sort).
#   bench/dat-duplicates-vs-sort.sh [BUILD_DIR]      (default build/release)
set -euo pipefail
build=${1:-build/release}
zelkano=$(realpath "$build/bin/zelkano")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A million points over about 1 km², every twentieth repeated within a few centimetres.
awk 'BEGIN {
  srand(1)
  for (i = 1; i <= 1000000; i++) {
    if (i % 20 != 0) { y = 3512000 + rand() * 1000; x = 512000 + rand() * 1000; dy = 0 }
    else dy = (rand() - 0.5) * 0.06
    printf "%d,,%.3f,%.3f,452.756\r\n", i, y + dy, x
  }
}' > "$work/points.dat"

faster() {  # the lesser of the previous best $1 and the wall-clock seconds of the command after it
  local previous=$1 start end
  shift
  start=$(date +%s.%N)
  "$@" > /dev/null
  end=$(date +%s.%N)
  echo "$start $end $previous" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}'
}

# Best of three runs of each, alternated, so that all three see the same load.
cd "$work"
sort_s=1e9 dedupe_s=1e9 search_s=1e9
for _ in 1 2 3; do
  sort_s=$(faster "$sort_s" sort -t, -k3,3n -k4,4n points.dat -o sorted.dat)
  dedupe_s=$(faster "$dedupe_s" "$zelkano" dat-dedupe points.dat -o clean.dat --radius-mm 50)
  search_s=$(faster "$search_s" "$zelkano" dat-duplicates points.dat -o pairs.txt --radius 0.05)
done
awk -v s="$sort_s" -v d="$dedupe_s" -v r="$search_s" 'BEGIN {
  printf "GNU sort by coordinates     %.2f s\n", s
  printf "zelkano dat-dedupe 50 mm    %.2f s  ratio %.2f\n", d, d / s
  printf "zelkano dat-duplicates 0.05 %.2f s  ratio %.2f\n", r, r / s
}'
