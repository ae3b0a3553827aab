#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Opens the panel from GNOME Shell's top bar (the AppIndicator extension shows the app's item
# there) and checks it as a user would see it: GNOME Shell headless (1440x900) as the session's
# compositor, a real double-click on the item through a Clutter virtual pointer (the extension
# activates an item on a double-click only), then Escape, and (opened again each time) a click on
# the desktop, on the top bar and into another window.
#   gnome-panel-at-the-icon.sh APP STANDIN OUTDIR MODE
#     APP     the nerolan-menubar binary
#     STANDIN the server stand-in, which the app supervises
#     OUTDIR  where screenshots and logs go (a folder gnome-MODE in it)
#     MODE    xwayland (the app's own choice there, mutter having no layer shell) | native
# Through XWayland it passes when the panel opens at the item (its span holds the item's
# centre, its top within a few pixels of the bar's bottom), has the keyboard focus, and Escape
# and each of the clicks close it. Natively mutter centres it: only that it opens with the focus
# and that Escape closes it are required.
# Prints one result line:
#   gnome MODE kind=... icon=X,Y panel=X,Y,WxH focus=... escape=... desktop=... top-bar=...
#   other-window=... verdict=PASS|FAIL
# Exit status 0 on PASS, 1 on FAIL, 77 when something the run needs is missing.
set -euo pipefail

app=$1 standin=$2 out=$3 mode=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"
require_tools gnome-shell gsettings gdbus dbus-daemon Xwayland convert display jq setpriv unshare
[ -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ] ||
  { echo "SKIP: GNOME Shell's AppIndicator extension is not installed" >&2; exit 77; }
enter_own_namespaces "$@"

