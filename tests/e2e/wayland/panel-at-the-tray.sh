#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Opens the panel from a Wayland bar's tray and checks where it lands, as a user would see it:
# sway headless (1440x900) with waybar's tray at the top or the bottom, the app natively on
# Wayland or through XWayland, a click on the tray item through a virtual pointer, and a
# screenshot. Passes when the panel lies fully on the screen next to the bar's end where the
# item is, and the compositor did not tile it.
#   panel-at-the-tray.sh APP CLICK OUTDIR MODE BAR
#     APP     the nerolan-menubar binary
#     CLICK   the virtual-pointer click helper (click.c)
#     OUTDIR  where screenshots and logs go
#     MODE    native | xwayland
#     BAR     top | bottom
# Run as root: sway refuses root, so the session runs as the unprivileged account `nobody`
# with its own runtime folder; XWayland gets a private /tmp/.X11-unix (a tmpfs in a mount
# namespace of its own), so it neither meets nor disturbs other X servers on the machine.
# Then Escape and a click into another window are tried; Escape must close a panel that holds
# the keyboard.
# Prints one result line: MODE BAR icon=X,Y panel=X,Y,WxH tiled=yes|no escape=... click-away=...
# verdict=PASS|FAIL
# Exit status 0 on PASS, 1 on FAIL, 77 when something the test needs is missing.
set -euo pipefail

app=$1 click=$2 out=$3 mode=$4 bar=$5
for tool in sway waybar grim swaymsg dbus-daemon convert setpriv jq foot wtype; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
if [ "$mode" = xwayland ]; then
  # XWayland itself, and ImageMagick's viewer as the X window to click into.
  for tool in Xwayland display; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
fi
[ "$(id -u)" = 0 ] || { echo "SKIP: needs root to run the session as another account" >&2; exit 77; }

# XWayland puts its socket into /tmp/.X11-unix: a private, empty one for this run.
# In a chroot (the Debian 13 root) / is no mount point and cannot be made private; there the
# new namespace keeps the chroot's propagation and only /tmp, a mount of its own, is made private.
if [ "$mode" = xwayland ] && [ -z "${PANEL_AT_TRAY_UNSHARED:-}" ]; then
  propagation=private
  unshare -m --propagation private true 2>/dev/null || propagation=unchanged
  exec env PANEL_AT_TRAY_UNSHARED=1 unshare -m --propagation "$propagation" \
    bash -c 'if [ "$1" = unchanged ]; then mountpoint -q /tmp && mount --make-rprivate /tmp || exit 1; fi
             shift
             mkdir -p /tmp/.X11-unix && mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix && exec "$0" "$@"' \
    "$0" "$propagation" "$@"
fi

width=1440 height=900 barHeight=30
user=nobody
mkdir -p "$out"
out=$(cd "$out" && pwd)
tag="$mode-$bar"
session=$(mktemp -d /tmp/panel-at-tray.XXXXXX)
chmod 755 "$session"
runtime="$session/runtime" home="$session/home"
mkdir -p "$runtime" "$home"
chmod 700 "$runtime"
chown "$user" "$runtime" "$home"

