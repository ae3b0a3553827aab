#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The check timer as a Debian 12 host runs it: a debootstrap root booted with systemd-nspawn,
# the nerolanctl package from scripts/package.sh installed there and set up as the README says,
# the server stand-in running as an account of its own, the node exporter serving its textfile
# folder. Then the node exporter's account plants its traps and the timer fires into them; the
# script says what the timer did, what the node exporter served, how the accounts and settings
# not taken fare, and the figure of `systemd-analyze security`.
#
#   bash scripts/package.sh && bash scripts/check-timer-under-systemd.sh [PACKAGE_BUILD_DIR]
#
# Not part of the test suite: it needs root, debootstrap and the package mirror the first time
# (the root is kept in /var/cache/nerolan-menubar/check-timer-root and reused), and the timer's
# 30 s between runs make it take about three minutes. The container boots on a throw-away copy
# (--ephemeral; an overlay would refuse the folder renames the traps need): the kept root never
# changes. Exits 0 when every check held.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${PACKAGE_BUILD_DIR:-$top/build-deb}}
cache=/var/cache/nerolan-menubar
root=${NEROLAN_CHECK_TIMER_ROOT:-$cache/check-timer-root}
mirror=${NEROLAN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
machine=nerolan-check-proof
# What the host needs beyond the nerolanctl package's own dependencies: systemd to boot, the
# node exporter whose folder the timer feeds, acl to show the folder's entries, curl to scrape.
packages=systemd,systemd-sysv,dbus,procps,prometheus-node-exporter,libqt6core6,libqt6network6,acl,curl

if [ "$(id -u)" != 0 ]; then
  echo "Run as root: it boots a container." >&2
  exit 2
fi
bash "$top/scripts/setup-debian.sh" check-timer
deb=$(ls "$build"/nerolanctl_*.deb 2>/dev/null | head -n1 || true)
if [ -z "$deb" ]; then
  echo "No nerolanctl package in $build: run scripts/package.sh first." >&2
  exit 2
fi
# The stand-in is not shipped; it is built in the package's build folder, so it has the same
# flags and libraries as the package.
cmake --build "$build" --target nerolan-standin >/dev/null
standin=$build/standin/nerolan-standin

if [ ! -f "$root/.ready" ] || [ "$(cat "$root/.ready")" != "$packages" ]; then
  rm -rf "$root.new"
  debootstrap --variant=minbase --include="$packages" bookworm "$root.new" "$mirror" >&2
  rm -rf "$root"
  mv "$root.new" "$root"
  echo "$packages" >"$root/.ready"
fi

failures=0
check() { # $1: what must hold, then the command that tells
  local what=$1
  shift
  if "$@"; then
    echo "PASS  $what"
  else
    echo "FAIL  $what"
    failures=$((failures + 1))
  fi
}

log=$(mktemp)
nspawn=
cleanup() {
  if [ -n "$nspawn" ] && kill -0 "$nspawn" 2>/dev/null; then
    inside systemctl poweroff >/dev/null 2>&1 || true
    for _ in $(seq 60); do kill -0 "$nspawn" 2>/dev/null || break; sleep 1; done
    kill "$nspawn" 2>/dev/null || true
    wait "$nspawn" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap cleanup EXIT

# --keep-unit and --register=no: no system bus or machine manager needed on the host. A network
# of its own: the stand-in and the node exporter listen on the container's loopback only.
systemd-nspawn --quiet --boot --register=no --keep-unit --ephemeral -D "$root" \
  --machine="$machine" --private-network --bind-ro="$deb:/opt/proof/nerolanctl.deb" \
  --bind-ro="$standin:/opt/proof/nerolan-standin" >"$log" 2>&1 &
nspawn=$!
# The container's init: nspawn's child once it runs systemd (a helper child comes and goes first).
leader=
for _ in $(seq 60); do
  leader=$(ps -o pid=,comm= --ppid "$nspawn" | awk '$2 == "systemd" { print $1; exit }' || true)
  [ -n "$leader" ] && break
  sleep 1
done
if [ -z "$leader" ]; then
  echo "The container did not start:" >&2
  cat "$log" >&2
  exit 1
fi
inside() {
  nsenter --target "$leader" --all -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
}
as_prometheus() { inside runuser -u prometheus -- sh -c "$1"; }
state=
for _ in $(seq 120); do
  state=$(inside systemctl is-system-running 2>/dev/null || true)
  case $state in running | degraded) break ;; esac
  sleep 1
done
echo "Booted: $state"

# From here on every step is looked at, and a failed one is counted rather than ending the run.
set +e

# The server: the stand-in's install tree and processes, under an account of their own.
inside useradd --system --home-dir /opt/nerolan --shell /usr/sbin/nologin nerolan
inside install -d -o nerolan -g nerolan /opt/nerolan
inside systemd-run --quiet --unit=nerolan-standin -p User=nerolan \
  /opt/proof/nerolan-standin --root /opt/nerolan

# The package, and what the README asks of the operator.
inside dpkg -i /opt/proof/nerolanctl.deb >/dev/null
echo 'NEROLAN_CHECK_OPTIONS="--server-root /opt/nerolan"' | inside tee /etc/default/nerolan-check >/dev/null
textfiles=/var/lib/prometheus/node-exporter
file=/var/lib/nerolan-check/nerolan.prom
inside ln -sf "$file" "$textfiles/nerolan.prom"
echo "Textfile folder: $(inside stat -c '%U:%G %a' "$textfiles"), its parent $(inside stat -c '%U:%G %a' /var/lib/prometheus)"
echo "Account: $(inside id nerolan-check)"
check "the package made the check's account" inside id nerolan-check

runs() { inside systemctl show -P ExecMainStartTimestampMonotonic nerolan-check.service; }
# Waits for the timer's next run of the check to end (it fires every 30 s).
wait_for_timer() {
  local before=$1
  for _ in $(seq 75); do
    if [ "$(runs)" != "$before" ] &&
      [ "$(inside systemctl show -P ActiveState nerolan-check.service)" != activating ]; then
      return 0
    fi
    sleep 1
  done
  echo "the timer did not run the check within 75 s" >&2
  return 1
}
outcome() { inside systemctl show -P Result nerolan-check.service; }
exit_status() { inside systemctl show -P ExecMainStatus nerolan-check.service; }
# What the check said on standard error in its last run, else how the unit's process ended.
said() {
  local run lines
  run=$(inside systemctl show -P InvocationID nerolan-check.service)
  lines=$(inside journalctl -q -o cat --no-pager "_SYSTEMD_INVOCATION_ID=$run" + "INVOCATION_ID=$run")
  grep -m1 '^nerolanctl:' <<<"$lines" || grep 'Main process exited' <<<"$lines" | tail -n1
}
verdict() { inside grep -hE '^nerolan_(up|check_unknown) ' "$1" 2>/dev/null | tr '\n' ' '; }
scraped() { inside curl -s http://127.0.0.1:9100/metrics | grep -E "^$1 " | cut -d' ' -f2; }
modified() { inside stat -c %Y "$file" 2>/dev/null || echo 0; }

# 1. A normal run from the timer: the check's account writes its own file, the node exporter
# serves it through the link.
before=$(runs)
inside systemctl enable --now nerolan-check.timer 2>/dev/null
wait_for_timer "$before"
echo "Run from the timer: $(outcome), exit $(exit_status); $file $(inside stat -c '%U:%G %a' "$file")"
check "a healthy server is OK and the unit succeeds" test "$(outcome):$(exit_status)" = success:0
check "the file belongs to the check's account" test "$(inside stat -c %U "$file")" = nerolan-check
check "the node exporter serves nerolan_up 1" test "$(scraped nerolan_up)" = 1
check "the node exporter read every textfile" test "$(scraped node_textfile_scrape_error)" = 0
echo "--- systemd-analyze security nerolan-check.service"
inside systemd-analyze security --no-pager nerolan-check.service | grep -E '✗|Overall'
figure=$(inside systemd-analyze security --no-pager nerolan-check.service |
  sed -n 's/.*exposure level for nerolan-check.service: //p')

# 2. The trap of the node exporter's account: it owns /var/lib/prometheus, so it puts a folder
# of its own in the textfile folder's place, open to every account, with nerolan.prom a link to
# a root-only file.
inside sh -c 'echo "root only" >/etc/some-file && chmod 600 /etc/some-file'
sum=$(inside sha256sum /etc/some-file)
as_prometheus 'cd /var/lib/prometheus && mv node-exporter node-exporter.kept && mkdir node-exporter &&
  chmod 0777 node-exporter && ln -s /etc/some-file node-exporter/nerolan.prom'
old=$(modified)
before=$(runs)
wait_for_timer "$before"
echo "Folder replaced, link planted: $(outcome), exit $(exit_status); node_textfile_scrape_error $(scraped node_textfile_scrape_error)"
check "the link's target is untouched" test "$(inside sha256sum /etc/some-file)" = "$sum"
check "the planted link is left as it is" inside test -L "$textfiles/nerolan.prom"
check "the check wrote its own file only" test "$(modified)" -gt "$old"

# 3. The textfile folder a link to a root-owned folder.
inside sh -c 'mkdir -p /etc/nerolan-trap && echo "root only" >/etc/nerolan-trap/nerolan.prom'
trap_sum=$(inside sha256sum /etc/nerolan-trap/nerolan.prom)
as_prometheus 'cd /var/lib/prometheus && rm -r node-exporter && ln -s /etc/nerolan-trap node-exporter'
before=$(runs)
wait_for_timer "$before"
echo "Folder a link to /etc/nerolan-trap: $(outcome), exit $(exit_status)"
check "the root-owned file behind the folder link is untouched" \
  test "$(inside sha256sum /etc/nerolan-trap/nerolan.prom)" = "$trap_sum"

# 4. The folder given back: the node exporter serves the refreshed file again.
as_prometheus 'cd /var/lib/prometheus && rm node-exporter && mv node-exporter.kept node-exporter'
old=$(modified)
before=$(runs)
wait_for_timer "$before"
echo "Folder back: $(outcome), exit $(exit_status); written $(inside stat -c %y "$file")"
check "the next run succeeds" test "$(outcome):$(exit_status)" = success:0
check "the file is refreshed" test "$(modified)" -gt "$old"
check "the node exporter serves it" test "$(scraped nerolan_up)" = 1

# 5. A link at the check's own file, to a root-only file (only root or the account itself can
# put one there): refused, never written through, and the unit fails.
inside ln -sf /etc/some-file "$file"
before=$(runs)
wait_for_timer "$before"
echo "Link at the check's file: $(outcome), exit $(exit_status): $(said)"
check "the link's target is untouched" test "$(inside sha256sum /etc/some-file)" = "$sum"
check "the link is left as it is" inside test -L "$file"
check "the unit does not report success" test "$(outcome)" != success
inside rm "$file"
inside systemctl stop nerolan-check.timer

# 6. The accounts and settings not taken, each run once by hand with a drop-in.
variant() { # $1: a name, $2: the drop-in's [Service] lines, $3: the file the run writes
  inside mkdir -p /run/systemd/system/nerolan-check.service.d
  printf '[Service]\n%s\n' "$2" |
    inside tee /run/systemd/system/nerolan-check.service.d/variant.conf >/dev/null
  inside systemctl daemon-reload
  inside rm -f "$3"
  inside systemctl start nerolan-check.service 2>/dev/null
  echo "$1: $(outcome), exit $(exit_status): $(said) $(verdict "$3")"
  inside rm -r /run/systemd/system/nerolan-check.service.d
  inside systemctl daemon-reload
}
into_textfiles() { # $1: the account
  printf '%s\n' "User=$1" "Group=$1" "StateDirectory=" "ExecStart=" \
    "ExecStart=/usr/bin/nerolanctl status --format=prometheus --output $textfiles/nerolan.prom \$NEROLAN_CHECK_OPTIONS" \
    "ReadWritePaths=$textfiles"
}
inside rm -f "$textfiles/nerolan.prom"
variant "Into the textfile folder as nerolan-check" "$(into_textfiles nerolan-check)" "$textfiles/nerolan.prom"
variant "Into the textfile folder as prometheus" "$(into_textfiles prometheus)" "$textfiles/nerolan.prom"
variant "Its own folder left read-only" "ReadOnlyPaths=/var/lib/nerolan-check" "$file"
variant "ProcSubset= left as it is (all of /proc)" 'ProcSubset=all' "$file"
variant "ProtectProc=invisible" 'ProtectProc=invisible' "$file"
inside ln -sf "$file" "$textfiles/nerolan.prom"
# Last: it moves the state folder under /var/lib/private for good.
variant "DynamicUser=yes" 'DynamicUser=yes' "$file"
echo "DynamicUser=yes, served: nerolan_up '$(scraped nerolan_up)', node_textfile_scrape_error $(scraped node_textfile_scrape_error)"

echo "Exposure of nerolan-check.service: $figure"
if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "Every check held."
