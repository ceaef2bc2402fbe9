#!/usr/bin/env bash
# Builds the fuzz preset when needed and runs every fuzz target for SECONDS each (default 20), one
# after the other. Stops with exit 1 at the first finding and leaves its input in
# build/fuzz/crashes/. docs/fuzzing.md explains the targets.
#   scripts/fuzz.sh [SECONDS] [TARGET…]      e.g. scripts/fuzz.sh 60 gsi_to_dat dxf_parcel_check
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true

build=build/fuzz
if [[ ! -f "$build/build.ninja" ]]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake --preset fuzz "${launcher[@]}"
fi
cmake --build --preset fuzz

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then mapfile -t targets < "$build/fuzz-targets.txt"; fi

data=tests/data
# Seed inputs of a target: the test files of its format (a file larger than -max_len is cut).
seeds() {
  case "$1" in
    decode_text|line_list|dat_items)
      find "$data/convert" "$data/cli/shell/encoding" -type f ! -name '*.md' ;;
    number_text) ;;  # raw doubles: libFuzzer's own inputs do
    gsi_to_dat) find "$data" -name '*.gsi' ;;
    topcon_to_dat) find "$data/convert/topcon" "$data/cli/convert/topcon2dat" -path '*/in/*' -o -name '*.txt' -path '*topcon*' ;;
    nts960_to_dat) find "$data/cli/convert/nts2dat" -path '*/in/*' -type f ;;
    tidy_nts305b) find "$data" -name '*.NTS'; find "$data/cli/convert/nts305b" -path '*/in/*' -type f ;;
    nts305b_to_dat) find "$data/convert/nts305b" -name '*.txt'; find "$data/cli/convert/nts305b" -path '*/in/*' -type f ;;
    pa_result_to_dat) find "$data/convert/pa" -name 'result*.txt'; find "$data/cli/convert/pa2dat" -path '*/in/*' -type f ;;
    dat_to_pa_input) find "$data/convert/pa" -name '*.dat'; find "$data/cli/convert/dat2pa" -path '*/in/*' -type f ;;
    pentax_to_dat) find "$data/convert/pentax" -name '*.txt'; find "$data/cli/convert/pentax2dat" -path '*/in/*' -type f ;;
    not_to_dat) find "$data" -name '*.NOT' ;;
    correct_dat_file) find "$data/convert/correct" "$data/cli/convert/dat-correct" -name '*.dat' ;;
    block_process) ;;  # joined from the block cases below
    lin_land_class) find "$data" -name '*.lin' ;;
    cadastral_sort) find "$data" -name '*.lin' -o -name '*.xy' ;;
    lab_duplicates) find "$data" -name '*.lab' ;;
    dat_duplicates|dat_dedupe|dat_elevation_range) find "$data/cli/cadastre" "$data/convert/gsi" -name '*.dat' ;;
    dxf_*) find "$data" -name '*.dxf' ;;
    map_spot_log) find "$data/cli/drawing/tuban-log" -path '*/in/*' -type f ;;
    test_page_tables) find "$data/cli/drawing" -path '*/in/*' \( -path '*boundary-table*' -o -path '*testpage-*' \) -type f ;;
    gauss_file) find "$data/cli/geodesy/gauss-file" -path '*/in/*' -type f ;;
    intersect_file) find "$data/cli/geodesy/intersect-file" -path '*/in/*' -type f ;;
    intersect_distances_file) find "$data/cli/geodesy/intersect-distances" -path '*/in/*' -type f ;;
    sheet_corners) ;;  # typed below
    two_point_correction) find "$data/cli/engineering/two-point-correction" -path '*/in/*' -type f ;;
    mirror_correction) find "$data/cli/engineering/mirror-correction" -path '*/in/*' -type f ;;
    elevation_merge) find "$data/cli/drawing/elevation-merge" -path '*/in/*' -type f ;;
    household_tables) find "$data/cli/drawing" -path '*/in/*' \( -path '*coowners-*' -o -path '*info-table-merge*' \) -type f ;;
    sections) find "$data/cli/engineering/cross-sections" "$data/cli/engineering/profile-chainages" -path '*/in/*' -type f ;;
    gps_search) find "$data/engineering/gps" -type f ! -name '*.py' ;;
    traverse_to_pa) find "$data/engineering/traverse" -type f ! -name '*.py' ;;
    system_lists) find "$data/cli/system/folders-create" -path '*/in/*' -type f ;;
    pair_table) find data -name FJZH.txt; find "$data/cli/system" -name 'pairs.txt' ;;
    rename_record) find "$data/system/rename-record" -type f ;;
  esac
  # Inputs of earlier findings, kept as regression inputs.
  if [[ -d "$data/fuzz/$1" ]]; then find "$data/fuzz/$1" -type f; fi
}

