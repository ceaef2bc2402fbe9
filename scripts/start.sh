#!/usr/bin/env bash
# Installs what the project needs, builds it (release preset) and opens the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec build/release/bin/zelkano-gui "$@"
