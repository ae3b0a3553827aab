#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs a test in a PID namespace of its own with /proc mounted fresh for it, so that ps (and
# whatever else reads /proc) sees the test's own processes only: the server processes of a
# stand-in that another checkout or test session runs on the same machine cannot look like a
# running server, nor a missing process of the test's own server be found elsewhere.
#   in-own-pid-namespace.sh PROGRAM [ARG...]
# Everything else stays the machine's: /tmp (X sockets, the sessions the tests start), the
# network, the files. A shell is PID 1 of the namespace and reaps the orphans the test leaves
# (a zombie still stands in the process list under its name); when the test ends, the kernel
# ends whatever is left in the namespace, and the fresh /proc goes with its mount namespace.
# Root makes the namespaces itself, another account in a user namespace of its own where the
# system allows one. Exit status 77 (a skip) when no PID namespace can be made here.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARG...]" >&2; exit 2; }

as_account=()
[ "$(id -u)" = 0 ] || as_account=(--map-current-user)
# In a chroot (the Debian 13 root) / is no mount point and its propagation cannot be changed;
# there the namespace keeps the chroot's, which that root's own mount namespace made private.
propagation=private
unshare "${as_account[@]}" --mount --propagation private true 2>/dev/null || propagation=unchanged
if ! unshare "${as_account[@]}" --pid --fork --mount-proc --propagation "$propagation" true \
  2>/dev/null; then
  echo "SKIP: no PID namespace of its own can be made here (needs root or user namespaces)" >&2
  exit 77
fi
# Not exec: the shell stays PID 1. The test runs in the foreground, so it keeps the signal
# dispositions it would have had, and the shell's wait for it reaps every orphan on the way.
exec unshare "${as_account[@]}" --pid --fork --kill-child --mount-proc \
  --propagation "$propagation" -- /bin/bash -c '"$@"; exit $?' in-own-pid-namespace "$@"
