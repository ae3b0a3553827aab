#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Release benchmarks into build-bench and runs them, printing one table.
#   bash bench/run.sh                    everything
#   bash bench/run.sh check panel        only these parts
#                                        (check instructions stall panel footprint soak ctl)
# Environment: SOAK_ROUNDS (default 2000), IDLE_SECONDS (default 20), OPENINGS (default 30),
# SIZES (default 30,1000,5000), INSTRUCTIONS_SIZE (default 1000), CTL_ROUNDS (default 30), BUILD
# (default <repo>/build-bench).
set -euo pipefail

REPO=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$REPO/build-bench}
SOAK_ROUNDS=${SOAK_ROUNDS:-2000}
IDLE_SECONDS=${IDLE_SECONDS:-20}
OPENINGS=${OPENINGS:-30}
SIZES=${SIZES:-30,1000,5000}
INSTRUCTIONS_SIZE=${INSTRUCTIONS_SIZE:-1000}
CTL_ROUNDS=${CTL_ROUNDS:-30}
PARTS=("$@")
[ ${#PARTS[@]} -eq 0 ] && PARTS=(check instructions stall panel footprint soak ctl)
wants() { local p; for p in "${PARTS[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }

# What running the app needs, plus the measuring tools.
bash "$REPO/scripts/setup-debian.sh" run bench
cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD" -j2 --target nerolan-bench bench-minimal-tray nerolan-menubar nerolan-standin \
    nerolanctl >/dev/null

BENCH=$BUILD/bench/nerolan-bench
STANDIN=$BUILD/standin/nerolan-standin
export QT_QPA_PLATFORM=offscreen

WORK=$(mktemp -d /tmp/nerolan-bench.XXXXXX)
STANDIN_PID=
cleanup() {
    if [ -n "$STANDIN_PID" ]; then
        kill "$STANDIN_PID" 2>/dev/null || true
        wait "$STANDIN_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

echo "nerolan-menubar benchmarks, $(date -u '+%Y-%m-%d %H:%M:%S UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| %-10s | %-56s | %12s | %-6s | %-14s |\n' part figure value unit target
printf '|%s|%s|%s|%s|%s|\n' ------------ ---------------------------------------------------------- -------------- -------- ----------------

# Checks and stalls run as the first process of a fresh PID namespace: the process table is
# exactly what the benchmark filled it with, and everything in it ends with the namespace.
CHECK_ARGS=()
wants check && CHECK_ARGS+=(check "$SIZES")
if wants stall; then
    # The stall is measured at the largest table; fill it first when the check did not.
    wants check || CHECK_ARGS+=(fill "${SIZES##*,}")
    CHECK_ARGS+=(stall)
fi
if [ ${#CHECK_ARGS[@]} -gt 0 ]; then
    unshare --pid --fork --mount-proc "$BENCH" "${CHECK_ARGS[@]}"
fi

# Instruction counts are not disturbed by other load; valgrind makes them slow, so they are
# taken at one size only, in a namespace of their own.
if wants instructions; then
    unshare --pid --fork --mount-proc "$BENCH" instructions "$INSTRUCTIONS_SIZE"
fi

if wants panel || wants footprint || wants soak || wants ctl; then
    "$STANDIN" --root "$WORK/root" --fresh --control-port 0 --sms-port 0 \
        --ready-file "$WORK/ready.json" >"$WORK/standin.log" 2>&1 &
    STANDIN_PID=$!
    for _ in $(seq 100); do [ -s "$WORK/ready.json" ] && break; sleep 0.1; done
    [ -s "$WORK/ready.json" ] || { echo "the stand-in did not get ready" >&2; exit 1; }
    CONTROL_PORT=$(jq -r .control_port "$WORK/ready.json")
    SMS_PORT=$(jq -r .sms_port "$WORK/ready.json")
    SERVER=(--server-root "$WORK/root" --control-port "$CONTROL_PORT")

    if wants panel; then
        # How many files one refresh opens, counted exactly by tracing one refresh. The files
        # are opened relative to their folder's descriptor (openat(N, "name")); the folders
        # themselves (O_DIRECTORY, and openat2) are not files read.
        strace -f -qq -e trace=open,openat -o "$WORK/refresh.trace" \
            "$BENCH" "${SERVER[@]}" refresh-trace >/dev/null 2>&1
        FILES=$(awk -v root="$WORK/root/" '/bench-refresh-begin/ { on = 1; next }
            /bench-refresh-end/ { on = 0 }
            on && !/O_DIRECTORY/ && (index($0, root) || /openat\([0-9]+, "/) { n++ }
            END { print n + 0 }' "$WORK/refresh.trace")
        # Offscreen windows cannot be translucent; Qt says so on every opening.
        "$BENCH" "${SERVER[@]}" panel "$OPENINGS" "$FILES" 2>"$WORK/panel.stderr"
    fi
    wants footprint && bash "$REPO/bench/footprint.sh" "$BUILD" "$WORK/root" "$CONTROL_PORT" \
        "$SMS_PORT" "$IDLE_SECONDS"
    wants soak && "$BENCH" "${SERVER[@]}" soak "$SOAK_ROUNDS"
    wants ctl && bash "$REPO/bench/ctl.sh" "$BUILD" "$WORK/root" "$CONTROL_PORT" "$CTL_ROUNDS"
fi
echo "done; see bench/README.md for how to read these figures"
