#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The collection nerolan.server under Debian's ansible-core, against a running stand-in server:
# built with ansible-galaxy and installed into a folder of this test, its playbooks run on this
# machine (connection local, and over SSH to 127.0.0.1 through an sshd of the test's own):
# - the first run changes something in every writing task, the second changes nothing and
#   leaves every file as it was (bytes, inode, mtime), and the running server is told a logging
#   switch once;
# - check mode predicts the changes and changes no byte (nor makes a folder, nor tells the
#   server); diff mode shows the change, secrets masked;
# - a locked server fails the play with nerolanctl's reason, exit status and reason code;
# - no secret of the playbooks appears in Ansible's output, -v and -vvv included;
# - every module's documentation is complete and matches what the module takes.
# Reads the process list (the status module): run it in a PID namespace of its own.
#   run-playbooks.sh NEROLANCTL STANDIN COLLECTION-SOURCE
set -euo pipefail
ctl=$(realpath "$1")
standin=$(realpath "$2")
collection=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
for tool in ansible-playbook ansible-galaxy ansible-doc; do
  command -v "$tool" >/dev/null ||
    { echo "SKIP: $tool is not installed (Debian's ansible-core: bash scripts/setup-debian.sh tests)"; exit 77; }
done

work=$(mktemp -d -t nerolan-ansible.XXXXXX)
standin_pid=
sshd_pid=
stop_all() {
  for pid in $sshd_pid $standin_pid; do
    kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Nothing of the caller's Ansible set-up counts: configuration, collections, temporary folders
# all in this test's folder, and no copy of the collection installed on the machine is found.
while read -r name; do unset "$name"; done < <(env | sed -n 's/^\(ANSIBLE_[A-Z0-9_]*\)=.*/\1/p')
export ANSIBLE_CONFIG=$work/ansible.cfg ANSIBLE_HOME=$work/ansible-home
export ANSIBLE_COLLECTIONS_PATH=$work/collections ANSIBLE_COLLECTIONS_SCAN_SYS_PATH=false
cat >"$ANSIBLE_CONFIG" <<EOF
[defaults]
inventory = $work/inventory.json
local_tmp = $work/local-tmp
remote_tmp = $work/remote-tmp
retry_files_enabled = false
nocolor = true
[ssh_connection]
ssh_args = -o ControlMaster=no
EOF

# The collection as the package ships it: built, then installed from the tarball.
ansible-galaxy collection build --output-path "$work/dist" "$collection" >/dev/null
ansible-galaxy collection install --offline -p "$work/collections" "$work"/dist/nerolan-server-*.tar.gz \
  >/dev/null
installed=$work/collections/ansible_collections/nerolan/server
modules=(setting folders serial mail sms lock info status)
for module in "${modules[@]}"; do
  doc=$(ansible-doc "nerolan.server.$module" 2>"$work/doc-errors") || fail "ansible-doc nerolan.server.$module: $(cat "$work/doc-errors")"
  [ ! -s "$work/doc-errors" ] || fail "ansible-doc nerolan.server.$module warns: $(cat "$work/doc-errors")"
  grep -qF "$installed/plugins/modules/$module.py" <<<"$doc" || fail "ansible-doc did not read the installed copy of $module"
done
# With Ansible's own Python, which has its libraries.
ansible_python=$(sed -n '1s/^#! *//p' "$(command -v ansible-doc)")
$ansible_python "$here/check-documentation.py" "$work/collections" "${modules[@]}" ||
  fail "documentation and modules differ"
# The README's example playbook names modules and keywords that exist.
awk '/^# nerolan.yml:/ { on = 1 } /^```/ { on = 0 } on' "$here/../../README.md" >"$work/readme-example.yml"
[ -s "$work/readme-example.yml" ] || fail "no example playbook (# nerolan.yml:) in the README"
(cd "$work" && ansible-playbook --syntax-check readme-example.yml >"$work/syntax-check.out" 2>&1) ||
  fail "the README's example playbook: $(cat "$work/syntax-check.out")"

# The stand-in server: its install tree (a blank and a quote in the path), its processes, its
# control port.
server_root="$work/server root's copy"
conf="$server_root/Contents/nerolan/conf"
records="$server_root/standin-records.jsonl"
"$standin" --root "$server_root" --control-port 0 --sms-port 0 --ready-file "$work/ready.json" \
  >"$work/standin.log" 2>&1 &
standin_pid=$!
for _ in $(seq 150); do
  [ -s "$work/ready.json" ] && break
  kill -0 "$standin_pid" 2>/dev/null || fail "the stand-in ended: $(cat "$work/standin.log")"
  sleep 0.1
done
[ -s "$work/ready.json" ] || fail "the stand-in did not get ready"
control_port=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["control_port"])' \
  "$work/ready.json")

