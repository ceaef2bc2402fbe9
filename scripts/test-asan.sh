#!/usr/bin/env bash
# Builds the asan preset (AddressSanitizer and UBSan, stopping at the first report) and runs every
# test under it, the window tests included: about three times the release build's time on two
# cores. CI runs it after the release tests and the fuzz pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j2
