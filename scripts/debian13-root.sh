#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# A Debian 13 (trixie, Qt 6.8) system in a folder, made with debootstrap from the package mirror
# this machine already uses, so the project is built and tested against Qt 6.8 on a Debian 12
# machine. Runs as root.
#
#   bash scripts/debian13-root.sh ensure            make the root, or reuse it; prints its path
#   bash scripts/debian13-root.sh run CMD [ARG...]  run CMD inside the root (made first if needed)
#   bash scripts/debian13-root.sh packages          the mirror and packages the root is made of
#
# The root lives outside any checkout (NEROLAN_DEBIAN13_ROOT, by default
# /var/cache/nerolan-menubar/debian13-root), so a fresh clone, CI's included, reuses it: making
# it takes minutes, reusing it a second. A file .ready in it says it is complete; .packages holds
# the mirror and the package list it was made from. When packages are only added to the list,
# they are installed into the root in place (seconds); when one is dropped or the mirror changes,
# the root is made anew beside the old one and takes its place only once complete.
#
# `run` works in a private mount namespace of its own (and a PID namespace): /proc, /sys, /dev,
# a tmpfs /tmp, the checkout this script belongs to (at the same path, so build folders and error
# messages name the same files inside and out), the compiler cache, and the folders named in
# NEROLAN_DEBIAN13_BINDS (colon-separated) are mounted there only. When the command ends, or the
# script is killed, the kernel takes every mount and every process away with the namespace:
# nothing is left mounted on the machine, nothing started inside runs on.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache=/var/cache/nerolan-menubar
root=${NEROLAN_DEBIAN13_ROOT:-$cache/debian13-root}
suite=trixie

# Packages the root has beyond what scripts/setup-debian.sh installs for building and testing:
# what the Wayland work builds against, where only Debian 13 has a Qt 6 build of it.
extra=(
  liblayershellqtinterface-dev # Qt 6 layer-shell: the panel as a layer surface on Wayland
  # Qt Linguist's tools and Qt's own translations, for the translated builds
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  ccache                       # the build inside the root keeps its objects between runs
  # The desktops the end-to-end runs open the panel on (tests/e2e/desktops/), headless:
  # KDE Plasma 6 (KWin nested in Xvfb; plasma-desktop brings the desktop shell with its default
  # bottom panel and the system tray) and the protocol of KWin's fake input for the clicks,
  kwin-wayland plasma-workspace plasma-desktop plasma-wayland-protocols
  # and GNOME Shell with the extension that shows StatusNotifierItems in its top bar
  gnome-shell gnome-shell-extension-appindicator
  iproute2                     # loopback up in the runs' own network namespace
)

usage() {
  echo "Usage: $0 ensure | run CMD [ARG...] | packages" >&2
  exit 2
}

