#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan (or
# $ASAN_BUILD_DIR) and runs the whole test suite there. Any sanitizer report ends the program
# that made it with a failure, so the test fails and so does this script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$top/build-asan}
bash "$top/scripts/setup-debian.sh" run tests
. "$top/scripts/compiler-cache.sh"
cmake -S "$top" -B "$build" -G Ninja -DNEROLAN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"

# Child processes (the stand-in, the helpers, the app in the end-to-end tests) inherit these.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:exitcode=86:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=87"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
# A runtime folder of its own where the session gives none, removed again at the end.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/nerolan-asan-runtime.XXXXXX); export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
chmod 700 "$XDG_RUNTIME_DIR"
# Not the Ansible collection's playbooks: half of their runs reach nerolanctl through sshd, whose
# clean environment drops the options above (the leak suppressions among them); nerolanctl's own
# tests run here, and the playbooks run in the plain suites.
ctest --test-dir "$build" --output-on-failure -j2 --timeout 900 -LE ansible ${NEROLAN_ASAN_CTEST_ARGS:-}
