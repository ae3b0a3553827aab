# SPDX-License-Identifier: Apache-2.0
# The checks of the panel that the desktop runs share, as a user meets the panel: opened from the
# item, where it shows against the item, and whether Escape and clicks elsewhere close it, with a
# screenshot kept of each step. Sourced after session.sh.
#
# The desktop's script defines:
#   screenshot NAME    the whole screen into $shots/NAME.png
#   open_from_item     the user's gesture on the item that opens (or closes) the panel
#   press_escape       the Escape key, to whatever holds the keyboard
#   click X Y          a left click at X,Y
#   panel_box          X Y W H of the open panel as the user sees it, nothing when it is closed
#   panel_focus        (optional) yes or no: whether the panel has the keyboard focus
# and sets width and height (the screen), bar_edge (top or bottom: where the bar with the tray
# is) and bar_y (the row where the bar begins, seen from the middle of the screen: its bottom
# edge for a bar at the top, its top edge for one at the bottom).

# The tray item is a flat circle in one colour: mid grey (no server, or no answer yet), pure red
# or pure green. Prints the bounding box, as X Y W H in screen coordinates, of the pixels of
# those colours that were not there before the app started, within the band of rows
# TOP..TOP+HEIGHT; nothing when there are none.
icon_box() { # BEFORE.png AFTER.png TOP HEIGHT
  local before=$1 after=$2 top=$3 height=$4
  # What did not change turns black, which none of the colours looked for is. (GNOME's
  # screenshots carry an alpha channel, which would take part in the difference.)
  convert "$after" -alpha off \( "$before" "$after" -alpha off -compose difference -composite \
    -threshold 2% \) -compose multiply -composite -crop "x${height}+0+${top}" +repage -depth 8 \
    txt:- 2>/dev/null |
    awk -F'[,:() ]+' -v top="$top" '
      function abs(v) { return v < 0 ? -v : v }
      /^[0-9]/ {
        r = $3; g = $4; b = $5
        grey = r >= 140 && r <= 160 && abs(r - g) <= 4 && abs(g - b) <= 4
        red = r > 180 && g < 80 && b < 80
        green = g > 180 && r < 80 && b < 80
        if (!(grey || red || green)) next
        if (!n++) { x0 = x1 = $1; y0 = y1 = $2 }
        if ($1 < x0) x0 = $1; if ($1 > x1) x1 = $1
        if ($2 < y0) y0 = $2; if ($2 > y1) y1 = $2
      }
      # A few pixels are no item; a large area is something else.
      END { w = x1 - x0 + 1; h = y1 - y0 + 1
            if (n >= 30 && w < 100 && h < 100) print x0, y0 + top, w, h }'
}

# What changed on the screen since $shots/before.png (taken with the panel closed) within the rows
# TOP..BOTTOM, leaving out the rectangles given as X,Y,W,H (a window whose frame changes colour
# with the focus): the panel, where the compositor's own view of it cannot be trusted. Prints
# X Y W H, nothing when nothing of a panel's size changed.
panel_on_screen() { # TOP BOTTOM [X,Y,W,H...]
  local top=$1 bottom=$2 box w h x y masks=()
  shift 2
  for box in "$@"; do
    IFS=, read -r x y w h <<<"$box"
    masks+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
  done
  screenshot now
  # (A black frame round the difference, so that a panel in a corner is not taken for the
  # background that the bounding box leaves out.)
  box=$(convert "$shots/before.png" "$shots/now.png" -alpha off -compose difference -composite \
    -fill black "${masks[@]}" -crop "${width}x$((bottom - top))+0+$top" +repage \
    -colorspace gray -threshold 8% -bordercolor black -border 1 -format '%@' info: 2>/dev/null) ||
    return 0
  w=${box%%x*} box=${box#*x}
  h=${box%%+*} box=${box#*+}
  x=${box%%+*} y=${box#*+}
  [ "$w" -ge 100 ] && [ "$h" -ge 100 ] || return 0
  echo "$((x - 1)) $((y - 1 + top)) $w $h"
}

is_open() { [ -n "$(panel_box)" ]; }
is_closed() { [ -z "$(panel_box)" ]; }

# Waits for the app's item to show in the bar (rows TOP..TOP+HEIGHT), against $shots/BEFORE.png
# taken before the app started; sets icon_x, icon_y (its centre) and keeps the screenshot.
find_icon() { # BEFORE TOP HEIGHT
  local box="" _
  for _ in $(seq 40); do
    screenshot bar
    box=$(icon_box "$shots/$1.png" "$shots/bar.png" "$2" "$3")
    [ -n "$box" ] && break
    sleep 0.5
  done
  cp "$shots/bar.png" "$out/1-item-in-the-bar.png"
  [ -n "$box" ] || { echo "$tag: no tray item appeared in the bar" >&2; return 1; }
  local x y w h
  read -r x y w h <<<"$box"
  icon_x=$((x + w / 2)) icon_y=$((y + h / 2))
}

# The panel grows from the item to its full size in steps that a busy machine draws slowly: its
# rectangle counts once it has held still for three readings a second apart. Sets panel.
still=0 panel=""
settled() {
  local now
  sleep 1
  now=$(panel_box)
  if [ -n "$now" ] && [ "$now" = "$panel" ]; then still=$((still + 1)); else still=0; fi
  panel=$now
  [ "$still" -ge 2 ]
}

# What the app made of the panel, as its log says.
panel_kind() {
  case $(grep -o 'The panel is an* [a-zA-Z ]*' "$session/app.log" | head -1) in
    *"layer surface"*) echo layer-surface ;;
    *"unmanaged X window"*) echo unmanaged-x-window ;;
    *"X window at the tray item that the compositor focuses"*) echo managed-x-window ;;
    *"floating window"*) echo floating-window ;;
    *"window placed"*) echo placed-window ;;
    *) echo unknown ;;
  esac
}

