#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The check timer's units as shipped, without booting anything (the booted proof is
# scripts/check-timer-under-systemd.sh):
# - systemd accepts both units as written, without a word (systemd only warns of an unknown key
#   or a bad value, and ignores the setting: a sandbox setting would be lost silently);
# - the sandbox keeps the service's exposure at the README's figure, 1.2 (systemd-analyze
#   security; the aim is 2.0 or lower), with nothing open but what the unit explains;
# - the service's own command line, run with the built nerolanctl, writes the textfile (a
#   misspelt option would make every run UNKNOWN);
# - systemd-sysusers makes the account the service names.
#   check-timer-units.sh NEROLANCTL UNIT-FOLDER
set -euo pipefail
ctl=$(realpath "$1")
units=$(realpath "$2")
for tool in systemd-analyze systemd-sysusers; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The units with the built program in place of the installed one.
sed "s|/usr/bin/nerolanctl|$ctl|g" "$units/nerolan-check.service" >"$work/nerolan-check.service"
cp "$units/nerolan-check.timer" "$work/"
said=$(systemd-analyze verify --man=no "$work/nerolan-check.service" "$work/nerolan-check.timer" 2>&1)
if [ -n "$said" ]; then
  echo "FAIL: systemd-analyze verify: $said" >&2
  exit 1
fi

# C locale: "-" marks what systemd-analyze finds open, "+" what is closed.
if ! report=$(LC_ALL=C systemd-analyze security --offline=yes --threshold=12 --no-pager \
  "$work/nerolan-check.service"); then
  echo "$report" | tail -n1 >&2
  echo "FAIL: the service's exposure is above 1.2, the README's figure" >&2
  exit 1
fi
echo "$report" | tail -n1
# Open only where the unit says why (its comments and the README): a setting weakened elsewhere
# (ProtectSystem=full for strict, say) keeps the figure but shows here.
open_settings=$(echo "$report" | sed -n 's/^- \([^ ]*\) .*/\1/p' | sort)
expected=$(sort <<'OPEN'
DeviceAllow=
IPAddressDeny=
PrivateNetwork=
ProtectHome=
ProtectProc=
RestrictAddressFamilies=~AF_(INET|INET6)
RootDirectory=/RootImage=
UMask=
OPEN
)
if [ "$open_settings" != "$expected" ]; then
  echo "FAIL: systemd-analyze finds these open:" >&2
  echo "$open_settings" >&2
  echo "expected:" >&2
  echo "$expected" >&2
  exit 1
fi

# ExecStart as systemd would run it, into a folder of this test; no server at the default root,
# so UNKNOWN (exit 3), which the file must say too.
command=$(sed -n 's/^ExecStart=//p' "$work/nerolan-check.service")
command=${command//\/var\/lib\/nerolan-check/$work}
command=${command//\$NEROLAN_CHECK_OPTIONS/--server-root $work/no-server}
set +e
$command
exit_code=$?
set -e
if [ "$exit_code" != 3 ] || ! grep -qx 'nerolan_check_unknown 1' "$work/nerolan.prom"; then
  echo "FAIL: the service's command exited $exit_code and wrote:" >&2
  cat "$work/nerolan.prom" >&2 || true
  exit 1
fi

# The account named in User= is the one the package's sysusers.d file makes.
mkdir -p "$work/root/etc"
systemd-sysusers --root="$work/root" "$units/nerolan-check.sysusers" >/dev/null 2>&1
account=$(sed -n 's/^User=//p' "$units/nerolan-check.service")
if ! grep -q "^$account:" "$work/root/etc/passwd"; then
  echo "FAIL: sysusers.d does not make the account $account" >&2
  exit 1
fi
echo "PASS"
