#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the libFuzzer harnesses with clang into ./build-fuzz (or $FUZZ_BUILD_DIR) and runs each
# for FUZZ_SECONDS seconds (30 by default; CI runs this), starting from the seed corpus in
# fuzz/corpus and the dictionary of keys. Any crash, sanitizer report, broken invariant, hang
# (FUZZ_HANG_SECONDS, 10) or runaway memory fails the run and leaves the input in the build
# folder as crash-*, timeout-* or oom-*.
# Inputs found along the way go to build-fuzz/corpus/<harness>, so a later run goes on from
# there; pass FUZZ_JOBS to run several workers per harness.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${FUZZ_SECONDS:-30}
hang=${FUZZ_HANG_SECONDS:-10}
jobs=${FUZZ_JOBS:-1}

bash "$top/scripts/setup-debian.sh" fuzz
. "$top/scripts/compiler-cache.sh"

CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DNEROLAN_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_harnesses

# Which seed folder each harness starts from.
declare -A seeds=(
  [fuzz_settings_reader]=settings
  [fuzz_settings_change]=settings_change
  [fuzz_serial_port_map]=serial_port_map
  [fuzz_mail_relay]=mail_relay
  [fuzz_sms_modem]=sms_modem
)
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# One worker runs in this process; several run as libFuzzer's jobs, each logging to fuzz-N.log.
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
failed=0
for harness in fuzz_settings_reader fuzz_settings_change fuzz_serial_port_map fuzz_mail_relay \
  fuzz_sms_modem; do
  corpus=$build/corpus/$harness
  mkdir -p "$corpus"
  log=$build/$harness.log
  echo "== $harness: ${seconds}s"
  if (cd "$build" && "./fuzz/$harness" -dict="$top/fuzz/keys.dict" -max_total_time="$seconds" \
    -timeout="$hang" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    "${parallel[@]}" "$corpus" "$top/fuzz/corpus/${seeds[$harness]}") >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$log" | tail -2 || true
  else
    failed=1
    echo "$harness FAILED; last lines of $log:"
    tail -40 "$log"
  fi
done
exit $failed
