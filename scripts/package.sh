#!/usr/bin/env bash
# Builds the Debian package of the tray app into build-deb/ (run after setup-debian.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-deb}
bash "$top/scripts/setup-debian.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target nerolan-menubar nerolanctl
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
