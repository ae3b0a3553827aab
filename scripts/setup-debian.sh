#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Installs what nerolan-menubar needs on Debian 12 or 13, as root, for the purposes named as
# arguments:
#   bash scripts/setup-debian.sh run tests
# With --list first it only prints the packages, one a line, for the release in
# NEROLAN_DEBIAN_CODENAME (by default this machine's): the Debian 13 root's stamp is made of it.
# Each script asks only for its own purpose, so a newcomer who just runs the demo downloads what
# the demo needs and nothing more. Packages already present are left alone, so a second run is
# quick and needs no network.
# A package goes into the group of the purpose that needs it, one line with its reason.
set -euo pipefail
codename=${NEROLAN_DEBIAN_CODENAME:-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")}
# Packages whose names carry a version that differs between the releases.
case $codename in
  bookworm) clang_rt=libclang-rt-14-dev ;;
  *) clang_rt=libclang-rt-19-dev ;; # trixie's default clang
esac

# Every purpose builds something.
build=(
  cmake ninja-build g++ qt6-base-dev
  # the app asks a Wayland compositor what it offers before choosing how to show the panel
  libwayland-dev pkgconf
  # lupdate/lrelease and their CMake functions: the tray's translations are compiled and
  # embedded at build time
  qt6-l10n-tools qt6-tools-dev
)
# Running the app, and the demo that runs it.
run=(
  fonts-dejavu-core  # without fonts every label is a row of boxes
  fonts-noto-cjk     # the Japanese and Chinese panel; without it their texts are boxes
  qt6-translations-l10n # Qt's own texts (OK, Cancel) in the operator's language
  procps             # the process lister the monitor runs
  # a virtual display with a tray host, to run the app headless and take its screenshots
  xvfb trayer xcompmgr xdotool imagemagick
)
# What the test suite adds to running the app.
tests=(
  util-linux mount   # setpriv and unshare; the disk-full test mounts a tmpfs
  # the StatusNotifierItem tray host for the end-to-end tests (status-notifier-watcher,
  # gtk-sni-tray-standalone) on a private session bus
  haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils dbus-daemon dbus-x11
  desktop-file-utils # desktop-file-validate checks the start-at-login entry
  # the mail relay client the server's alerting tool uses: the tests hold the mail relay file
  # against it (the app itself does not need it)
  msmtp
  # nerolanctl's tests read its dynamic section and make a man page from its --help
  binutils help2man
  # and type at a real interactive bash in a terminal: its completion and the lock prompt
  tmux bash-completion
  prometheus-node-exporter  # serves the file --check --output writes, as on a plant
  systemd            # systemd-analyze and systemd-sysusers check the check timer's units
  # the Wayland end-to-end tests: a headless wlroots compositor with a bar whose tray is a
  # StatusNotifierItem host, screenshots, XWayland for the app's X path, Qt's Wayland plugin for
  # its native path, the client library and scanner for the virtual-pointer click helper, a
  # virtual keyboard for Escape and a plain Wayland window to click away from the panel
  sway waybar grim xwayland qt6-wayland libwayland-dev libwayland-bin wtype foot
  jq                 # reads sway's window tree (is the panel tiled?)
  # the screen-reader end-to-end test: Orca on the panel, its speech going to
  # speech-dispatcher's dummy module and read back from Orca's debug log
  orca speech-dispatcher
  pkgconf            # finds the Wayland client library for that helper
  ccache             # the suite's several builds keep their objects between runs
  # the Ansible collection's playbooks run by Debian's engine, locally and over SSH to an sshd
  # the test starts on a loopback port of its own (on a machine that starts services, the
  # package also enables the system's sshd on port 22, which the test never uses)
  ansible-core openssh-server openssh-client
)
# Making the Debian 13 root that the suite runs in as well (scripts/debian13-root.sh); unshare,
# chroot and flock come with util-linux and coreutils.
debian13=(
  debootstrap
)
# Booting Debian 12 with the check timer in it (scripts/check-timer-under-systemd.sh).
check_timer=(
  debootstrap systemd-container
)
# The fuzzing harnesses (libFuzzer comes with clang's runtime libraries).
fuzz=(
  clang "$clang_rt"
)
# The benchmarks' measuring tools.
bench=(
  valgrind           # callgrind counts instructions
  strace             # counts the files a panel refresh opens
  jq                 # reads the stand-in's ports
  x11-utils          # xdpyinfo tells when the virtual display is up
)
# Building the Debian package and checking it.
package=(
  dpkg-dev           # dpkg-buildflags, dpkg-shlibdeps
  file               # tells the packager which files are programs
  help2man           # manual pages from each program's --help
  lintian
  ansible-core       # ansible-galaxy builds and installs the Ansible collection's package
)

list_only=0
if [ "${1:-}" = --list ]; then
  list_only=1
  shift
fi
if [ $# -eq 0 ]; then
  echo "Usage: $0 [--list] PURPOSE...  (run, tests, debian13, check-timer, fuzz, bench, package)" >&2
  exit 2
fi
packages=("${build[@]}")
for purpose in "$@"; do
  case $purpose in
    run) packages+=("${run[@]}") ;;
    tests) packages+=("${tests[@]}") ;;
    debian13) packages+=("${debian13[@]}") ;;
    check-timer) packages+=("${check_timer[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    package) packages+=("${package[@]}") ;;
    *)
      echo "Unknown purpose '$purpose'; the purposes are run, tests, debian13, check-timer, fuzz, bench and package." >&2
      exit 2
      ;;
  esac
done

if [ $list_only = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root (or with sudo)." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
