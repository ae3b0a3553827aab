# SPDX-License-Identifier: Apache-2.0
# How every module of the collection talks to the server: one `nerolanctl --json` run per
# command. The values, the settings lock and every rule of the files are nerolanctl's; a module
# only says what it wants and reports what the tool answered, so there is one judge of a change.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json

# The options every module has, documented in the doc fragment nerolan.server.nerolanctl.
# Absent ones are not passed, so nerolanctl picks its own default for each (what the tray app
# remembers for the account the module runs as, else the built-in one).
COMMON_ARGUMENT_SPEC = dict(
    server_root=dict(type='path'),
    control_port=dict(type='int'),
    executable=dict(type='path'),
)

_WARNING_PREFIX = 'nerolanctl: warning: '


def nerolanctl_argument_spec(**own):
    arguments = dict(COMMON_ARGUMENT_SPEC)
    arguments.update(own)
    return arguments


def value_text(value):
    """A task's value as nerolanctl's argument: YAML reads on/off and yes/no as booleans."""
    if value is None:
        return ''
    if isinstance(value, bool):
        return 'on' if value else 'off'
    return str(value)


def key_value_arguments(params, keys):
    """KEY=VALUE for every option of `keys` the task gave, in that order."""
    return ['%s=%s' % (key, value_text(params[key])) for key in keys if params[key] is not None]


class Nerolanctl(object):
    """The nerolanctl runs of one module, and what they changed together."""

    def __init__(self, module):
        self.module = module
        self.program = module.params['executable'] or module.get_bin_path('nerolanctl', required=True)
        self.changed = False
        self.diffs = []
        self.rc = None  # the exit status of the last run

    def read(self, command, arguments=(), options=(), tolerate_not_ok=False):
        return self._run(command, arguments, options, None, False, tolerate_not_ok)

    def write(self, command, arguments=(), options=(), secret=None):
        """A write command; in check mode nerolanctl plans it (--dry-run) and answers as the real
        run would, in diff mode it adds the change as a unified diff of the file."""
        reply = self._run(command, arguments, options, secret, True, False)
        if reply.get('changed'):
            self.changed = True
        # nerolanctl's diff rather than one made here from its "before" and "after": those have
        # every secret masked alike, so a changed password would look unchanged in them.
        if reply.get('diff'):
            self.diffs.append(dict(prepared=reply['diff']))
        return reply

    def fail(self, msg, **fields):
        self.module.fail_json(msg=msg, changed=self.changed, **fields)

    def exit(self, **fields):
        result = dict(changed=self.changed, **fields)
        if self.diffs:
            result['diff'] = self.diffs[0] if len(self.diffs) == 1 else self.diffs
        self.module.exit_json(**result)

    def _run(self, command, arguments, options, secret, writes, tolerate_not_ok):
        params = self.module.params
        argv = [self.program, '--json']
        if params['server_root']:
            argv += ['--server-root', params['server_root']]
        if params['control_port'] is not None:
            argv += ['--control-port', str(params['control_port'])]
        if writes and self.module.check_mode:
            argv.append('--dry-run')
        if writes and self.module._diff:
            argv.append('--diff')
        # "--" ends the options: a value that starts with "--" is a value, not an option.
        argv += list(options) + ['--', command] + list(arguments)
        if secret is not None and ('\n' in secret or '\r' in secret):
            # nerolanctl takes the first line of standard input: the rest would be lost unseen.
            self.fail('the secret for nerolanctl %s holds a line break, which nerolanctl cannot '
                      'take on standard input; nothing was written' % command)
        # The secret as one line, an empty one too (nerolanctl refuses that with its reason); no
        # expansion: "~" or "$NAME" in a value is the value, as typed in the task.
        rc, out, err = self.module.run_command(
            argv, data=None if secret is None else secret + '\n', binary_data=True,
            expand_user_and_vars=False)
        self.rc = rc
        for line in err.splitlines():
            if line.startswith(_WARNING_PREFIX):
                self.module.warn(line[len(_WARNING_PREFIX):])
        try:
            reply = json.loads(out)
        except ValueError:
            reply = None
        if not isinstance(reply, dict):
            self.fail('nerolanctl %s gave no JSON answer (exit status %d): %s'
                      % (command, rc, err.strip() or out.strip() or 'no output'),
                      rc=rc, stdout=out, stderr=err)
        if reply.get('reason') or not (reply.get('ok') or tolerate_not_ok):
            self.fail(reply.get('error') or err.strip() or 'nerolanctl %s failed' % command,
                      reason=reply.get('reason'), rc=rc)
        # An answer and an exit status that disagree (a crash on the way out, a sanitizer's
        # report) are no success either; status answers with the monitoring codes 2 and 3.
        if rc not in ((0,) if reply.get('ok') else (2, 3)):
            self.fail('nerolanctl %s answered, then ended with exit status %d: %s'
                      % (command, rc, err.strip() or 'nothing on standard error'), rc=rc)
        return reply
