#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the project against Debian 13's Qt 6.8 and compiler, in the Debian 13 root that
# scripts/debian13-root.sh makes (or reuses), and runs the whole plain test suite there. Runs as
# root. A unity build (a batch of sources compiled at a time, so Qt's headers are read once a
# batch) keeps this second build of everything to about half the time; every file still gets
# the same warnings-as-errors. The build goes into ./build-debian13 (or $DEBIAN13_BUILD_DIR, a folder inside this
# checkout), apart from the Debian 12 build; the compiler cache under /var/cache/nerolan-menubar
# keeps a second run to the files that changed, in any clone of the project.
# Arguments are passed to ctest (e.g. -R Placement).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${DEBIAN13_BUILD_DIR:-$top/build-debian13}
case $build in
  "$top"/*) ;;
  *)
    echo "DEBIAN13_BUILD_DIR must lie inside $top: only the checkout is visible in the root." >&2
    exit 2
    ;;
esac

bash "$top/scripts/debian13-root.sh" run /bin/bash -euo pipefail -c '
  top=$1 build=$2; shift 2
  # Paths relative to the checkout in the cache, so another clone of the project hits it too.
  export CCACHE_BASEDIR=$top
  BUILD_DIR=$build CMAKE_ARGS="-DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache" bash "$top/scripts/build.sh"
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  ctest --test-dir "$build" --output-on-failure -j2 --timeout 600 "$@"
' test-debian13 "$top" "$build" "$@"