# Left open after a step, the panel is closed by the item's gesture.
close_if_open() {
  is_closed || { open_from_item; wait_for "the panel to close" 10 is_closed || true; }
}
reopen() {
  close_if_open
  open_from_item
  wait_for "the panel" 15 is_open
}

# The checks, one after the other, each with a screenshot kept in $out: the panel opened from
# the item and where it shows; Escape; then, opened again each time, a click at each of the places
# that PREPARE_CLICKS names in elsewhere, as NAME:X:Y (the desktop, the bar, another window). It
# runs once Escape has been tried, the panel closed: a window it opens for the clicks takes the
# keyboard focus, which Escape should not need. AFTER_OPENING, where not empty, is run with the
# argument "opened" once the panel has first opened.
# Sets panel (X Y W H), gap_to_bar, placement (at-the-item, away-from-the-item or no-panel),
# focus, escape, and closed_by[NAME] (closed, open or did-not-open) for each place.
declare -A closed_by
elsewhere=()
check_panel() { # AFTER_OPENING PREPARE_CLICKS
  local after_opening=$1 prepare_clicks=$2 place name x y px py pw ph
  placement=no-panel gap_to_bar=- focus=- escape=-
  screenshot before
  still=0 panel=""
  open_from_item
  wait_for "the panel" 15 is_open && wait_for "the panel to hold still" 30 settled || true
  screenshot opened
  cp "$shots/opened.png" "$out/2-opened-from-the-item.png"
  [ -z "$after_opening" ] || "$after_opening" opened
  [ -n "$panel" ] || return 0

  # At the item: the panel's span holds the item's centre, and its edge towards the bar (the
  # arrow's tip, where it has one) lies within a few pixels of the bar.
  read -r px py pw ph <<<"$panel"
  if [ "$bar_edge" = top ]; then gap_to_bar=$((py - bar_y)); else gap_to_bar=$((bar_y - py - ph)); fi
  placement=at-the-item
  { [ "$icon_x" -ge "$px" ] && [ "$icon_x" -lt $((px + pw)) ]; } || placement=away-from-the-item
  [ "${gap_to_bar#-}" -le 16 ] || placement=away-from-the-item
  if declare -F panel_focus >/dev/null; then focus=$(panel_focus); fi

  # It holds the keyboard: Escape closes it.
  press_escape
  escape=open
  wait_for "the panel to close on Escape" 5 is_closed && escape=closed || true
  screenshot after-escape
  cp "$shots/after-escape.png" "$out/3-after-escape.png"

  close_if_open
  "$prepare_clicks"
  screenshot before
  for place in "${elsewhere[@]}"; do
    IFS=: read -r name x y <<<"$place"
    closed_by[$name]=did-not-open
    reopen || continue
    sleep 1
    click "$x" "$y"
    closed_by[$name]=open
    wait_for "the panel to close on a click on the $name" 5 is_closed && closed_by[$name]=closed
    screenshot "after-a-click-on-the-$name"
    cp "$shots/after-a-click-on-the-$name.png" "$out/4-after-a-click-on-the-$name.png"
    # Whatever the click opened (the top bar's calendar) goes before the next step.
    press_escape
  done
}

verdict=PASS
# require WHAT VALUE EXPECTED: the run fails, naming WHAT, unless VALUE is EXPECTED.
require() {
  [ "$2" = "$3" ] || { verdict=FAIL; echo "FAIL: $1 is $2, not $3" >&2; }
}

# The run's result line.
report() { # DESKTOP
  local px py pw ph place name results=""
  read -r px py pw ph <<<"${panel:-- - - -}"
  for place in "${elsewhere[@]}"; do
    name=${place%%:*}
    results+=" click-on-the-$name=${closed_by[$name]:--}"
  done
  echo "$1 $mode kind=$(panel_kind) icon=$icon_x,$icon_y bar-edge=$bar_y" \
    "panel=$px,$py,${pw}x$ph gap-to-bar=$gap_to_bar placement=$placement focus=$focus" \
    "escape=$escape$results verdict=$verdict"
}
