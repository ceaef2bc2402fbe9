#!/usr/bin/env bash
# dxf-landclass on a drawing of 20 million lines, against an awk script that does the same
# three-line match (DLDM, 1000, old code) and rewrite, and against `cp` of the same file (reading
# and writing the bytes once: the machine's limit). Prints the best of three runs of each,
# alternated, their ratios, and the peak memory of zelkano as a multiple of the file's size; checks
# that both outputs are identical.
#   bench/dxf-landclass.sh [ZELKANO_BINARY] [LINES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zelkano=${1:-$here/../build/release/bin/zelkano}
lines=${2:-20000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/make_cass_dxf.py" "$lines" "$work/in.dxf"
size=$(stat -c %s "$work/in.dxf")
echo "drawing: $(wc -l < "$work/in.dxf") lines, $size bytes"

# The reference: the rule as a script; the line before and the one before that, as changed.
awk_script='BEGIN { RS = "\r\n"; ORS = "\r\n" }
{ line = $0
  if (NR >= 3 && line == old && p1 == "1000" && p2 == "DLDM") { line = new; n++ }
  print line; p2 = p1; p1 = line }
END { print n > "/dev/stderr" }'

cat "$work/in.dxf" > /dev/null  # every run starts with the file in the page cache
best() {  # keeps in $work/$1.best the lesser "seconds kilobytes" of it and of the timing in $work/$1.time
  if [[ ! -s "$work/$1.best" ]] || awk '{ exit !($1 < best) }' best="$(cut -d' ' -f1 "$work/$1.best")" "$work/$1.time"
  then cp "$work/$1.time" "$work/$1.best"; fi
}
for _ in 1 2 3; do
  /usr/bin/time -f "%e %M" -o "$work/awk.time" mawk -v old=114 -v new=013 "$awk_script" "$work/in.dxf" \
    > "$work/awk.dxf" 2> "$work/awk.count"
  best awk
  /usr/bin/time -f "%e %M" -o "$work/zelkano.time" "$zelkano" dxf-landclass "$work/in.dxf" -o "$work/zelkano.dxf" \
    --old 114 --new 013 > "$work/zelkano.out"
  best zelkano
  rm -f "$work/copy.dxf"
  /usr/bin/time -f "%e %M" -o "$work/cp.time" cp "$work/in.dxf" "$work/copy.dxf"
  best cp
done

cmp "$work/awk.dxf" "$work/zelkano.dxf" && echo "outputs identical ($(tr -d '\n' < "$work/awk.count") patches changed)"
cat "$work/zelkano.out"
read -r awk_s _ < "$work/awk.best"
read -r z_s z_kb < "$work/zelkano.best"
read -r cp_s _ < "$work/cp.best"
awk -v a="$awk_s" -v z="$z_s" -v c="$cp_s" -v kb="$z_kb" -v size="$size" 'BEGIN {
  printf "mawk %.2f s, zelkano %.2f s: zelkano %.1f times faster\n", a, z, (z > 0 ? a / z : 0)
  printf "cp %.2f s: zelkano takes %.1f times as long as cp\n", c, (c > 0 ? z / c : 0)
  printf "zelkano peak memory %.0f MB = %.2f times the file size\n", kb / 1024, kb * 1024 / size }'