# The dictionary of a target's format, if it has one.
dictionary() {
  case "$1" in
    dxf_*|line_list) echo fuzz/dxf.dict ;;
    gsi_to_dat) echo fuzz/gsi.dict ;;
    dat_items|number_text|correct_dat_file|two_point_correction|mirror_correction|dat_duplicates|dat_dedupe|dat_elevation_range|dat_to_pa_input|nts960_to_dat|elevation_merge) echo fuzz/dat.dict ;;
    topcon_to_dat|tidy_nts305b|nts305b_to_dat|pa_result_to_dat|pentax_to_dat|not_to_dat) echo fuzz/convert.dict ;;
    block_process|lin_land_class|cadastral_sort|lab_duplicates) echo fuzz/cadastre.dict ;;
    gauss_file|intersect_file|intersect_distances_file|sheet_corners) echo fuzz/geodesy.dict ;;
  esac
}

# Corpora grow in build/fuzz/corpus/<target> from run to run; the seeds are added each time.
prepare_corpus() {
  local target="$1" corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  local file
  while IFS= read -r file; do
    [[ -n "$file" ]] && cp -n "$file" "$corpus/seed-$(basename "$(dirname "$file")")-$(basename "$file")"
  done < <(seeds "$target")
  case "$target" in
    block_process)
      # Each block case's lab, line and boundary files, joined by NUL bytes.
      local case args
      for case in "$data"/cli/cadastre/block-process/*/; do
        mapfile -t args < "$case/args"
        if [[ ${#args[@]} -ge 4 && -f "$case/in/${args[1]}" && -f "$case/in/${args[2]}" && -f "$case/in/${args[3]}" ]]; then
          { cat "$case/in/${args[1]}"; printf '\0'; cat "$case/in/${args[2]}"; printf '\0'; cat "$case/in/${args[3]}"; } \
            > "$corpus/seed-$(basename "$case")"
        fi
      done ;;
    sheet_corners)
      printf 'H48 G 056044' > "$corpus/seed-ten-thousand"
      printf 'J50 E 016003' > "$corpus/seed-fifty-thousand"
      printf 'H48' > "$corpus/seed-million" ;;
  esac
}

mkdir -p "$build/crashes" "$build/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Seconds one input may take before it counts as a hang. libFuzzer measures wall time, so a run
# beside other work (or under nice) needs more: ZELKANO_FUZZ_TIMEOUT=300.
timeout="${ZELKANO_FUZZ_TIMEOUT:-25}"
total_runs=0
for target in "${targets[@]}"; do
  binary="$build/bin/fuzz_$target"
  [[ -x "$binary" ]] || { echo "fuzz: no target $target" >&2; exit 2; }
  prepare_corpus "$target"
  options=(-max_len=4096 -timeout="$timeout" -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1
           -artifact_prefix="$build/crashes/$target-")
  dict="$(dictionary "$target")"
  if [[ -n "$dict" ]]; then options+=(-dict="$dict"); fi
  log="$build/logs/$target.log"
  if ! "$binary" "${options[@]}" "$build/corpus/$target" > "$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: FINDING in $target; input: $(ls -t "$build/crashes/$target-"* 2>/dev/null | head -n 1)" >&2
    echo "fuzz: reproduce with $binary <input>" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  total_runs=$((total_runs + ${runs:-0}))
  printf 'fuzz: %-26s %10s runs in %ss, corpus %s\n' "$target" "${runs:-?}" "$seconds" \
    "$(find "$build/corpus/$target" -type f | wc -l)"
done
echo "fuzz: no findings (${#targets[@]} targets, $total_runs runs)"
