#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The check timer as a Debian 12 host runs it: a debootstrap root booted with systemd-nspawn,
# the nerolanctl package from scripts/package.sh installed there, the server stand-in running
# as an account of its own, the node exporter serving its textfile folder. Then the node
# exporter's account plants its traps and the timer fires into them; the script says what the
# timer did, what the node exporter served, and the figure of `systemd-analyze security`.
#
#   bash scripts/package.sh && bash scripts/check-timer-under-systemd.sh [PACKAGE_BUILD_DIR]
#
# Not part of the test suite: it needs root, debootstrap and the package mirror the first time
# (the root is kept in /var/cache/nerolan-menubar/check-timer-root and reused), and the timer's
# 30 s between runs make it take about three minutes. The container boots on a throw-away layer
# (--volatile=overlay): the kept root never changes. Exits 0 when every check held.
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
systemd-nspawn --quiet --boot --register=no --keep-unit --volatile=overlay -D "$root" \
  --machine="$machine" --private-network --bind-ro="$deb:/opt/proof/nerolanctl.deb" \
  --bind-ro="$standin:/opt/proof/nerolan-standin" >"$log" 2>&1 &
nspawn=$!
leader=
for _ in $(seq 60); do
  leader=$(ps -o pid= --ppid "$nspawn" | tr -d ' ' | head -n1)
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

# The server: the stand-in's install tree and processes, under an account of their own.
inside useradd --system --home-dir /opt/nerolan --shell /usr/sbin/nologin nerolan
inside install -d -o nerolan -g nerolan /opt/nerolan
inside systemd-run --quiet --unit=nerolan-standin -p User=nerolan \
  /opt/proof/nerolan-standin --root /opt/nerolan

inside dpkg -i /opt/proof/nerolanctl.deb >/dev/null
echo 'NEROLAN_CHECK_OPTIONS="--server-root /opt/nerolan"' | inside tee /etc/default/nerolan-check >/dev/null
echo "Account: $(inside id nerolan-check)"
echo "Textfile folder: $(inside getfacl --omit-header --absolute-names /var/lib/prometheus/node-exporter | tr '\n' ' ')"
check "the package made the check's account" inside id nerolan-check
check "the account may write into the textfile folder (ACL)" \
  sh -c "nsenter --target $leader --all -- getfacl --absolute-names /var/lib/prometheus/node-exporter | grep -qx 'user:nerolan-check:rwx'"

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
result() { inside systemctl show -P Result nerolan-check.service; }
status() { inside systemctl show -P ExecMainStatus nerolan-check.service; }
last_words() { inside journalctl -q -u nerolan-check.service -o cat -n 2 --no-pager | tr '\n' ' '; }
scraped() { inside curl -s http://127.0.0.1:9100/metrics | grep -E "^$1 " | cut -d' ' -f2; }
file=/var/lib/prometheus/node-exporter/nerolan.prom

# 1. A normal run from the timer: the file is written by the check's own account and served.
before=$(runs)
inside systemctl enable --now nerolan-check.timer 2>/dev/null
wait_for_timer "$before"
echo "Run from the timer: result $(result), exit $(status); $(inside stat -c '%U:%G %a' "$file")"
check "a healthy server is OK and the unit succeeds" test "$(result):$(status)" = success:0
check "the file belongs to the check's account" test "$(inside stat -c %U "$file")" = nerolan-check
check "the node exporter serves nerolan_up 1" test "$(scraped nerolan_up)" = 1
echo "--- systemd-analyze security nerolan-check.service"
inside systemd-analyze security --no-pager nerolan-check.service | grep -E '✗|Overall'
figure=$(inside systemd-analyze security --no-pager nerolan-check.service | sed -n 's/.*exposure level for nerolan-check.service: //p')
echo "Exposure: $figure"

# 2. The trap of the node exporter's account: it owns /var/lib/prometheus, so it puts a folder
# of its own in the textfile folder's place, open to every account, with the file a link to a
# root-only file.
inside sh -c 'echo "root only" >/etc/some-file && chmod 600 /etc/some-file'
sum=$(inside sha256sum /etc/some-file)
as_prometheus 'cd /var/lib/prometheus && mv node-exporter node-exporter.kept && mkdir node-exporter &&
  chmod 0777 node-exporter && ln -s /etc/some-file node-exporter/nerolan.prom'
before=$(runs)
wait_for_timer "$before"
echo "Link planted: result $(result), exit $(status): $(last_words)"
check "the link's target is untouched" test "$(inside sha256sum /etc/some-file)" = "$sum"
check "the link is still a link" inside test -L "$file"
check "the unit does not report success" test "$(result)" != success

# 3. The folder itself a link to a root-owned folder: neither the boot's tmpfiles nor the
# check may write there.
inside sh -c 'mkdir -p /etc/nerolan-trap && echo "root only" >/etc/nerolan-trap/nerolan.prom'
sum=$(inside sha256sum /etc/nerolan-trap/nerolan.prom)
as_prometheus 'cd /var/lib/prometheus && rm -r node-exporter && ln -s /etc/nerolan-trap node-exporter'
echo "tmpfiles as at boot: $(inside systemd-tmpfiles --create nerolanctl.conf 2>&1 | tr '\n' ' ')"
check "tmpfiles gives the check no right in the link's target" \
  sh -c "! nsenter --target $leader --all -- getfacl --absolute-names /etc/nerolan-trap | grep -q nerolan-check"
before=$(runs)
wait_for_timer "$before"
echo "Folder a link: result $(result), exit $(status): $(last_words)"
check "the root-owned file behind the folder link is untouched" \
  test "$(inside sha256sum /etc/nerolan-trap/nerolan.prom)" = "$sum"
check "the unit does not report success" test "$(result)" != success

# 4. The folder given back: the next run from the timer refreshes the file.
as_prometheus 'cd /var/lib/prometheus && rm node-exporter && mv node-exporter.kept node-exporter'
old=$(inside stat -c %Y "$file")
sleep 1
before=$(runs)
wait_for_timer "$before"
echo "Folder back: result $(result), exit $(status); written $(inside stat -c %y "$file")"
check "the next run succeeds" test "$(result):$(status)" = success:0
check "the file is refreshed" test "$(inside stat -c %Y "$file")" -gt "$old"
check "the node exporter serves it" test "$(scraped nerolan_up)" = 1

# 5. The other accounts and settings, measured: each run once by hand with a drop-in.
variant() { # $1: a name, $2: the drop-in's [Service] lines
  inside mkdir -p /run/systemd/system/nerolan-check.service.d
  printf '[Service]\n%s\n' "$2" | inside tee /run/systemd/system/nerolan-check.service.d/variant.conf >/dev/null
  inside systemctl daemon-reload
  inside systemctl start nerolan-check.service 2>/dev/null || true
  echo "$1: result $(result), exit $(status): $(last_words)"
  inside rm -r /run/systemd/system/nerolan-check.service.d
  inside systemctl daemon-reload
}
inside systemctl stop nerolan-check.timer
variant "User=prometheus (the node exporter's account)" $'User=prometheus\nGroup=prometheus'
variant "DynamicUser=yes" $'User=nerolan-check-dynamic\nGroup=nerolan-check-dynamic\nDynamicUser=yes'
variant "the textfile folder left out of ReadWritePaths=" 'ReadWritePaths='
variant "ProcSubset=pid" 'ProcSubset=pid'
variant "ProtectProc=invisible" 'ProtectProc=invisible'

echo "Exposure of nerolan-check.service: $figure"
if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "Every check held."
