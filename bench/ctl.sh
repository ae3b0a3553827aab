#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The headless tool as a whole process, against what a shell script or the tray's own one-shot
# check would do instead:
#   nerolanctl get http_port   vs  grep '^http_port ' nerolan.conf
#   nerolanctl status          vs  nerolan-menubar --check
# Rounds are interleaved so that drift hits both sides alike; the first round is a warm-up.
# Usage: ctl.sh BUILD ROOT CONTROL_PORT [ROUNDS]
set -euo pipefail
BUILD=$1 ROOT=$2 CONTROL_PORT=$3 ROUNDS=${4:-30}
CTL=$BUILD/src/ctl/nerolanctl
APP=$BUILD/nerolan-menubar
CONF=$ROOT/Contents/nerolan/conf/nerolan.conf
SERVER=(--server-root "$ROOT" --control-port "$CONTROL_PORT")

row() { printf '| %-10s | %-56s | %12.3f | %-6s | %-14s |\n' "$1" "$2" "$3" "$4" "${5:-}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Milliseconds of one run of the command, its output thrown away.
timed() {
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 ))e-3" | awk '{ printf "%.3f\n", $1 }'
}

WORK=$(mktemp -d /tmp/nerolan-ctl-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
# Display-free, as on a headless machine.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for i in $(seq 0 "$ROUNDS"); do
    get=$(timed "$CTL" "${SERVER[@]}" get http_port)
    grepped=$(timed grep '^http_port ' "$CONF")
    status=$(timed "$CTL" "${SERVER[@]}" status)
    check=$(timed "$APP" --check "${SERVER[@]}")
    [ "$i" = 0 ] && continue
    echo "$get" >>"$WORK/get"
    echo "$grepped" >>"$WORK/grep"
    echo "$status" >>"$WORK/status"
    echo "$check" >>"$WORK/check"
done

get=$(median <"$WORK/get")
grepped=$(median <"$WORK/grep")
status=$(median <"$WORK/status")
check=$(median <"$WORK/check")
row ctl "nerolanctl get http_port (whole process)" "$get" ms
row ctl "grep '^http_port ' nerolan.conf" "$grepped" ms
row ctl "get / grep" "$(awk -v a="$get" -v b="$grepped" 'BEGIN { print a / b }')" x
row ctl "nerolanctl status" "$status" ms
row ctl "nerolan-menubar --check" "$check" ms
row ctl "status / --check" "$(awk -v a="$status" -v b="$check" 'BEGIN { print a / b }')" x "< 1"
