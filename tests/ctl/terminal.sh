#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# nerolanctl at a real terminal: tmux runs an interactive bash with the shipped completion, and
# sh with the lock prompt.
#   terminal.sh NEROLANCTL COMPLETION-FILE
# - Completion: each case types a line, presses Tab and compares the line bash leaves.
# - The lock prompt turns the terminal's echo off; Ctrl-C or SIGTERM there must leave it on
#   again. sh (unlike bash) does not put the terminal back after a killed command.
set -euo pipefail
ctl=$(realpath "$1")
completion=$(realpath "$2")
for tool in tmux sh stty pgrep; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
system_completion=/usr/share/bash-completion/bash_completion
[ -r "$system_completion" ] || { echo "FAIL: bash-completion is not installed" >&2; exit 1; }

work=$(mktemp -d)
socket=$work/tmux.socket
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin" "$work/home" "$work/server/Contents/nerolan/conf"
ln -s "$ctl" "$work/bin/nerolanctl"
cat >"$work/bashrc" <<RC
source $system_completion
source $completion
PS1='\$ '
RC
tmux_() { tmux -S "$socket" "$@"; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The pane's last line that is not empty.
last_line() { tmux_ capture-pane -p -t "$1" | sed '/^[[:space:]]*$/d' | tail -n 1; }

# Waits until the pane's last line matches the extended regular expression, at most 20 s.
wait_for() {
  local pane=$1 pattern=$2 i
  for ((i = 0; i < 200; i++)); do
    last_line "$pane" | grep -Eq -- "$pattern" && return 0
    sleep 0.1
  done
  fail "pane $pane never showed /$pattern/; it shows: $(last_line "$pane")"
  return 1
}

start_pane() {
  local name=$1
  shift
  tmux_ new-window -d -n "$name" -- env -i HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" \
    TERM=xterm LANG=C.UTF-8 "$@"
}

tmux_ -f /dev/null new-session -d -s nerolanctl -x 200 -y 50 -n idle -- sleep 600

# --- Completion ---------------------------------------------------------------------------
start_pane bash bash --noprofile --rcfile "$work/bashrc" -i
wait_for nerolanctl:bash '^\$ ?$' || exit 1

# typed | the line after Tab. A "|" after Tab is typed as a marker, so the line is read once
# bash has finished completing.
cases=(
  'nerolanctl mail set auth=l|nerolanctl mail set auth=login '
  'nerolanctl mail set host=x star|nerolanctl mail set host=x starttls='
  'nerolanctl sms set speed=96|nerolanctl sms set speed=9600 '
  'nerolanctl sms set xflow=of|nerolanctl sms set xflow=off '
  'nerolanctl --json set lang j|nerolanctl --json set lang jp '
  'nerolanctl --clear-pa|nerolanctl --clear-password '
  # With "=" taken out of the word breaks readline replaces the whole word.
  'COMP_WORDBREAKS=${COMP_WORDBREAKS//=}; nerolanctl mail set tls=of|COMP_WORDBREAKS=${COMP_WORDBREAKS//=}; nerolanctl mail set tls=off '
)
for case in "${cases[@]}"; do
  typed=${case%%|*}
  expected=${case#*|}
  if [[ $typed == COMP_WORDBREAKS* ]]; then
    # Set for the shell itself, then the completion case on a fresh line.
    tmux_ send-keys -t nerolanctl:bash -l 'COMP_WORDBREAKS=${COMP_WORDBREAKS//=}'
    tmux_ send-keys -t nerolanctl:bash Enter
    typed=${typed#*; }
    expected=${expected#*; }
  fi
  tmux_ send-keys -t nerolanctl:bash -l "$typed"
  tmux_ send-keys -t nerolanctl:bash Tab
  tmux_ send-keys -t nerolanctl:bash -l '|'
  if wait_for nerolanctl:bash '\|$'; then
    got=$(last_line nerolanctl:bash)
    [ "$got" = "\$ $expected|" ] || fail "completion of '$typed': got '$got', expected '\$ $expected|'"
  fi
  tmux_ send-keys -t nerolanctl:bash C-c
  wait_for nerolanctl:bash '^\$ ?$' || true
done

# --- The lock prompt ends by a signal -------------------------------------------------------
start_pane sh env PS1='$ ' sh
tty=$(tmux_ display -p -t nerolanctl:sh '#{pane_tty}')
echo_is_on() { stty -a -F "$tty" | grep -Eq '(^| )echo( |;|$)'; }
sleep 0.5
echo_is_on || fail "the terminal's echo is off before the test"
for ending in Ctrl-C SIGTERM; do
  tmux_ send-keys -t nerolanctl:sh -l "nerolanctl --server-root $work/server lock"
  tmux_ send-keys -t nerolanctl:sh Enter
  wait_for nerolanctl:sh 'Enter Password to Lock Settings: ?$' || continue
  echo_is_on && fail "$ending: the prompt did not turn the echo off (nothing to restore)"
  if [ "$ending" = Ctrl-C ]; then
    tmux_ send-keys -t nerolanctl:sh C-c
  else
    shell=$(tmux_ display -p -t nerolanctl:sh '#{pane_pid}')
    kill -TERM "$(pgrep -P "$shell" -x nerolanctl)"
  fi
  wait_for nerolanctl:sh '^\$ ?$' || continue
  echo_is_on || fail "$ending at the lock prompt left the terminal without echo"
  grep -q GUIpasswd "$work/server/Contents/nerolan/conf/nerolan.conf" 2>/dev/null &&
    fail "$ending at the lock prompt stored a password"
  stty -F "$tty" sane
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "PASS: completion cases and both ways of ending the lock prompt"
