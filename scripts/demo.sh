#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up a Debian 12 machine, builds the app and the stand-in, and starts the stand-in and the
# tray app against it.
# Without a DISPLAY it brings up a virtual display with a tray host, opens the panel once and
# saves screenshots. Ctrl-C stops everything it started; DEMO_SECONDS=N stops after N seconds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${DEMO_BUILD_DIR:-$top/build-demo}
root=${NEROLAN_DEMO_ROOT:-$top/demo-root}

bash "$top/scripts/setup-debian.sh" run
# Only what the demo runs: the tests, benchmarks and fuzzers would triple a newcomer's wait.
# A unity build compiles a batch of sources at a time, so the Qt headers are read once a batch
# rather than once a file: a first build takes less than half the time. Its own folder keeps
# the test build's settings (and objects) apart.
BUILD_DIR=$build CMAKE_ARGS="-DBUILD_TESTING=OFF -DCMAKE_UNITY_BUILD=ON" \
  bash "$top/scripts/build.sh" nerolan-menubar nerolan-standin

pids=()
own_runtime_dir=
cleanup() {
  for (( i=${#pids[@]}-1; i>=0; i-- )); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "$own_runtime_dir" ]; then rm -rf "$own_runtime_dir"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$root"
rm -f "$root/ready.json"
"$build/standin/nerolan-standin" --root "$root" --ready-file "$root/ready.json" &
pids+=($!)
for _ in $(seq 100); do [ -s "$root/ready.json" ] && break; sleep 0.1; done
[ -s "$root/ready.json" ] || { echo "The server stand-in did not come up." >&2; exit 1; }
echo "Server stand-in running under $root"

headless=0
if [ -z "${DISPLAY:-}" ]; then
  headless=1
  for n in $(seq 99 150); do [ -e "/tmp/.X$n-lock" ] || break; done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  trayer --edge top --align right --widthtype pixel --width 200 --height 24 \
    --transparent true --alpha 0 --tint 0x404040 >/dev/null 2>&1 &
  pids+=($!)
  xcompmgr >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  echo "No DISPLAY: started a virtual display $DISPLAY with a tray host"
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/nerolan-demo-runtime.XXXXXX); export XDG_RUNTIME_DIR
  own_runtime_dir=$XDG_RUNTIME_DIR
fi

"$build/nerolan-menubar" --server-root "$root" &
pids+=($!)
sleep 3

if [ "$headless" = 1 ]; then
  shot="$build/demo-tray.png"
  import -window root "$shot"
  echo "Screenshot of the tray item saved to $shot"
  # The tray item sits in the tray host at the top right; click it to open the panel.
  icon=$(convert "$shot" -crop 200x24+1240+0 txt:- | awk -F'[,: ]+' '
    /#00FF00|#FF0000/ { if (min == "" || $1 < min) min = $1; if ($1 > max) max = $1 }
    END { if (min != "") print 1240 + int((min + max) / 2), 12 }')
  if [ -n "$icon" ]; then
    xdotool mousemove ${icon% *} ${icon#* } click 1
    sleep 2
    import -window root "$build/demo-panel.png"
    echo "Screenshot with the panel open saved to $build/demo-panel.png"
  fi
fi

echo "nerolan-menubar is running against the stand-in; press Ctrl-C to stop."
if [ -n "${DEMO_SECONDS:-}" ]; then sleep "$DEMO_SECONDS"; else wait; fi
