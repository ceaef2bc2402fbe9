#!/usr/bin/env bash
# Installs what the project needs, builds it (release preset) and opens the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
# Only the two programs: the tests and benchmarks are built by scripts/test.sh.
cmake --build --preset release --target zelkano zelkano-gui
exec build/release/bin/zelkano-gui "$@"