# The mirror that serves this machine's own release (and its security suite), read from apt's
# sources in both formats: deb822 files (URIs:/Suites:) and one-line "deb URI SUITE ..." entries.
mirror_for() { # $1: suite name on this machine, e.g. bookworm or bookworm-security
  local want=$1 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    awk -v want="$want" '
      /^[[:space:]]*#/ { next }
      $1 == "deb" { u = ($2 ~ /^\[/) ? $3 : $2; s = ($2 ~ /^\[/) ? $4 : $3
                    if (s == want) { print u; exit } next }
      /^URIs:/ { uris = $2 } /^Suites:/ { suites = $0 }
      /^[[:space:]]*$/ { uris = ""; suites = "" }
      uris != "" && suites != "" {
        n = split(suites, a, /[[:space:]]+/)
        for (i = 2; i <= n; i++) if (a[i] == want) { print uris; exit }
      }' "$f"
  done | head -n1
}

host_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=${NEROLAN_DEBIAN_MIRROR:-$(mirror_for "$host_codename")}
security_mirror=${NEROLAN_DEBIAN_SECURITY_MIRROR:-$(mirror_for "$host_codename-security")}
if [ -z "$mirror" ]; then
  echo "No Debian mirror for '$host_codename' found in /etc/apt/sources*; set NEROLAN_DEBIAN_MIRROR." >&2
  exit 1
fi

# The stamp: where the packages come from, then every package the root gets. setup-debian.sh
# names the packages for the release it is told, so the list is known before the root exists.
package_list() {
  NEROLAN_DEBIAN_CODENAME=$suite bash "$top/scripts/setup-debian.sh" --list run tests
  printf '%s\n' "${extra[@]}"
}
stamp=$(echo "$suite $mirror $security_mirror"; package_list | LC_ALL=C sort -u)

is_current() {
  [ -f "$root/.ready" ] && [ "$(cat "$root/.packages" 2>/dev/null)" = "$stamp" ]
}

# A complete root from the same mirror whose packages are all still wanted: adding the new ones
# gives the same root as making it anew.
only_additions() {
  [ -f "$root/.ready" ] || return 1
  [ "$(head -n1 "$root/.packages")" = "$(head -n1 <<<"$stamp")" ] || return 1
  [ -z "$(LC_ALL=C comm -23 <(tail -n +2 "$root/.packages") <(tail -n +2 <<<"$stamp"))" ]
}

install_packages() { # $1: root, $2: log
  in_root "$1" bash "$top/scripts/setup-debian.sh" run tests >>"$2" 2>&1 &&
    in_root "$1" bash -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" &&
      apt-get clean' extra "${extra[@]}" >>"$2" 2>&1 || {
    tail -n 30 "$2" >&2
    echo "Installing the packages into $1 failed; the whole log is $2" >&2
    return 1
  }
}

add_packages() {
  echo "Adding the packages new to the list to the Debian 13 root..." >&2
  rm -f "$root/.ready"
  install_packages "$root" "$root/.added.log"
  echo "$stamp" >"$root/.packages"
  touch "$root/.ready"
}

# Runs a command chrooted into $1 with the mounts described above. Everything happens in new
# mount and PID namespaces (unshare), so no mount outlives the command, whatever ends it.
in_root() {
  local dir=$1
  shift
  local binds=("$top")
  [ -n "${NEROLAN_DEBIAN13_BINDS:-}" ] && IFS=: read -r -a more <<<"$NEROLAN_DEBIAN13_BINDS" && binds+=("${more[@]}")
  mkdir -p "$cache/ccache-debian13"
  binds+=("$cache/ccache-debian13")
  NEROLAN_CCACHE_DIR=$cache/ccache-debian13 \
    unshare --mount --pid --fork --kill-child --propagation private -- /bin/bash -euo pipefail -c '
    dir=$1; shift
    nbinds=$1; shift
    mount -t proc proc "$dir/proc"
    mount --rbind /sys "$dir/sys"
    mount --make-rslave "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mount --make-rslave "$dir/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$dir/tmp"
    for ((i = 0; i < nbinds; i++)); do
      mkdir -p "$dir$1"
      mount --bind "$1" "$dir$1"
      shift
    done
    # The host name resolver, for apt inside the root.
    cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
    # Not exec: this shell stays PID 1 of the namespace and reaps the orphans the tests leave, so
    # no zombie looks like a process still running to a test that checks for one.
    status=0
    chroot "$dir" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      CCACHE_DIR="$NEROLAN_CCACHE_DIR" ${CI:+CI=$CI} "$@" || status=$?
    exit $status
  ' in_root "$dir" "${#binds[@]}" "${binds[@]}" "$@"
}

# Removing a root must never reach through a mount into the machine's own files.
remove_root() {
  local dir=$1
  [ -e "$dir" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$dir\(/\|$\)"; then
    echo "Something is mounted under $dir; not removing it." >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

make_root() {
  local new=$root.new
  remove_root "$new"
  mkdir -p "$(dirname "$root")"
  echo "Making the Debian 13 root in $root from $mirror (takes some minutes)..." >&2
  debootstrap --variant=minbase "$suite" "$new" "$mirror" >"$new.log" 2>&1 || {
    tail -n 30 "$new.log" >&2
    echo "debootstrap failed; the whole log is $new.log" >&2
    return 1
  }
  # The same mirror (and security suite) for apt inside, with this machine's network settings
  # for apt (those about fetching: proxies, index validity), so it reaches what debootstrap did.
  rm -f "$new/etc/apt/sources.list"
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" "$suite" "$suite"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [ -n "$security_mirror" ]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security_mirror" "$suite"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } >"$new/etc/apt/sources.list.d/debian.sources"
  local f
  for f in /etc/apt/apt.conf.d/*; do
    grep -q '^[[:space:]]*Acquire' "$f" 2>/dev/null && cp "$f" "$new/etc/apt/apt.conf.d/"
  done
  # No daemon starts from a package's install script inside the root.
  printf '#!/bin/sh\nexit 101\n' >"$new/usr/sbin/policy-rc.d"
  chmod 755 "$new/usr/sbin/policy-rc.d"
  install_packages "$new" "$new.log"
  echo "$stamp" >"$new/.packages"
  touch "$new/.ready"
  mv "$new.log" "$new/.made.log"
  # The finished root takes the place of the old one in two renames; a user of the old one
  # keeps what it has open.
  if [ -e "$root" ]; then
    mv "$root" "$root.old"
    mv "$new" "$root"
    remove_root "$root.old"
  else
    mv "$new" "$root"
  fi
  echo "The Debian 13 root is ready: $root" >&2
}

# Makers take the lock alone; users of the root hold it shared while they run, so a root is
# never replaced under a running build.
ensure() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "The Debian 13 root is made and entered as root (debootstrap, chroot, mounts)." >&2
    exit 1
  fi
  bash "$top/scripts/setup-debian.sh" debian13 >&2
  mkdir -p "$cache"
  # One maker at a time; the others wait and then reuse what it made.
  exec 9>"$cache/debian13-root.lock"
  flock -s 9
  is_current && return 0
  flock 9
  if ! is_current; then
    if only_additions; then add_packages; else make_root; fi
  fi
  flock -s 9
}

[ $# -ge 1 ] || usage
case $1 in
  ensure)
    ensure
    echo "$root"
    ;;
  packages) echo "$stamp" ;;
  run)
    shift
    [ $# -ge 1 ] || usage
    ensure
    in_root "$root" "$@"
    ;;
  *) usage ;;
esac
