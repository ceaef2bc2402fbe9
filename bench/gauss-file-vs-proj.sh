#!/usr/bin/env bash
# Times `zelkano gauss-file` against PROJ's `proj` on the same million points: latitudes 20°–50° N
# and longitudes within the 3° zone of 117° E, projected on the Xian 1980 ellipsoid with the 500 km
# false easting and three decimals. Prints the best of three runs of each, alternated, and the
# ratio proj / zelkano (the goal is 5 or more). PROJ is only the yardstick here (scripts/install-deps.sh --bench installs proj-bin).
#   bench/gauss-file-vs-proj.sh [path/to/zelkano] [points]
set -euo pipefail
zelkano=${1:-build/release/bin/zelkano}
points=${2:-1000000}
command -v proj >/dev/null || { echo "proj not found: scripts/install-deps.sh --bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same points twice: "name,B,L" as DMS values for zelkano, "lon lat" in decimal degrees for proj.
awk -v n="$points" -v dat="$work/points.txt" -v ll="$work/points.ll" 'BEGIN {
  srand(1)
  for (i = 0; i < n; i++) {
    b = 20 + rand() * 30; l = 115.5 + rand() * 3
    bd = int(b); bm = int((b - bd) * 60); bs = int(((b - bd) * 60 - bm) * 6000)
    ld = int(l); lm = int((l - ld) * 60); ls = int(((l - ld) * 60 - lm) * 6000)
    printf "P%d,%d.%02d%04d,%d.%02d%04d\r\n", i, bd, bm, bs, ld, lm, ls > dat
    printf "%.10f %.10f\n", ld + lm / 60 + ls / 360000, bd + bm / 60 + bs / 360000 > ll
  }
}'

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

ours=1e9 theirs=1e9
for _ in 1 2 3; do
  t=$(seconds "$zelkano" gauss-file "$work/points.txt" -o "$work/points.dat")
  ours=$(awk -v a="$t" -v b="$ours" 'BEGIN { print (a < b ? a : b) }')
  t=$(seconds sh -c "proj +proj=tmerc +lon_0=117 +k=1 +x_0=500000 +a=6378140 +rf=298.257 -f %.3f '$work/points.ll' > '$work/points.proj'")
  theirs=$(awk -v a="$t" -v b="$theirs" 'BEGIN { print (a < b ? a : b) }')
done

# Both must have projected the same points to the same coordinates (to the millimetre).
if ! paste -d' ' <(cut -d, -f3,4 "$work/points.dat" | tr ',' ' ') "$work/points.proj" |
     awk '{ if ($1 - $3 > 0.0011 || $3 - $1 > 0.0011 || $2 - $4 > 0.0011 || $4 - $2 > 0.0011) bad++ }
          END { exit bad > 0 }'; then
  echo "zelkano and proj disagree by more than a millimetre" >&2
  exit 1
fi
awk -v n="$points" -v a="$ours" -v b="$theirs" \
  'BEGIN { printf "gauss-file: %d points, zelkano %.2f s, proj %.2f s, ratio proj/zelkano %.2f\n", n, a, b, b / a }'
