#!/usr/bin/env bash
# Builds the Debian package build/package/zelkano_<version>_<arch>.deb: the two programs, the
# character table, the desktop entry and the icon, installed under /usr.
#   scripts/package.sh
# Install it with: sudo apt install ./build/package/zelkano_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZELKANO_BUILD_TESTS=OFF -DZELKANO_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build build/package -j2 --target zelkano zelkano-gui
(cd build/package && cpack -G DEB)
ls build/package/*.deb