pids=()
# Every process of the session carries its runtime folder in its environment; children that
# outlive their parent (the bar, the terminal, XWayland) are found that way.
session_processes() {
  local p
  for p in /proc/[0-9]*; do
    # (Processes of other users, or gone since the listing, cannot be read: not ours either.)
    tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qx "XDG_RUNTIME_DIR=$runtime" && echo "${p#/proc/}"
  done
  return 0
}
cleanup() {
  for (( i=${#pids[@]}-1; i>=0; i-- )); do kill "${pids[i]}" 2>/dev/null || true; done
  sleep 0.5
  # shellcheck disable=SC2046
  kill $(session_processes) 2>/dev/null || true
  sleep 0.5
  # shellcheck disable=SC2046
  kill -9 $(session_processes) 2>/dev/null || true
  wait 2>/dev/null || true
  cp "$session/waybar.log" "$out/$tag-waybar.log" 2>/dev/null || true
  rm -rf "$session"
}
trap cleanup EXIT

cat >"$session/waybar.json" <<EOF
{"layer": "top", "position": "$bar", "height": $barHeight,
 "modules-left": [], "modules-center": [], "modules-right": ["tray"],
 "tray": {"icon-size": 20, "spacing": 8}}
EOF
# A plain dark bar, so the tray item is the only bright thing in it.
cat >"$session/waybar.css" <<'EOF'
* { font-family: sans-serif; font-size: 12px; }
window#waybar { background: #202020; }
EOF
xwayland=disable
[ "$mode" = xwayland ] && xwayland=enable
cat >"$session/sway.conf" <<EOF
output HEADLESS-1 resolution ${width}x${height} position 0 0 bg #000000 solid_color
xwayland $xwayland
default_border normal
# Title bars and borders drawn in black: the panel stays the only bright area on the screen.
client.focused #000000 #000000 #000000 #000000 #000000
client.focused_inactive #000000 #000000 #000000 #000000 #000000
client.unfocused #000000 #000000 #000000 #000000 #000000
focus_follows_mouse no
exec waybar -c $session/waybar.json -s $session/waybar.css >$session/waybar.log 2>&1
EOF
chown -R "$user" "$session"

# setpriv runs the command in its own place (no parent left in between), so the process ids
# kept for the cleanup are the programs' own.
# A sanitizer build's options (its leak suppressions among them) reach the session's programs.
sanitizer_env=()
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -n "${!v:-}" ] && sanitizer_env+=("$v=${!v}")
done
as_user() {
  setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
    "${sanitizer_env[@]}" "$@"
}

bus="unix:path=$runtime/bus"
as_user dbus-daemon --session --address="$bus" --nofork >/dev/null 2>&1 &
pids+=($!)
as_user env DBUS_SESSION_BUS_ADDRESS="$bus" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman sway -c "$session/sway.conf" >"$out/$tag-sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/wayland-1" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-1" ] || { echo "sway did not start; see $out/$tag-sway.log" >&2; exit 1; }
wl() { as_user env WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock)" "$@"; }
sleep 2

display_env=(QT_QPA_PLATFORM=wayland)
if [ "$mode" = xwayland ]; then
  # sway starts XWayland on demand; its display is the one whose socket appears.
  for _ in $(seq 100); do ls /tmp/.X11-unix/X* >/dev/null 2>&1 && break; sleep 0.1; done
  x=$(ls /tmp/.X11-unix | sed -n 's/^X//p' | head -1)
  [ -n "$x" ] || { echo "XWayland did not start" >&2; exit 1; }
  display_env=(QT_QPA_PLATFORM=xcb DISPLAY=":$x")
fi
# Another Wayland window to click away from the panel into, dark so the panel stays the only
# bright area on the screen.
wl foot -o colors.background=000000 -o colors.foreground=404040 \
  sleep 600 >/dev/null 2>&1 &
pids+=($!)
# Through XWayland also an X window (ImageMagick's viewer, as dark), tiled right of the terminal.
if [ "$mode" = xwayland ]; then
  wl env DISPLAY=":$x" display -size 400x300 xc:gray10 >/dev/null 2>&1 &
  pids+=($!)
fi
serverRoot="$session/server"
mkdir -p "$serverRoot"
# The tray host tells the app neither where its item is nor (through XWayland or natively) where
# the pointer is: with the bar at the bottom the operator picks "Panel at: Bottom right" once,
# kept in the app's own settings.
if [ "$bar" = bottom ]; then
  mkdir -p "$home/.config/nerolan"
  printf '[General]\npanelCorner=bottom-right\n' >"$home/.config/nerolan/nerolan-menubar.conf"
  chown -R "$user" "$home/.config"
fi
chown "$user" "$serverRoot"
started=$(date +%s%N)
wl env DBUS_SESSION_BUS_ADDRESS="$bus" QT_LOGGING_RULES="nerolan.panel.debug=true" \
  "${display_env[@]}" "$app" --server-root "$serverRoot" \
  >"$out/$tag-app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

# The tray item is the only bright spot in the bar.
bar_y=0
[ "$bar" = bottom ] && bar_y=$((height - barHeight))
icon=""
for _ in $(seq 60); do
  wl grim -g "0,$bar_y ${width}x$barHeight" - >"$session/bar.png" 2>/dev/null || true
  icon=$(convert "$session/bar.png" -colorspace gray -threshold 40% txt:- 2>/dev/null |
    awk -F'[,: ]+' '/#FFFFFF|white/ {n++; sx+=$1; sy+=$2} END {if (n) printf "%d,%d", sx/n, sy/n}' ||
    true)
  [ -n "$icon" ] && break
  sleep 0.5
done
[ -n "$icon" ] || { echo "$tag: no tray item appeared" >&2; exit 1; }
icon_x=${icon%,*}
icon_y=$(( ${icon#*,} + bar_y ))
# From the app's start to its item showing in the bar (bounded below by the 0.5 s polling).
icon_ms=$(( ($(date +%s%N) - started) / 1000000 ))
cp "$session/bar.png" "$out/$tag-bar.png"

# For the benchmarks: PANEL_AT_TRAY_IDLE_SECONDS=N measures the app idle in this session before
# anything is clicked: CPU time (user + system) and context switches of all its threads.
idle=""
if [ -n "${PANEL_AT_TRAY_IDLE_SECONDS:-}" ]; then
  ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
  switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
  sleep 5
  c0=$(ticks "$app_pid") s0=$(switches "$app_pid")
  sleep "$PANEL_AT_TRAY_IDLE_SECONDS"
  c1=$(ticks "$app_pid") s1=$(switches "$app_pid")
  idle=" idle-${PANEL_AT_TRAY_IDLE_SECONDS}s-cpu=$(( (c1 - c0) * 1000 / $(getconf CLK_TCK) ))ms idle-switches=$((s1 - s0))"
fi

# A headless compositor has no keyboard: the virtual one comes before the panel opens (a
# keyboard arriving while a window has the focus makes it leave and enter again), and presses
# Escape once the panel has been looked at.
wl wtype -s 5000 -k Escape &
keyboard=$!
sleep 1
wl "$click" "$width" "$height" "$icon_x" "$icon_y" left
sleep 2
wl grim - >"$out/$tag.png"
wl swaymsg -t get_tree >"$out/$tag-tree.json"

# The panel's body is the only near-white area below (or above) the bar; %@ gives the
# bounding box of what is not black as WxH+X+Y (0x0 when there is none).
panel_box() {
  convert "$1" -fill black -draw "rectangle 0,$bar_y $width,$((bar_y + barHeight - 1))" \
    -colorspace gray -threshold 85% -format '%@' info:
}
panel=$(panel_box "$out/$tag.png")
# %@ gives WxH+X+Y of the bounding box of what is not black.
pw=${panel%%x*} rest=${panel#*x}
ph=${rest%%+*} rest=${rest#*+}
px=${rest%%+*} py=${rest#*+}

# Tiled: the app is a view in a workspace's tiling tree rather than floating or a layer surface.
tiled=no
views=$(jq '[.. | objects | select(has("nodes")) | .nodes[]
             | select(((.app_id // "") + (.window_properties.class // "")) | test("nerolan"))]
            | length' "$out/$tag-tree.json")
[ "$views" = 0 ] || tiled=yes
# The border sway gives the app's window, if it manages one: "csd" or "none" is frameless.
frame=$(jq -r '[.. | objects | select(((.app_id // "") + (.window_properties.class // ""))
                | test("nerolan")) | .border] | first // "none"' "$out/$tag-tree.json")

verdict=PASS
on_screen=$(( px >= 0 && py >= 0 && px + pw <= width && py + ph <= height && pw >= 200 && ph >= 300 ))
[ "$on_screen" = 1 ] || verdict=FAIL
# Next to the item's end of the bar: the panel's near edge within 40 px of the bar, and the
# item's side of the screen. Where the app can only leave the placing to the compositor (Qt
# before 6.5 natively on Wayland, or no layer shell), it says so in its log, and the panel need
# only be whole, floating and frameless.
placed_by=app
grep -q "floating window that the compositor places" "$out/$tag-app.log" && placed_by=compositor
if [ "$placed_by" = compositor ]; then
  :
elif [ "$bar" = top ]; then
  [ "$py" -le $((barHeight + 40)) ] || verdict=FAIL
else
  [ $((py + ph)) -ge $((height - barHeight - 40)) ] || verdict=FAIL
fi
if [ "$placed_by" = compositor ]; then
  :
elif [ "$icon_x" -gt $((width / 2)) ]; then
  [ $((px + pw)) -ge $((width / 2)) ] || verdict=FAIL
else
  [ "$px" -le $((width / 2)) ] || verdict=FAIL
fi
[ "$tiled" = no ] || verdict=FAIL
case $frame in csd|none) ;; *) verdict=FAIL ;; esac

# It takes the keyboard: Escape closes it. Then, opened again, a click into another window
# (the terminal, away from the panel) closes it too.
closed() { wl grim - >"$session/now.png"; box=$(panel_box "$session/now.png"); [ "${box%%x*}" -lt 100 ]; }
escape=open
wait "$keyboard" || true
sleep 1
closed && escape=closed
# Left open, the item's click closes it before the next opening.
if [ "$escape" = open ]; then
  wl "$click" "$width" "$height" "$icon_x" "$icon_y" left
  sleep 1
fi
click_away=open
# A keyboard again for the next opening (a key that does nothing, long after the test).
wl wtype -s 8000 -k F24 &
keyboard=$!
sleep 1
wl "$click" "$width" "$height" "$icon_x" "$icon_y" left
sleep 2
if closed; then
  click_away=did-not-reopen
else
  far_x=$(( icon_x > width / 2 ? 200 : width - 200 ))
  wl "$click" "$width" "$height" "$far_x" $((height / 2)) left
  sleep 1
  closed && click_away=closed
  wl grim - >"$out/$tag-after-click-away.png"
fi
# Clicks into a Wayland window never reach an X client; through XWayland the panel must close
# on a click into another X window, as a menu does (the viewer fills the right half below or
# above the panel).
x_click_away=-
if [ "$mode" = xwayland ]; then
  x_click_away=open
  if closed; then
    wl "$click" "$width" "$height" "$icon_x" "$icon_y" left
    sleep 2
  fi
  wl "$click" "$width" "$height" $((width - 200)) $((height / 2)) left
  sleep 1
  closed && x_click_away=closed
  [ "$x_click_away" = closed ] || verdict=FAIL
fi
wait "$keyboard" || true
# The panel holds the keyboard whatever it is (a layer surface, a floating window, an unmanaged
# X window under XWayland): Escape must close it. So must a click into another window, except
# a Wayland one under XWayland (no X client hears of it; the X window's click is checked above).
[ "$escape" = closed ] || verdict=FAIL
[ "$mode" = xwayland ] || [ "$click_away" = closed ] || verdict=FAIL
echo "$mode $bar icon=$icon_x,$icon_y panel=$px,$py,${pw}x$ph placed-by=$placed_by" \
  "icon-after=${icon_ms}ms tiled=$tiled frame=$frame escape=$escape click-away=$click_away" \
  "click-into-x-window=$x_click_away$idle verdict=$verdict"
[ "$verdict" = PASS ]
