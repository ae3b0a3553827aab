#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Footprint of the tray app against a minimal Qt tray app, one after the other in the same
# Xvfb + trayer session: start-to-tray-icon time, resident and private memory after start and
# after ten panel openings, CPU time and wake-ups over an idle period.
# Usage: footprint.sh BUILD_DIR SERVER_ROOT CONTROL_PORT SMS_PORT IDLE_SECONDS
# Environment: OPENING_ROUNDS (default 10) openings in all; above ten, memory is also reported
# after 30, 60 and the last opening. SMAPS_DIR keeps each process's mappings at the end.
set -euo pipefail
BUILD=$1 ROOT=$2 CONTROL_PORT=$3 SMS_PORT=$4 IDLE=$5
ROUNDS=${OPENING_ROUNDS:-10}
[ "$ROUNDS" -ge 10 ] || { echo "OPENING_ROUNDS must be at least 10" >&2; exit 1; }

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

    # The openings: click the icon, check a second window came up, click again to close.
    # Memory is read a second after closing, once the panel has been taken off the screen.
    local icon geometry x y opened=0
    icon=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))
    local rss_first anon_first rss1 anon1 file1 later=()
    for i in $(seq "$ROUNDS"); do
        xdotool mousemove "$x" "$y" click 1
        sleep 0.7
        [ "$(visible_windows "$pid")" -ge 2 ] && opened=$((opened + 1))
        xdotool mousemove "$x" "$y" click 1
        sleep 0.7
        if [ "$i" = 1 ]; then
            rss_first=$(kib /proc/$pid/status VmRSS:)
            anon_first=$(kib /proc/$pid/smaps_rollup Anonymous:)
        elif [ "$i" = 10 ] || [ "$i" = 30 ] || [ "$i" = 60 ] || [ "$i" = "$ROUNDS" ]; then
            sleep 1
            if [ "$i" = 10 ]; then
                rss1=$(kib /proc/$pid/status VmRSS:)
                anon1=$(kib /proc/$pid/smaps_rollup Anonymous:)
                file1=$(kib /proc/$pid/status RssFile:)
            else
                later+=("$i $(kib /proc/$pid/status VmRSS:) $(kib /proc/$pid/smaps_rollup Anonymous:)")
            fi
        fi
    done
    row "$name" "panel openings seen (of $ROUNDS clicks)" "$opened" count
    row "$name" "RSS after the first opening" "$rss_first" KiB
    row "$name" "RSS after ten openings" "$rss1" KiB
    row "$name" "private anonymous memory after ten openings" "$anon1" KiB
    row "$name" "  of the RSS: file-backed (libraries, fonts)" "$file1" KiB
    row "$name" "RSS growth, first to tenth opening" "$((rss1 - rss_first))" KiB "no growth"
    row "$name" "private anonymous growth, first to tenth" "$((anon1 - anon_first))" KiB "no growth"
    local n rss anon
    for n in "${later[@]}"; do
        read -r i rss anon <<<"$n"
        row "$name" "RSS after $i openings" "$rss" KiB
        row "$name" "private anonymous memory after $i openings" "$anon" KiB
        row "$name" "RSS growth, tenth to opening $i" "$((rss - rss1))" KiB "no growth"
        row "$name" "private anonymous growth, tenth to opening $i" "$((anon - anon1))" KiB "no growth"
    done
    echo "$rss0 $anon0 $rss1 $anon1" >"$RUNTIME/$name.mem"
    # For a closer look at where the memory goes: SMAPS_DIR keeps each process's mappings.
    if [ -n "${SMAPS_DIR:-}" ]; then cp "/proc/$pid/smaps" "$SMAPS_DIR/$name.smaps"; fi
    if [ "$name" = app ]; then
        # The app gives back the closed panel's window after RELEASE_MS (shortened from a
        # minute for the benchmark; the openings above come too close together for it).
        sleep $((RELEASE_MS / 1000 + 1))
        local rss2 anon2
        rss2=$(kib /proc/$pid/status VmRSS:)
        anon2=$(kib /proc/$pid/smaps_rollup Anonymous:)
        row "$name" "RSS after the panel has been released" "$rss2" KiB
        row "$name" "private anonymous after the panel has been released" "$anon2" KiB
        echo "$rss2 $anon2" >"$RUNTIME/released.mem"
    fi
    kill "$pid"; wait "$pid" 2>/dev/null || true
    local kept=() p
    for p in "${PIDS[@]}"; do if [ "$p" != "$pid" ]; then kept+=("$p"); fi; done
    PIDS=("${kept[@]}")
}

measure floor "$BUILD/bench/bench-minimal-tray"
measure floor+win "$BUILD/bench/bench-minimal-tray" --with-window
RELEASE_MS=3000
measure app env NEROLAN_PANEL_RELEASE_MS=$RELEASE_MS "$BUILD/nerolan-menubar" --server-root "$ROOT" --control-port "$CONTROL_PORT" \
    --sms-port "$SMS_PORT" --tray-wait 10

read -r f0 fa0 f1 fa1 <"$RUNTIME/floor.mem"
read -r w0 wa0 w1 wa1 <"$RUNTIME/floor+win.mem"
read -r a0 aa0 a1 aa1 <"$RUNTIME/app.mem"
read -r a2 _ <"$RUNTIME/released.mem"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }'; }
row ratio "RSS after start, app / floor" "$(ratio "$a0" "$f0")" x "<= 1.15"
row ratio "RSS after ten openings, app / floor" "$(ratio "$a1" "$f1")" x "<= 1.15"
row ratio "private anonymous after start, app / floor" "$(ratio "$aa0" "$fa0")" x
row ratio "private anonymous after ten openings, app / floor" "$(ratio "$aa1" "$fa1")" x
row ratio "RSS after the panel's release, app / floor" "$(ratio "$a2" "$f1")" x
row ratio "RSS after start, app / floor+win" "$(ratio "$a0" "$w0")" x
row ratio "RSS after ten openings, app / floor+win" "$(ratio "$a1" "$w1")" x
row ratio "private anonymous after ten openings, app / floor+win" "$(ratio "$aa1" "$wa1")" x
row ratio "RSS after the panel's release, app / floor+win" "$(ratio "$a2" "$w1")" x

stop_all
