#!/usr/bin/env bash
# dxf-landclass on a drawing of 20 million lines, against an awk script that does the same
# three-line match (DLDM, 1000, old code) and rewrite. Prints both times, their ratio, and the
# peak memory of zelkano as a multiple of the file's size; checks that both outputs are identical.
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

cat "$work/in.dxf" > /dev/null  # both runs start with the file in the page cache
/usr/bin/time -f "%e %M" -o "$work/awk.time" mawk -v old=114 -v new=013 "$awk_script" "$work/in.dxf" \
  > "$work/awk.dxf" 2> "$work/awk.count"
/usr/bin/time -f "%e %M" -o "$work/zelkano.time" "$zelkano" dxf-landclass "$work/in.dxf" -o "$work/zelkano.dxf" \
  --old 114 --new 013 > "$work/zelkano.out"

cmp "$work/awk.dxf" "$work/zelkano.dxf" && echo "outputs identical ($(tr -d '\n' < "$work/awk.count") patches changed)"
cat "$work/zelkano.out"
read -r awk_s awk_kb < "$work/awk.time"
read -r z_s z_kb < "$work/zelkano.time"
awk -v a="$awk_s" -v z="$z_s" -v kb="$z_kb" -v size="$size" 'BEGIN {
  printf "mawk %.2f s, zelkano %.2f s: zelkano %.1f times faster\n", a, z, (z > 0 ? a / z : 0)
  printf "zelkano peak memory %.0f MB = %.2f times the file size\n", kb / 1024, kb * 1024 / size }'
