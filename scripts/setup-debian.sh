#!/usr/bin/env bash
# Installs what building, running and testing nerolan-menubar needs on Debian 12, as root.
# Packages already present are left alone, so a second run is quick and needs no network.
# Further package names given as arguments are installed too (the benchmarks add theirs).
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ qt6-base-dev
  # without fonts every label is a row of boxes
  fonts-dejavu-core
  # the process lister the monitor runs; setpriv and unshare, mount and umount for the tests
  procps util-linux mount
  # a virtual display with a tray host, to run and look at the app headless
  xvfb trayer xcompmgr xdotool imagemagick x11-utils
  # nerolanctl's tests read its dynamic section and make a man page from its --help
  binutils help2man
  # the fuzzing harnesses (libFuzzer comes with clang's runtime libraries)
  clang libclang-rt-14-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root (or with sudo)." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
