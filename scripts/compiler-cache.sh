# SPDX-License-Identifier: Apache-2.0
# Sourced by the scripts that build: every CMake build folder configured afterwards compiles
# through ccache, where it is installed. The cache lives beside the Debian 13 root under
# /var/cache/nerolan-menubar when this runs as root (CI's case: a fresh clone each run, the
# machine kept), else in the user's own cache folder. Paths are kept relative to the checkout,
# so any clone of the project hits the same objects.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  if [ -z "${CCACHE_DIR:-}" ] && [ "$(id -u)" = 0 ]; then
    export CCACHE_DIR=/var/cache/nerolan-menubar/ccache
  fi
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
  # Debug builds name the build folder in their debug information; a hit from another clone
  # names that clone's folder, which only a debugger would notice.
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
fi
