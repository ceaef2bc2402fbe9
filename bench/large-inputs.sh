#!/usr/bin/env bash
# The readers on 100 MB inputs that no instrument writes but a wrong file can be: one line without
# a line end, and lines ended by a lone CR. Prints the wall-clock seconds of each command; every
# one must refuse or finish in about the time of reading the file, never minutes.
#   bench/large-inputs.sh [BUILD_DIR]      (default build/release)
set -euo pipefail
build=${1:-build/release}
zelkano=$(realpath "$build/bin/zelkano")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 100 MB on one line: ten million point records separated by commas only.
awk 'BEGIN { for (i = 0; i < 10000000; i++) printf "1,C,1,2,3,"; }' > one-line.dat
# 100 MB of short lines ended by a lone CR (a file saved on an old Macintosh).
awk 'BEGIN { ORS = "\r"; for (i = 0; i < 5000000; i++) print i ",,1.000,2.000,3.000"; }' > lone-cr.dat

for input in one-line.dat lone-cr.dat; do
  echo "== $input ($(stat -c %s "$input") bytes)"
  for command in dat-correct dat-dedupe dat-duplicates nts305b-tidy pentax2dat topcon2dat gsi2dat nts2dat lin-classes; do
    extra=()
    [[ $command == dat-duplicates ]] && extra=(--radius 0.05)
    start=$(date +%s.%N); code=0
    timeout 300 "$zelkano" "$command" "$input" -o out.txt "${extra[@]}" > /dev/null 2>&1 || code=$?
    end=$(date +%s.%N)
    echo "$command $start $end $code" | awk '{printf "  %-20s %6.2f s  exit %d\n", $1, $3 - $2, $4}'
  done
done
