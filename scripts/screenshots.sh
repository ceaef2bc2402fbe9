#!/usr/bin/env bash
# Remakes the README's pictures (docs/screenshots/*.png) of the main window and three tool windows,
# drawn by the real program on a virtual X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zelkano_screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24" build/release/bin/zelkano_screenshots docs/screenshots
ls docs/screenshots
