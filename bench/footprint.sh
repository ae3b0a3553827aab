#!/usr/bin/env bash
# Footprint of the tray app against a minimal Qt tray app, one after the other in the same
# Xvfb + trayer session: start-to-tray-icon time, resident and private memory after start and
# after ten panel openings, CPU time and wake-ups over an idle period.
# Usage: footprint.sh BUILD_DIR SERVER_ROOT CONTROL_PORT SMS_PORT IDLE_SECONDS
set -euo pipefail
BUILD=$1 ROOT=$2 CONTROL_PORT=$3 SMS_PORT=$4 IDLE=$5

row() { printf '| %-10s | %-56s | %12.3f | %-6s | %-14s |\n' "$1" "$2" "$3" "$4" "${5:-}"; }
kib() { awk -v f="$2" '$1 == f { print $2 }' "$1"; }
# CPU ticks (user + system) of the whole process.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches of all threads: each one is a wake-up or a preemption.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }

DISPLAY_NUMBER=
for n in $(seq 170 199); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then DISPLAY_NUMBER=$n; break; fi
done
[ -n "$DISPLAY_NUMBER" ] || { echo "no free X display number" >&2; exit 1; }
export DISPLAY=:$DISPLAY_NUMBER
unset QT_QPA_PLATFORM
RUNTIME=$(mktemp -d /tmp/nerolan-bench-xdg.XXXXXX)
chmod 700 "$RUNTIME"
export XDG_RUNTIME_DIR=$RUNTIME

PIDS=()
stop_all() {
    local p i
    # Newest first: the apps before the tray host, the tray host before the X server.
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
    for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
    PIDS=()
}
cleanup() { stop_all; rm -rf "$RUNTIME"; }
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
PIDS+=("$XVFB")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
trayer --edge top --align right --widthtype pixel --width 200 --height 24 --transparent true \
    --alpha 0 --tint 0x404040 >/dev/null 2>&1 &
TRAYER=$!
PIDS+=("$TRAYER")
sleep 1

# Visible windows of one process: the tray icon, plus the panel while it is open.
visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

measure() {
    local name=$1; shift
    local t0 t1 pid i
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    PIDS+=("$pid")
    for i in $(seq 1000); do
        [ "$(visible_windows "$pid")" -ge 1 ] && break
        sleep 0.005
    done
    t1=$(date +%s%N)
    row "$name" "start to tray icon shown" "$(( (t1 - t0) / 1000 ))e-3" ms
    sleep 2
    local rss0 anon0
    rss0=$(kib /proc/$pid/status VmRSS:)
    anon0=$(kib /proc/$pid/smaps_rollup Anonymous:)
    row "$name" "RSS after start" "$rss0" KiB
    row "$name" "private anonymous memory after start" "$anon0" KiB

    local c0 s0 c1 s1
    c0=$(ticks $pid) s0=$(switches $pid)
    sleep "$IDLE"
    c1=$(ticks $pid) s1=$(switches $pid)
    row "$name" "CPU over ${IDLE} s idle" "$(( (c1 - c0) * 1000 / $(getconf CLK_TCK) ))" ms
    row "$name" "context switches over ${IDLE} s idle (all threads)" "$((s1 - s0))" count

    # Ten openings: click the icon, check a second window came up, click again to close.
    local icon geometry x y opened=0
    icon=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))
    local rss_first anon_first
    for i in $(seq 10); do
        xdotool mousemove "$x" "$y" click 1
        sleep 0.7
        [ "$(visible_windows "$pid")" -ge 2 ] && opened=$((opened + 1))
        xdotool mousemove "$x" "$y" click 1
        sleep 0.7
        if [ "$i" = 1 ]; then
            rss_first=$(kib /proc/$pid/status VmRSS:)
            anon_first=$(kib /proc/$pid/smaps_rollup Anonymous:)
        fi
    done
    sleep 1
    local rss1 anon1
    rss1=$(kib /proc/$pid/status VmRSS:)
    anon1=$(kib /proc/$pid/smaps_rollup Anonymous:)
    row "$name" "panel openings seen (of 10 clicks)" "$opened" count
    row "$name" "RSS after the first opening" "$rss_first" KiB
    row "$name" "RSS after ten openings" "$rss1" KiB
    row "$name" "private anonymous memory after ten openings" "$anon1" KiB
    row "$name" "  of the RSS: file-backed (libraries, fonts)" "$(kib /proc/$pid/status RssFile:)" KiB
    row "$name" "RSS growth, first to tenth opening" "$((rss1 - rss_first))" KiB "no growth"
    row "$name" "private anonymous growth, first to tenth" "$((anon1 - anon_first))" KiB "no growth"
    echo "$rss0 $anon0 $rss1 $anon1" >"$RUNTIME/$name.mem"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    local kept=() p
    for p in "${PIDS[@]}"; do if [ "$p" != "$pid" ]; then kept+=("$p"); fi; done
    PIDS=("${kept[@]}")
}

measure floor "$BUILD/bench/bench-minimal-tray"
measure app "$BUILD/nerolan-menubar" --server-root "$ROOT" --control-port "$CONTROL_PORT" \
    --sms-port "$SMS_PORT" --tray-wait 10

read -r f0 fa0 f1 fa1 <"$RUNTIME/floor.mem"
read -r a0 aa0 a1 aa1 <"$RUNTIME/app.mem"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }'; }
row ratio "RSS after start, app / floor" "$(ratio "$a0" "$f0")" x "<= 1.15"
row ratio "RSS after ten openings, app / floor" "$(ratio "$a1" "$f1")" x "<= 1.15"
row ratio "private anonymous after start, app / floor" "$(ratio "$aa0" "$fa0")" x
row ratio "private anonymous after ten openings, app / floor" "$(ratio "$aa1" "$fa1")" x

stop_all
