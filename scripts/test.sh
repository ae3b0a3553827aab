#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up a Debian 12 machine, builds, and runs the whole test suite (the end-to-end tests
# start their own virtual display, tray host and server stand-in); then builds and runs it in a
# Debian 13 root (Qt 6.8, made once and kept under /var/cache/nerolan-menubar), runs it again
# built with AddressSanitizer and UndefinedBehaviorSanitizer, fuzzes the file readers briefly,
# and builds the Debian package, which lintian must pass without an error or a warning.
# NEROLAN_QUICK_TEST=1 runs the plain suite only.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# How long each stage took, so a slow run shows where its time went.
stage_start=$SECONDS
stage_done() {
  echo "== $1: $((SECONDS - stage_start)) s (whole run so far: $SECONDS s)" >&2
  stage_start=$SECONDS
}
bash "$top/scripts/setup-debian.sh" run tests
bash "$top/scripts/build.sh"
build=${BUILD_DIR:-$top/build}
# A runtime folder of its own where the session gives none, removed again at the end.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/nerolan-test-runtime.XXXXXX); export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$build" --output-on-failure -j2 --timeout 600
stage_done "Debian 12: build and suite"
if [ "${NEROLAN_QUICK_TEST:-0}" != 1 ]; then
  # On a Debian 13 machine the plain suite above already ran against Qt 6.8.
  if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    bash "$top/scripts/test-debian13.sh"
    stage_done "Debian 13: root, build and suite"
  fi
  bash "$top/scripts/test-sanitizers.sh"
  stage_done "sanitizers: build and suite"
  bash "$top/scripts/fuzz.sh"
  stage_done "fuzzing"
  bash "$top/scripts/package.sh"
  stage_done "packages"
fi
