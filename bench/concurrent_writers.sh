#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Lost updates among writers of the main settings file running at the same time, as a fleet's
# scripts and an open panel produce them:
#   pairs:   `set http_port A & set https_port B & wait`, PAIRS times on a fresh file; a pair
#            lost an update when both exited 0 and the file lacks either value.
#   loops:   two loops of ROUNDS sets each (one per key); a committed value "went back" when
#            the loop reads its key right after its own set and finds another value.
#   foreign: the same loops plus a third writer that edits the file as an editor does (read,
#            write a temporary file, rename it over), adding one line per round; its lines
#            missing at the end are lost, those it had seen in the file first are "seen, then
#            gone".
# The folder should be on the file system to measure (ext4 and tmpfs behave very differently).
# Usage: concurrent_writers.sh NEROLANCTL FOLDER [PAIRS] [ROUNDS]
set -euo pipefail
CTL=$1 FOLDER=$2 PAIRS=${3:-200} ROUNDS=${4:-300}

WORK=$(mktemp -d "$FOLDER/nerolan-writers.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
ROOT=$WORK/root
CONF_DIR=$ROOT/Contents/nerolan/conf
CONF=$CONF_DIR/nerolan.conf
mkdir -p "$CONF_DIR" "$WORK/home"
# Nothing remembered by a tray app of the account running this.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config
unset DISPLAY WAYLAND_DISPLAY

ctl() { "$CTL" --server-root "$ROOT" "$@" >/dev/null 2>&1; }
value() { awk -v k="$1" '$1 == k { v = $2 } END { print v }' "$CONF"; }

# pairs
lostPairs=0
for i in $(seq 1 "$PAIRS"); do
    printf 'lang en\nhttp_port 1\nhttps_port 1\n' >"$CONF"
    a=$((1000 + i)) b=$((2000 + i))
    ctl set http_port "$a" & pa=$!
    ctl set https_port "$b" & pb=$!
    okA=0 okB=0
    wait "$pa" && okA=1
    wait "$pb" && okB=1
    if [ "$okA$okB" = 11 ] && { [ "$(value http_port)" != "$a" ] || [ "$(value https_port)" != "$b" ]; }; then
        lostPairs=$((lostPairs + 1))
    fi
done
echo "pairs: $lostPairs of $PAIRS simultaneous pairs lost one of their two changes (both exit 0)"

# One loop of sets of `key`; prints how often its committed value was not there right after.
setLoop() {
    local key=$1 base=$2 back=0 failed=0 n v
    for n in $(seq 1 "$ROUNDS"); do
        v=$((base + n))
        if ! ctl set "$key" "$v"; then
            failed=$((failed + 1))
            continue
        fi
        [ "$(value "$key")" = "$v" ] || back=$((back + 1))
    done
    echo "$back $failed"
}

# A writer that is not ours: read, add a line, write a temporary file, rename it over.
foreignLoop() {
    local i seen=0
    for i in $(seq 1 "$ROUNDS"); do
        { cat "$CONF" 2>/dev/null; echo "foreignKey$i x"; } >"$CONF_DIR/.edit.tmp"
        mv -f "$CONF_DIR/.edit.tmp" "$CONF"
        grep -q "^foreignKey$i x\$" "$CONF" && echo "$i" >>"$WORK/seen"
    done
    return 0
}

runLoops() {
    local withForeign=$1 pf=""
    printf 'lang en\nhttp_port 1\nhttps_port 1\n' >"$CONF"
    : >"$WORK/seen"
    setLoop http_port 10000 >"$WORK/a" &
    local pa=$!
    setLoop https_port 20000 >"$WORK/b" &
    local pb=$!
    if [ "$withForeign" = 1 ]; then
        foreignLoop &
        pf=$!
    fi
    wait "$pa" "$pb" ${pf:+"$pf"}
    read -r backA failedA <"$WORK/a"
    read -r backB failedB <"$WORK/b"
    local label="loops"
    [ "$withForeign" = 1 ] && label="loops+foreign"
    echo "$label: committed value went back $((backA + backB)) times in 2 x $ROUNDS sets ($((failedA + failedB)) sets refused)"
    if [ "$withForeign" = 1 ]; then
        local lost=0 seenGone=0 i
        for i in $(seq 1 "$ROUNDS"); do
            if ! grep -q "^foreignKey$i x\$" "$CONF"; then
                lost=$((lost + 1))
                grep -qx "$i" "$WORK/seen" && seenGone=$((seenGone + 1))
            fi
        done
        echo "$label: foreign writer lost $lost of its $ROUNDS lines ($seenGone of them seen in the file, then gone)"
    fi
}

runLoops 0
runLoops 1
