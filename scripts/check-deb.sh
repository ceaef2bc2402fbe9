#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 (a debootstrap chroot, as root) and runs both
# programs from their installed paths: `zelkano fanjian` must find the installed character table,
# `zelkano-gui` must start (offscreen) and keep running until it is stopped.
#   scripts/check-deb.sh [PACKAGE.deb]     default: the package that scripts/package.sh built
# Without root or debootstrap it says so; the manual check is the same steps on a fresh machine:
#   sudo apt install ./zelkano_*.deb && zelkano fanjian --to-simplified 測量 && zelkano-gui
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(ls build/package/zelkano_*.deb 2>/dev/null | head -n 1)}"
[[ -f "$deb" ]] || { echo "check-deb: no package; run scripts/package.sh first" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "check-deb: needs root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap

root="$(mktemp -d /tmp/zelkano-deb-check.XXXXXX)"
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian > "$root.log" 2>&1 ||
  { tail -n 20 "$root.log" >&2; exit 1; }
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/zelkano.deb"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/zelkano.deb > /dev/null

simplified="$(in_root /usr/bin/zelkano fanjian --to-simplified 測量 2>&1)"
[[ "$simplified" == "测量" ]] || { echo "check-deb: zelkano fanjian printed: $simplified" >&2; exit 1; }
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/zelkano-gui || status=$?
[[ $status -eq 124 ]] || { echo "check-deb: zelkano-gui ended with $status instead of running" >&2; exit 1; }
echo "check-deb: $(basename "$deb") installs on Debian 12; zelkano and zelkano-gui run from /usr/bin"
