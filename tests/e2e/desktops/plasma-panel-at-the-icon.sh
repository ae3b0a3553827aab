#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Opens the panel from KDE Plasma's system tray and checks it as a user would see it: KWin
# (nested in Xvfb, 1440x900) with plasmashell's default bottom panel, the app's item in its
# tray against the server stand-in, a real left click on the item through KWin's fake input,
# screenshots; then Escape, and (opened again each time) a click on the desktop, on the bar and
# into another window.
#   plasma-panel-at-the-icon.sh APP STANDIN FAKE_INPUT OUTDIR MODE
#     APP         the nerolan-menubar binary
#     STANDIN     the server stand-in binary
#     FAKE_INPUT  the fake-input helper (kwin-fake-input.c), or "none" where it was not built
#     OUTDIR      where screenshots and logs go (into a folder plasma-MODE)
#     MODE        native (the app's own choice there: a layer surface) | xwayland
# Passes when the panel opens at the item (its span holds the item's centre, its edge lies
# within a few pixels of the bar) and Escape and each of the clicks close it; natively it must be
# a layer surface.
# Prints one result line (see report in panel-checks.sh). Exit status 0 on PASS, 1 on FAIL,
# 77 when something the run needs is missing.
set -euo pipefail

app=$1 standin=$2 fake_input=$3 out=$4 mode=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"
. "$here/panel-checks.sh"
require_tools Xvfb kwin_wayland plasmashell Xwayland dbus-daemon dbus-send \
  dbus-update-activation-environment import display convert jq ip setpriv unshare
[ -x "$fake_input" ] ||
  { echo "SKIP: the fake input helper was not built (plasma-wayland-protocols is not installed)" >&2; exit 77; }
enter_own_namespaces "$@"