width=1440 height=900
tag=gnome-$mode
# gap A1 A2 B1 B2: how far apart two intervals are along one axis (0 when they touch or overlap).
gap() {
  if [ "$2" -lt "$3" ]; then echo $(($3 - $2))
  elif [ "$4" -lt "$1" ]; then echo $(($1 - $4))
  else echo 0; fi
}
mkdir -p "$out/$tag"
out=$(cd "$out/$tag" && pwd)
rm -f "$out"/*

trap 'stop_session; cp "$session"/*.log "$out/" 2>/dev/null || true' EXIT
# The shell asks the system bus (for logind among others) and dies at start without one; with
# no logind seats in the namespace's empty /run it goes on without a seat.
mkdir -p /run/dbus
dbus-daemon --system --fork --nopidfile
start_session
shots=$session/shots
mkdir -p "$shots"
chown "$session_user" "$shots"
session_env=(XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland)

as_user gsettings set org.gnome.shell disable-user-extensions false
as_user gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
as_user gsettings set org.gnome.shell welcome-dialog-last-shown-version '99'
spawn shell gnome-shell --headless --wayland --wayland-display wayland-x \
  --virtual-monitor "${width}x${height}" --unsafe-mode
wait_for "GNOME Shell" 60 test -S "$runtime/wayland-x"

# What the shell evaluates for us (unsafe mode): its answer as the text between the quotes.
shell_eval() {
  as_user gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1"
}
shell_ready() { shell_eval "Main.layoutManager._startingUp ? 0 : 1" | grep -q "'1'"; }
wait_for "GNOME Shell's start" 60 shell_ready
shell_eval "Main.overview.hide(); 1" >/dev/null
screenshot() { # NAME: the whole screen into $shots/NAME.png
  as_user gdbus call --session --dest org.gnome.Shell.Screenshot \
    --object-path /org/gnome/Shell/Screenshot --method org.gnome.Shell.Screenshot.Screenshot \
    false false "$shots/$1.png" >/dev/null
}

# mutter starts XWayland when the first X client connects; its display and the cookie it wants.
x=$(ls /tmp/.X11-unix | sed -n 's/^X//p' | head -1)
xauth=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
[ -n "$x" ] && [ -n "$xauth" ] || { echo "$tag: mutter offers no X display" >&2; exit 1; }
session_env+=(WAYLAND_DISPLAY=wayland-x DISPLAY=":$x" XAUTHORITY="$xauth")

start_standin "$standin"
app_env=(QT_LOGGING_RULES="nerolan.panel.debug=true")
[ "$mode" = native ] && app_env+=(QT_QPA_PLATFORM=wayland)
spawn app env "${app_env[@]}" "$app" "${server_args[@]}"

# The item as the shell lays it out: the extension's button in the top bar's status area.
item_centre() {
  shell_eval "Object.entries(Main.panel.statusArea).filter(([k]) => k.startsWith('appindicator-'))
    .map(([k, v]) => { const [x, y] = v.get_transformed_position();
      const [w, h] = v.get_transformed_size(); return Math.round(x + w / 2) + ' ' + Math.round(y + h / 2); })
    .join('')" | grep -o '[0-9]\+ [0-9]\+'
}
wait_for "the tray item in the top bar" 60 item_centre
read -r icon_x icon_y <<<"$(item_centre)"
bar_bottom=$(shell_eval "Main.panel.height" | grep -o "[0-9]\+" | tail -1)
sleep 1
screenshot bar
cp "$shots/bar.png" "$out/1-item-in-the-bar.png"

# A virtual pointer and keyboard of the shell's own seat: real events, routed as a mouse's.
shell_eval "const C = imports.gi.Clutter; const seat = C.get_default_backend().get_default_seat();
  global._nerolanPointer = seat.create_virtual_device(C.InputDeviceType.POINTER_DEVICE);
  global._nerolanKeys = seat.create_virtual_device(C.InputDeviceType.KEYBOARD_DEVICE); 1" >/dev/null
click() { # X Y
  shell_eval "const t = global.get_current_time() * 1000; const p = global._nerolanPointer;
    p.notify_absolute_motion(t, $1, $2); p.notify_button(t + 10, 1, 1); p.notify_button(t + 20, 1, 0); 1" >/dev/null
}
double_click() { click "$1" "$2"; sleep 0.15; click "$1" "$2"; }
escape_key() {
  shell_eval "const t = global.get_current_time() * 1000;
    global._nerolanKeys.notify_key(t, 1, 1); global._nerolanKeys.notify_key(t + 10, 1, 0); 1" >/dev/null
}
# The app's panel as mutter sees it: X Y W H FOCUSED of its window, nothing when there is none.
# (Through XWayland the catcher of clicks around it is a window of the app too: the whole screen.)
panel_window() {
  shell_eval "global.get_window_actors().map(a => a.meta_window)
    .filter(w => (w.get_wm_class() || '').includes('nerolan') && !w.minimized)
    .map(w => { const r = w.get_frame_rect(); return [r.x, r.y, r.width, r.height, w.has_focus() ? 1 : 0]; })
    .filter(r => r[2] < $width).map(r => r.join(' ')).join('')" | grep -o '[0-9]\+ [0-9]\+ [0-9]\+ [0-9]\+ [01]'
}
is_open() { [ -n "$(panel_window)" ]; }
is_closed() { [ -z "$(panel_window)" ]; }
open_panel() { double_click "$icon_x" "$icon_y"; wait_for "the panel" 10 is_open; }
closes_after() { # WHAT COMMAND...: opens the panel, runs COMMAND, prints closed|open|did-not-open
  local what=$1
  shift
  if ! open_panel; then echo did-not-open; return; fi
  sleep 1
  "$@"
  if wait_for "the panel to close after $what" 5 is_closed; then echo closed; else
    echo open
  fi
  # Whatever the click opened (the top bar's calendar) or left open goes before the next step.
  escape_key
  wait_for "the panel to close" 5 is_closed || true
  sleep 0.5
  screenshot "after-$what"
  cp "$shots/after-$what.png" "$out/after-$what.png"
}

verdict=PASS
open_panel || true
sleep 1
screenshot opened
cp "$shots/opened.png" "$out/2-opened-by-a-double-click.png"
panel=$(panel_window || true)
kind=$(grep -o 'The panel is a[^(]*' "$session/app.log" | head -1 | sed 's/The panel is an* //; s/ *$//; s/ /-/g')
placement=-
focus=-
if [ -z "$panel" ]; then
  verdict=FAIL placement=no-panel
else
  read -r px py pw ph focused <<<"$panel"
  focus=$([ "$focused" = 1 ] && echo yes || echo no)
  [ "$focus" = yes ] || verdict=FAIL
  placement=at-the-item
  { [ "$icon_x" -ge "$px" ] && [ "$icon_x" -le $((px + pw)) ]; } || placement=away-from-the-item
  [ "$(gap "$bar_bottom" "$bar_bottom" "$py" "$py")" -le 16 ] || placement=away-from-the-item
  [ "$mode" = native ] || [ "$placement" = at-the-item ] || verdict=FAIL
  case $mode-$kind in native-floating-*|xwayland-X-window-*) ;; *) verdict=FAIL ;; esac
fi
escape=open
if [ -n "$panel" ]; then
  escape_key
  wait_for "the panel to close" 5 is_closed && escape=closed || true
fi
[ "$escape" = closed ] || verdict=FAIL

# Another window to click into: ImageMagick's viewer, an X window mutter places in the middle.
spawn other env DISPLAY=":$x" XAUTHORITY="$xauth" display -size 300x200 xc:gray20
other_centre() {
  shell_eval "global.get_window_actors().map(a => a.meta_window)
    .filter(w => (w.get_wm_class() || '').toLowerCase().includes('display'))
    .map(w => { const r = w.get_frame_rect(); return Math.round(r.x + r.width / 2) + ' ' + Math.round(r.y + r.height / 2); })
    .join('')" | grep -o '[0-9]\+ [0-9]\+'
}
wait_for "another window" 20 other_centre
read -r other_x other_y <<<"$(other_centre)"
# The desktop: a spot of it that neither the panel nor the other window covers.
desktop=$(closes_after desktop click 60 $((height - 60)))
top_bar=$(closes_after top-bar click $((width / 2)) "$((bar_bottom / 2))")
other=$(closes_after other-window click "$other_x" "$other_y")
if [ "$mode" != native ]; then
  for result in "$desktop" "$top_bar" "$other"; do [ "$result" = closed ] || verdict=FAIL; done
fi

echo "gnome $mode kind=${kind:-unknown} icon=$icon_x,$icon_y bar-bottom=$bar_bottom" \
  "panel=${px:-},${py:-},${pw:-}x${ph:-} placement=$placement focus=$focus escape=$escape" \
  "desktop=$desktop top-bar=$top_bar other-window=$other verdict=$verdict"
[ "$verdict" = PASS ]