# Local runs find nerolanctl on the PATH, as an installed one is; over SSH it is named.
mkdir "$work/bin"
ln -s "$ctl" "$work/bin/nerolanctl"
export PATH=$work/bin:$PATH
python3 - "$work" "$server_root" "$control_port" "$ctl" <<'EOF'
import json, sys
work, root, port, ctl = sys.argv[1:]
common = {'work': work, 'server_root': root, 'control_port': int(port)}
inventory = {'all': {'vars': common, 'hosts': {
    'standin': {'ansible_connection': 'local',
                'ansible_python_interpreter': '{{ ansible_playbook_python }}'}}}}
json.dump(inventory, open(work + '/inventory.json', 'w'))
EOF

# --- helpers ---------------------------------------------------------------------------------
# run_playbook NAME EXPECTED-EXIT ARGUMENTS...: the output goes to $work/NAME.log.
run_playbook() {
  local name=$1 expected=$2 status=0 started=$SECONDS
  shift 2
  (cd "$work" && ansible-playbook "$@") >"$work/$name.log" 2>&1 || status=$?
  if [ "$status" != "$expected" ]; then
    cat "$work/$name.log" >&2
    fail "$name: ansible-playbook exited $status, expected $expected"
  fi
  echo "--- $name ($((SECONDS - started)) s): $(grep -E '^[a-z_]+ +: ok=' "$work/$name.log" | tr -s ' ')"
}
# recap NAME FIELD: the field's count in the play's recap.
recap() {
  sed -n "s/.* $2=\([0-9]*\).*/\1/p" "$work/$1.log" | tail -n1
}
# Each task's outcome, "NAME|changed" one a line, as the default callback prints them.
task_outcomes() {
  awk '/^TASK \[/ { task = $0; sub(/^TASK \[/, "", task); sub(/\] \**$/, "", task) }
       /^(ok|changed|fatal|failed|skipping): \[/ && task != "" { split($0, w, ":"); print task "|" w[1]; task = "" }' \
    "$work/$1.log"
}
# expect_writes NAME OUTCOME COUNT: every "write:" task had OUTCOME, and there were COUNT.
expect_writes() {
  local outcomes count
  outcomes=$(task_outcomes "$1" | grep '^write:' || true)
  count=$(grep -c "|$2\$" <<<"$outcomes" || true)
  [ "$count" = "$3" ] && [ "$(wc -l <<<"$outcomes")" = "$3" ] ||
    fail "$1: expected $3 writing tasks $2, got: $outcomes"
  [ "$(recap "$1" changed)" = "$([ "$2" = changed ] && echo "$3" || echo 0)" ] ||
    fail "$1: the recap says changed=$(recap "$1" changed)"
}
# Every configuration file: its checksum, inode, modification time and mode.
snapshot() {
  local file
  for file in "$conf"/*; do
    printf '%s %s\n' "$(sha256sum <"$file" | cut -c1-64)" \
      "$(stat -c 'inode=%i mtime=%.9Y mode=%a %n' "$file")"
  done
}
logging_requests() {
  grep -c '"kind":"logging"' "$records" || true
}
secrets=(Rl7-first-QxZ9a Rl7-second-Bv3Kd Pn-first-Kq82Zt Pn-second-Wd51Hs Lk-pw-Tj4Wm Lk-wrong-Yc7Ne)
# -----------------------------------------------------------------------------------------------

writes=$(grep -c '^    - name: "write:' "$here/configure.yml")
configure=("$here/configure.yml" --limit standin)

# First run: every writing task changes something; the running server is told the switch.
before_first=$(snapshot)
run_playbook first 0 "${configure[@]}" -e "@$here/values-first.yml"
expect_writes first changed "$writes"
[ "$(snapshot)" != "$before_first" ] || fail "first: no file changed"
told=$(logging_requests)
[ "$told" = 1 ] || fail "first: the server was sent $told logging switches, expected 1"

# Second run (-v): nothing to change, no file touched, the server not told again.
before_second=$(snapshot)
run_playbook second 0 -v "${configure[@]}" -e "@$here/values-first.yml"
expect_writes second ok "$writes"
after_second=$(snapshot)
[ "$after_second" = "$before_second" ] ||
  fail "second: files were touched:"$'\n'"$before_second"$'\n'"$after_second"
[ "$(logging_requests)" = "$told" ] || fail "second: the server was sent the switch again"
echo "files before and after the second run:"
echo "$after_second"

# Check mode with other values (-vvv, and diff): changes predicted, nothing written.
before_check=$(snapshot)
run_playbook check 0 -vvv --check --diff "${configure[@]}" -e "@$here/values-second.yml"
expect_writes check changed "$writes"
after_check=$(snapshot)
[ "$after_check" = "$before_check" ] ||
  fail "check mode touched files:"$'\n'"$before_check"$'\n'"$after_check"
[ ! -e "$work/second" ] || fail "check mode made the folders"
[ "$(logging_requests)" = "$told" ] || fail "check mode told the server"
echo "files before the check run:"
echo "$before_check"
echo "files after the check run:"
echo "$after_check"
for change in '-http_port 8081' '+http_port 8090' '+lang cs' '+host relay-second.example.net' \
  '+smsc +4917100000002' '-password ********' '+password ********' '+pin ********'; do
  grep -qxF -- "$change" "$work/check.log" || fail "check: the diff lacks the line \"$change\""
done

# Over SSH to this machine: a real sshd on a loopback port with a throwaway host key and user
# key, for this test alone. sshd's privilege separation needs real root and its folder in /run:
# it gets a /run of its own in a mount namespace of its own, so the machine's is left as it is.
# That namespace copies the test's, which is private already (in-own-pid-namespace.sh; in the
# Debian 13 root, where / is no mount point, its propagation cannot be changed anyway).
if [ "$(awk 'NR == 1 { print $1 $2 }' /proc/self/uid_map)" = 00 ] && [ -x /usr/sbin/sshd ] &&
  command -v ssh >/dev/null && command -v ssh-keygen >/dev/null; then
  ssh_dir=$work/ssh
  mkdir -m 700 "$ssh_dir"
  ssh-keygen -q -t ed25519 -N '' -C nerolan-test-host -f "$ssh_dir/host_key"
  ssh-keygen -q -t ed25519 -N '' -C nerolan-test-user -f "$ssh_dir/user_key"
  cp "$ssh_dir/user_key.pub" "$ssh_dir/authorized_keys"
  ssh_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  cat >"$ssh_dir/sshd_config" <<EOF
ListenAddress 127.0.0.1:$ssh_port
HostKey $ssh_dir/host_key
PidFile $ssh_dir/sshd.pid
AuthorizedKeysFile $ssh_dir/authorized_keys
AllowUsers $(id -un)
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp /usr/lib/openssh/sftp-server
EOF
  echo "[127.0.0.1]:$ssh_port $(cut -d' ' -f1-2 "$ssh_dir/host_key.pub")" >"$ssh_dir/known_hosts"
  unshare --mount --propagation unchanged -- /bin/sh -c \
    'mount -t tmpfs -o mode=0755,size=1m sshd-run /run && mkdir -m 0755 /run/sshd &&
     exec /usr/sbin/sshd -D -e -f "$1"' sshd "$ssh_dir/sshd_config" >"$work/sshd.log" 2>&1 &
  sshd_pid=$!
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$ssh_port") 2>/dev/null && break
    kill -0 "$sshd_pid" 2>/dev/null || fail "sshd ended: $(cat "$work/sshd.log")"
    sleep 0.1
  done
  python3 - "$work" "$ssh_port" "$(id -un)" "$ctl" <<'EOF'
import json, sys
work, port, user, ctl = sys.argv[1:]
inventory = json.load(open(work + '/inventory.json'))
inventory['all']['hosts']['standin_ssh'] = {
    'ansible_connection': 'ssh', 'ansible_host': '127.0.0.1', 'ansible_port': int(port),
    'ansible_user': user, 'ansible_python_interpreter': '/usr/bin/python3',
    'ansible_ssh_private_key_file': work + '/ssh/user_key',
    'ansible_ssh_common_args': '-F /dev/null -o UserKnownHostsFile=%s/ssh/known_hosts '
                               '-o StrictHostKeyChecking=yes -o IdentitiesOnly=yes' % work,
    'nerolanctl': ctl}
json.dump(inventory, open(work + '/inventory.json', 'w'))
EOF
  ssh_play=("$here/configure.yml" --limit standin_ssh -e "@$here/values-second.yml")
  run_playbook ssh-first 0 "${ssh_play[@]}"
  expect_writes ssh-first changed "$writes"
  grep -q '^TASK \[write: web port\]' "$work/ssh-first.log" || fail "ssh-first ran no task"
  before_ssh=$(snapshot)
  # Again with pipelining, the other way Ansible runs a module over SSH.
  run_playbook ssh-second 0 -v "${ssh_play[@]}" -e ansible_pipelining=true
  expect_writes ssh-second ok "$writes"
  [ "$(snapshot)" = "$before_ssh" ] || fail "ssh-second: files were touched"
  kill -TERM "$sshd_pid"
  wait "$sshd_pid" 2>/dev/null || true
  sshd_pid=
else
  echo "SSH leg left out: sshd's privilege separation needs real root, /usr/sbin/sshd and ssh" \
    "(openssh-server, openssh-client)"
fi

# The lock: locked once (changed), locked again with that password (no change); then a play
# that changes settings fails with nerolanctl's reason and changes nothing.
lock=("$here/lock.yml" --limit standin -e lock_password=Lk-pw-Tj4Wm)
run_playbook lock 0 "${lock[@]}" -e lock_state=locked
expect_writes lock changed 1
run_playbook lock-again 0 -v "${lock[@]}" -e lock_state=locked
expect_writes lock-again ok 1
before_refused=$(snapshot)
run_playbook refused 2 -v "${configure[@]}" -e "@$here/values-first.yml"
[ "$(recap refused failed)" = 1 ] && [ "$(recap refused changed)" = 0 ] ||
  fail "refused: the recap is not one failed host with no change"
grep -q '"msg": "settings are locked (nerolanctl unlock opens them)"' "$work/refused.log" ||
  fail "refused: the play did not fail with nerolanctl's reason"
grep -q '"reason": "locked"' "$work/refused.log" && grep -q '"rc": 1' "$work/refused.log" ||
  fail "refused: the failure lacks the reason code or the exit status"
[ "$(snapshot)" = "$before_refused" ] || fail "refused: files were touched"
echo "files before and after the refused run:"
echo "$before_refused"
run_playbook wrong-password 2 "$here/lock.yml" --limit standin -e lock_password=Lk-wrong-Yc7Ne \
  -e lock_state=locked
grep -q 'settings are locked already; unlock them first' "$work/wrong-password.log" ||
  fail "wrong-password: not refused with nerolanctl's reason"
run_playbook unlock 0 "${lock[@]}" -e lock_state=unlocked
expect_writes unlock changed 1
run_playbook unlock-again 0 "${lock[@]}" -e lock_state=unlocked
expect_writes unlock-again ok 1

# No secret in any of Ansible's output.
for secret in "${secrets[@]}"; do
  if leaked=$(grep -lF -- "$secret" "$work"/*.log); then
    fail "the secret $secret appears in: $leaked"
  fi
done
echo PASS
