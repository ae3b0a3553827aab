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
  # What the run is given under /tmp (a checkout or build there: the script, the app, the folder
  # for screenshots) must outlive the empty /tmp: the top folder of each such path, kept.
  local arg kept=()
  for arg in "$0" "$@"; do
    [[ $arg == /tmp/?* ]] || continue
    arg=${arg#/tmp/}
    arg=${arg%%/*}
    [ -d "/tmp/$arg" ] && kept+=("$arg")
  done
  exec env DESKTOP_SESSION_UNSHARED=1 trace=$trace kept="${kept[*]}" unshare --pid --fork \
    --kill-child --mount-proc --net --mount --propagation "$propagation" -- /bin/bash -euo pipefail -c '
      mount -t tmpfs -o mode=755 tmpfs /run
      mkdir /run/old-tmp
      mount --rbind /tmp /run/old-tmp
      mount -t tmpfs -o mode=1777 tmpfs /tmp
      for top in $kept; do
        [ -d "/tmp/$top" ] && continue
        mkdir "/tmp/$top"
        mount --rbind "/run/old-tmp/$top" "/tmp/$top"
      done
      umount -l /run/old-tmp
      rmdir /run/old-tmp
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

# The same for a program that runs as root (a system bus drops to its own account itself).
spawn_root() {
  local name=$1
  shift
  { exec "$@"; } >"$session/$name.log" 2>&1 &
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

# wait_for WHAT SECONDS COMMAND...: until COMMAND succeeds; fails naming WHAT when it has not
# within SECONDS.
wait_for() {
  local what=$1 seconds=$2
  local until=$((SECONDS + seconds))
  shift 2
  while [ "$SECONDS" -lt "$until" ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "$what: not within $seconds s" >&2
  return 1
}

# Starts the server stand-in (STANDIN) in a root of its own, on loopback ports it picks; sets
# server_args, the app's arguments that point it there.
start_standin() { # STANDIN
  local root=$session/server
  mkdir -p "$root"
  chown "$session_user" "$root"
  spawn standin "$1" --root "$root" --control-port 0 --sms-port 0 --ready-file "$root/ready.json"
  wait_for "the server stand-in" 30 test -s "$root/ready.json"
  server_args=(--server-root "$root"
    --control-port "$(jq -r .control_port "$root/ready.json")"
    --sms-port "$(jq -r .sms_port "$root/ready.json")")
}
