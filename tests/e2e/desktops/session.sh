# SPDX-License-Identifier: Apache-2.0
# What the desktop end-to-end runs (Plasma, GNOME) share: sourced by their scripts.
#
# Each run lives in namespaces of its own: PID (whatever it starts ends with it, however the run
# ends), mount (an empty /tmp and /run: X sockets and lock files, the system bus's socket, no
# logind seats) and network (X's abstract sockets and any port meet no other work on the
# machine). The session itself runs as the unprivileged account `nobody`, as a user's would.

session_user=nobody

# Skips the run (exit 77) when a program it needs is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
}

# Runs the calling script again inside the namespaces above, unless it already is. Call it
# first, with the script's own arguments.
enter_own_namespaces() {
  [ -n "${DESKTOP_SESSION_UNSHARED:-}" ] && return 0
  [ "$(id -u)" = 0 ] ||
    { echo "SKIP: needs root for its namespaces and to run the session as $session_user" >&2; exit 77; }
  # In a chroot (the Debian 13 root) / is no mount point and its propagation cannot be changed;
  # there the namespace keeps the chroot's, which that root's own mount namespace made private.
  local propagation=private
  unshare -m --propagation private true 2>/dev/null || propagation=unchanged
  # (Run with bash -x, the run inside is traced too.)
  local trace=+x
  [[ $- == *x* ]] && trace=-x
  exec env DESKTOP_SESSION_UNSHARED=1 trace=$trace unshare --pid --fork --kill-child --mount-proc --net \
    --mount --propagation "$propagation" -- /bin/bash -euo pipefail -c '
      mount -t tmpfs -o mode=1777 tmpfs /tmp
      mount -t tmpfs -o mode=755 tmpfs /run
      mkdir -m 1777 /tmp/.X11-unix /tmp/.ICE-unix
      # Loopback up, for whatever speaks TCP to itself; the namespace has nothing else.
      ip link set lo up 2>/dev/null || true
      # Not exec: this shell stays PID 1 and reaps the orphans of the session.
      bash $trace "$0" "$@"; exit $?' "$0" "$@"
}

# Makes the session's folders (runtime folder, home) and starts its D-Bus session bus. Sets
# session, runtime, home and bus.
start_session() {
  session=$(mktemp -d /tmp/desktop-session.XXXXXX)
  chmod 755 "$session"
  runtime=$session/runtime home=$session/home
  mkdir -p "$runtime" "$home"
  chmod 700 "$runtime"
  chown "$session_user" "$runtime" "$home"
  bus="unix:path=$runtime/bus"
  spawn dbus dbus-daemon --session --address="$bus" --nofork
  wait_for "the session bus" 10 test -S "$runtime/bus"
}

pids=()
# spawn NAME COMMAND...: starts COMMAND in the background as the session's account, its output
# into $session/NAME.log; its process id (the program's own) is kept for stop_session.
spawn() {
  local name=$1
  shift
  { exec_as_user "$@"; } >"$session/$name.log" 2>&1 &
  pids+=($!)
}

# Programs are ended in the reverse order of their start: the app before the shell, the shell
# before the compositor. What they started themselves ends with the PID namespace.
stop_session() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  sleep 1
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -9 "${pids[i]}" 2>/dev/null || true; done
  [ ${#pids[@]} = 0 ] || wait "${pids[@]}" 2>/dev/null || true
}

# The session's environment: every program of it gets it, with the desktop's own additions.
session_env=()
session_command() { # sets cmd: the prefix that runs a command as the session's account
  cmd=(setpriv --reuid="$session_user" --regid="$(id -g "$session_user")" --clear-groups
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8
    DBUS_SESSION_BUS_ADDRESS="$bus" "${session_env[@]}")
}
as_user() {
  local cmd
  session_command
  "${cmd[@]}" "$@"
}
# The same in place of the calling (sub)shell: setpriv and env exec in turn, so the process id
# is the program's own.
exec_as_user() {
  local cmd
  session_command
  exec "${cmd[@]}" "$@"
}

# wait_for WHAT SECONDS COMMAND...: until COMMAND succeeds, or fails the run naming WHAT.
wait_for() {
  local what=$1 seconds=$2 i
  shift 2
  for ((i = 0; i < seconds * 5; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "$what did not come within $seconds s" >&2
  return 1
}

# The tray item is a circle in pure red or pure green (the server's state), a colour nothing
# else on either desktop's bar has. Prints the bounding box of such pixels as X Y W H in screen
# coordinates, searching the band of rows TOP..TOP+HEIGHT of the screenshot; nothing when none.
icon_box() { # PNG TOP HEIGHT
  convert "$1" -crop "x${3}+0+${2}" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,:() ]+' -v top="$2" '
      /^[0-9]/ && (($3 > 180 && $4 < 80 && $5 < 80) || ($4 > 180 && $3 < 80 && $5 < 80)) {
        if (!n++) { x0 = x1 = $1; y0 = y1 = $2 }
        if ($1 < x0) x0 = $1; if ($1 > x1) x1 = $1
        if ($2 < y0) y0 = $2; if ($2 > y1) y1 = $2
      }
      # A few pixels are no item; a large area is something else.
      END { w = x1 - x0 + 1; h = y1 - y0 + 1
            if (n >= 9 && w < 100 && h < 100) print x0, y0 + top, w, h }'
}

# gap A B: how far apart two intervals [A1,A2] and [B1,B2] are along one axis (0 when they touch
# or overlap).
gap() {
  local a1=$1 a2=$2 b1=$3 b2=$4
  if [ "$a2" -lt "$b1" ]; then echo $((b1 - a2))
  elif [ "$b2" -lt "$a1" ]; then echo $((a1 - b2))
  else echo 0; fi
}
