#!/usr/bin/env bash
# Installs every Debian package that Zelkano needs to build, test and run.
# Idempotent: apt-get skips what is already installed.
#   scripts/install-deps.sh          build, test and GUI packages
#   scripts/install-deps.sh --bench  also the reference tools that the benchmarks compare with
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # core: code page 936 through ICU; CLI: CLI11
  libicu-dev libcli11-dev
  # the test page's workbook (.xlsx); unzip reads it back in the tests
  libxlsxwriter-dev unzip
  # GUI: Qt 6 Widgets, Network, SerialPort and the Designer form compiler
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
  # Qt's own dialogs and buttons in Chinese
  qt6-translations-l10n
  # tests and benchmarks; socat joins two pseudo-terminals into a serial line for the download tests
  libgtest-dev libgmock-dev libbenchmark-dev socat
  # fuzzing (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # the one layout of the sources (scripts/check-format.sh)
  clang-format
  # a Chinese font so that the windows render their captions; an X server for screenshots
  fonts-wqy-microhei xvfb xauth x11-apps
)
if [[ "${1:-}" == "--bench" ]]; then
  # reference tools that bench/ scripts time ours against (never product dependencies)
  packages+=(mawk proj-bin coreutils time)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all packages present"
  exit 0
fi
# As root apt-get runs directly, otherwise through sudo.
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: not root and sudo is missing; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
