#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Debian packages (nerolanctl, the command-line tool; nerolan-menubar, the tray app;
# ansible-collection-nerolan-server, the Ansible collection) into build-deb/ (or
# $PACKAGE_BUILD_DIR) with Debian's hardening flags, and checks them with lintian: any tag,
# pedantic ones included, fails the script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${PACKAGE_BUILD_DIR:-$top/build-deb}
bash "$top/scripts/setup-debian.sh" package
. "$top/scripts/compiler-cache.sh"

# Debian's hardening: fortified libc calls, stack protector, read-only relocations bound at
# start, position-independent program. CMake does not read CPPFLAGS, so they go in with CXXFLAGS.
# Built as a unity build like the demo's, which so gets checked here too.
cd "$top"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DCMAKE_UNITY_BUILD=ON -DNEROLAN_MANUAL_PAGES=ON -DNEROLAN_ANSIBLE_COLLECTION=ON -DCMAKE_STRIP="$top/packaging/strip-for-debian" \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
# The manual pages need every shipped program, so this builds exactly what the package holds.
cmake --build "$build" -j"$(nproc)" --target manual-pages package-changelog ansible-collection
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)

# The manual pages are made in a neutral environment: none may name the builder's home.
if zgrep -lF "$HOME" "$build"/packaging/*.1.gz; then
  echo "The manual pages above name $HOME, the home of whoever built them." >&2
  exit 1
fi

# Every binary package, each checked the same way: nerolanctl (the command-line tool, for hosts
# without a desktop), nerolan-menubar (the tray app) and the Ansible collection (for the control
# node).
logged=$(dpkg-parsechangelog -l "$top/packaging/debian/changelog" -S Version)
debs=()
for name in nerolanctl nerolan-menubar ansible-collection-nerolan-server; do
  deb=$(ls "$build/${name}_"*.deb)
  # The changelog's newest entry names the version being packaged; a bump without one is a fault.
  packaged=$(dpkg-deb -f "$deb" Version)
  if [ "$packaged" != "$logged" ]; then
    echo "$deb is version $packaged but packaging/debian/changelog ends at $logged;" \
      "add an entry for $packaged." >&2
    exit 1
  fi
  debs+=("$deb")
done
unexpected=$(ls "$build"/*.deb | grep -Fvx -f <(printf '%s\n' "${debs[@]}") || true)
if [ -n "$unexpected" ]; then
  echo "CPack made packages nobody checks: $unexpected" >&2
  exit 1
fi

# Pedantic: every tag lintian can give fails the build, down to the pedantic ones.
lintian --pedantic --fail-on error,warning,info,pedantic "${debs[@]}"
printf '%s\n' "${debs[@]}"