width=1440 height=900
tag=plasma-$mode
mkdir -p "$out/$tag"
out=$(cd "$out/$tag" && pwd)
rm -f "$out"/*

trap 'stop_session; cp "$session"/*.log "$out/" 2>/dev/null || true' EXIT
start_session
shots=$session/shots
mkdir -p "$shots"
chown "$session_user" "$shots"
# What startplasma gives a session; kded6 loads its modules (the StatusNotifierWatcher among them)
# only in a session that says it is Plasma 6.
session_env=(XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE XDG_SESSION_TYPE=wayland
  KDE_FULL_SESSION=true KDE_SESSION_VERSION=6)

# A wallet prompt (kwalletd, started on demand) would stand over the desktop: not in this session.
for f in /usr/share/dbus-1/services/org.kde.kwalletd*.service; do
  [ -e "$f" ] && mount --bind /dev/null "$f"
done

spawn xvfb Xvfb :1 -screen 0 "${width}x${height}x24" -nolisten tcp
wait_for Xvfb 20 test -S /tmp/.X11-unix/X1
# KWin as a window of that X display; its own XWayland takes the first free display (:0).
# Its scripts' print() goes to its log (category js).
spawn kwin env DISPLAY=:1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES="js=true" \
  kwin_wayland --x11-display :1 --width "$width" --height "$height" --socket wayland-x \
  --no-lockscreen --xwayland
wait_for KWin 30 test -S "$runtime/wayland-x"
wait_for "KWin's XWayland" 30 test -S /tmp/.X11-unix/X0
session_env+=(WAYLAND_DISPLAY=wayland-x DISPLAY=:0)
# What D-Bus starts (kactivitymanagerd, kded6) reaches the compositor as plasmashell does.
as_user dbus-update-activation-environment "${session_env[@]}"
spawn plasmashell env QT_QPA_PLATFORM=wayland plasmashell --no-respawn

screenshot() {
  as_user env DISPLAY=:1 import -window root "$shots/$1.png"
}

# KWin's own list of its windows, into windows.json: a script that prints each one's class and
# frame, loaded and run through KWin's scripting interface.
script_runs=0
kwin_windows() {
  script_runs=$((script_runs + 1))
  local marker="windows-$script_runs" name="nerolan-windows-$script_runs" id
  cat >"$session/$name.js" <<JS
const list = workspace.windowList().map(w => ({
  class: String(w.resourceClass), x: w.frameGeometry.x, y: w.frameGeometry.y,
  width: w.frameGeometry.width, height: w.frameGeometry.height, active: w.active,
  dock: w.dock, desktop: w.desktopWindow, managed: w.managed }));
print("$marker " + JSON.stringify(list));
JS
  chmod 644 "$session/$name.js"
  id=$(as_user dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript "string:$session/$name.js" "string:$name" | awk '{print $2}')
  # (Sent without waiting for the reply, KWin leaves the script unrun.)
  as_user dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
    org.kde.kwin.Script.run >/dev/null
  wait_for "KWin's window list" 5 grep -q "$marker " "$session/kwin.log" || true
  as_user dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.unloadScript "string:$name" >/dev/null
  grep -o "$marker .*" "$session/kwin.log" | head -1 | cut -d' ' -f2- >"$session/windows.json"
}

# The bar: plasmashell's panel, a dock window along the bottom edge. The window spans the
# floating panel's margins too; the bar as drawn begins at the first row, down the empty middle
# of the bar, as light as Breeze's panel (the wallpaper there is darker).
bar_ready() {
  kwin_windows
  jq -e '[.[] | select(.dock and .y > 600)] | length > 0' "$session/windows.json"
}
wait_for "plasmashell's panel" 90 bar_ready
bar_window_y=$(jq '[.[] | select(.dock and .y > 600)][0].y' "$session/windows.json")
sleep 3
screenshot desktop
cp "$shots/desktop.png" "$out/0-desktop.png"
bar_edge=bottom
bar_y=$(convert "$shots/desktop.png" -crop "1x$((height - bar_window_y))+$((width / 2))+$bar_window_y" \
  -colorspace gray txt:- | awk -F'[,:() ]+' -v top="$bar_window_y" '/^[0-9]/ && $3 > 215 { print $2 + top; exit }')
[ -n "$bar_y" ] || { echo "plasmashell's bar is not to be seen in the screenshot" >&2; exit 1; }

# The fake pointer and keyboard, connected for the whole run (see kwin-fake-input.c).
coproc fake_input_proc { exec_as_user "$fake_input" 2>"$session/fake-input.log"; }
pids+=($fake_input_proc_PID)
fake() { # COMMAND...: one command to the helper, and its answer
  local answer=""
  echo "$*" >&"${fake_input_proc[1]}"
  read -r -t 20 answer <&"${fake_input_proc[0]}" && [ "$answer" = ok ] ||
    { echo "fake input: '$*' failed: ${answer:-no answer}" >&2; return 1; }
}
click() { fake click "$1" "$2" left; }
press_escape() { fake key escape; }
open_from_item() { click "$icon_x" "$icon_y"; }

start_standin "$standin"
app_env=(QT_LOGGING_RULES="nerolan.panel.debug=true")
[ "$mode" = xwayland ] && app_env+=(QT_QPA_PLATFORM=xcb)
spawn app env "${app_env[@]}" "$app" "${server_args[@]}"
find_icon desktop "$bar_window_y" "$((height - bar_window_y))"

# KWin's own view of the panel cannot be trusted (an X window's frame lags, a closed layer
# surface stays listed): the panel is what changed on the screen above the bar, apart from the
# other window below, whose frame changes colour with the focus.
other=0,0,0,0
panel_box() { panel_on_screen 0 "$bar_window_y" "$other"; }
save_windows() { # NAME: KWin's window list into windows-NAME.json
  kwin_windows
  cp "$session/windows.json" "$out/windows-$1.json"
}
# Elsewhere: the desktop, the bar's empty middle, and another window to click into: ImageMagick's
# viewer, an X window asking for a place left of the middle, away from the panel.
other_window() {
  kwin_windows
  jq -er '[.[] | select(.class | test("display"; "i"))][0] | select(.)
          | "\(.x),\(.y),\(.width),\(.height)"' "$session/windows.json"
}
places_to_click() {
  local ox oy ow oh
  spawn other display -geometry 300x200+400+300 -size 300x200 xc:gray20
  wait_for "another window" 20 other_window
  other=$(other_window)
  IFS=, read -r ox oy ow oh <<<"$other"
  elsewhere=(desktop:200:$((bar_window_y - 100)) bar:$((width / 2)):$((bar_y + 20))
    other-window:$((ox + ow / 2)):$((oy + oh / 2)))
}
check_panel save_windows places_to_click
kind=$(panel_kind)
require "the panel's place" "$placement" at-the-item
require "Escape" "$escape" closed
for place in "${elsewhere[@]}"; do
  require "a click on the ${place%%:*}" "${closed_by[${place%%:*}]}" closed
done
if [ "$mode" = native ]; then
  require "the panel's kind" "$kind" layer-surface
fi
report plasma
[ "$verdict" = PASS ]
