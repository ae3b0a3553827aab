# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: status
short_description: Whether a Nerolan server runs
description:
  - One pass of the supervision with C(nerolanctl status), the check the tray app and the
    monitoring engines run. Are the server's six processes there, and does it answer on its
    control port?
  - Reports the state; a server that is down does not fail the task unless I(fail_unless_ok) is
    set. Changes nothing, in check mode too.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  probe_timeout:
    description: Seconds to wait for the control port's answer (nerolanctl's default is 5).
    type: float
  fail_unless_ok:
    description: Fail the task, with the summary as its message, when the state is not C(OK).
    type: bool
    default: false
extends_documentation_fragment:
  - nerolan.server.nerolanctl
  - action_common_attributes
attributes:
  check_mode:
    support: full
    details: Reads only, in check mode as in a normal run.
  diff_mode:
    support: none
  platform:
    platforms: posix
seealso:
  - module: nerolan.server.info
'''

EXAMPLES = r'''
- name: The server must be up before its settings are changed
  nerolan.server.status:
    server_root: /opt/nerolan
    fail_unless_ok: true

- name: Which servers are down
  nerolan.server.status:
  register: nerolan_status
- ansible.builtin.debug:
    msg: "{{ nerolan_status.summary }}"
  when: nerolan_status.state != 'OK'
'''

RETURN = r'''
state:
  description:
    - C(OK) when every process runs and the server answered, C(CRITICAL) when one is missing or
      the server did not answer, C(UNKNOWN) when that could not be checked.
  returned: always
  type: str
  sample: OK
summary:
  description: What is wrong, or what could not be checked; empty when the state is C(OK).
  returned: always
  type: str
  sample: ""
processes:
  description: For each of the six server processes, whether it runs (empty when the process
    list could not be read).
  returned: always
  type: dict
  sample: {database: true, communications: true, hmi: true, bonjour: true, gate: true, script: true}
probe:
  description: The control port's answer, C(answered) and its round trip in C(seconds) (null without one).
  returned: always
  type: dict
  sample: {answered: true, seconds: 0.002}
check_seconds:
  description: How long the pass took.
  returned: always
  type: float
  sample: 0.05
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, nerolanctl_argument_spec)


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            probe_timeout=dict(type='float'),
            fail_unless_ok=dict(type='bool', default=False),
        ),
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    options = []
    if module.params['probe_timeout'] is not None:
        options += ['--probe-timeout', str(module.params['probe_timeout'])]
    # CRITICAL and UNKNOWN are answers here, not failures of the run. Nor is the monitoring code
    # returned as "rc": Ansible takes a task with a non-zero "rc" for a failed one.
    reply = ctl.read('status', options=options, tolerate_not_ok=True)
    state = reply.get('state')
    if module.params['fail_unless_ok'] and state != 'OK':
        ctl.fail(reply.get('summary') or 'the server is %s' % state, state=state, rc=ctl.rc)
    ctl.exit(state=state, summary=reply.get('summary'), processes=reply.get('processes'),
             probe=reply.get('probe'), check_seconds=reply.get('checkSeconds'))


if __name__ == '__main__':
    main()
