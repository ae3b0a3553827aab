# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: setting
short_description: One general setting of a Nerolan server
description:
  - Sets one general setting of the server's main settings file with C(nerolanctl set), as the
    tray panel's general tab does.
  - A logging switch (C(logU), C(logA), C(logD)) that changes is also sent to the running
    server; one already in the state asked for is not.
  - While the settings are locked (M(nerolan.server.lock)), the task fails with nerolanctl's
    reason, also when the value is in place already.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  name:
    description:
      - The setting, one of C(http_port), C(https_port), C(lang), C(maxDbSize), C(projectLock),
        C(logU), C(logA), C(logD).
      - The folders have their module, M(nerolan.server.folders); the lock has
        M(nerolan.server.lock).
    type: str
    required: true
    aliases: [key]
  value:
    description:
      - The value, as nerolanctl takes it. Ports are numbers from 0 to 65535 (an empty one is
        refused); C(lang) is one of C(en), C(ge), C(jp), C(cs), C(zh); C(maxDbSize) is a size or
        C(off); C(projectLock) and the logging switches are C(on) or C(off).
      - YAML's booleans (C(true), C(false), and unquoted C(on), C(off), C(yes), C(no)) stand for
        C(on) and C(off).
    type: raw
    required: true
extends_documentation_fragment:
  - nerolan.server.nerolanctl
  - action_common_attributes
attributes:
  check_mode:
    support: full
  diff_mode:
    support: full
  platform:
    platforms: posix
notes:
  - Ports and C(maxDbSize) take effect when the server's machine is restarted.
seealso:
  - module: nerolan.server.info
  - module: nerolan.server.lock
'''

EXAMPLES = r'''
- name: Web interface on port 8080
  nerolan.server.setting:
    server_root: /opt/nerolan
    name: http_port
    value: 8080

- name: Alarm log on, and the running server told
  nerolan.server.setting:
    name: logA
    value: on

- name: No limit on the database's size
  nerolan.server.setting:
    name: maxDbSize
    value: "off"

- name: Several settings in one task
  nerolan.server.setting:
    name: "{{ item.key }}"
    value: "{{ item.value }}"
  loop: "{{ {'https_port': 8443, 'lang': 'en', 'projectLock': 'on'} | dict2items }}"
'''

RETURN = r'''
name:
  description: The setting.
  returned: success
  type: str
  sample: http_port
value:
  description:
    - The value as nerolanctl reads it back, with the type C(nerolan.server.info) gives it
      (ports and sizes numbers, switches booleans, C(maxDbSize) off null).
    - In check mode, the value the task would store.
  returned: success
  type: raw
  sample: 8080
server_told:
  description: Whether the running server was sent the switch (logging switches that changed).
  returned: success
  type: bool
  sample: false
server_answered:
  description: Whether a server that was sent the switch answered within 5 seconds.
  returned: success
  type: bool
  sample: false
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, nerolanctl_argument_spec, value_text)


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            name=dict(type='str', required=True, aliases=['key']),
            value=dict(type='raw', required=True),
        ),
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    reply = ctl.write('set', [module.params['name'], value_text(module.params['value'])])
    told = reply.get('serverTold', False)
    answered = reply.get('serverAnswered', False)
    if told and not answered:
        module.warn('the running server did not answer the switch; it reads the stored one when '
                    'it starts')
    ctl.exit(name=module.params['name'], value=reply.get('value'), server_told=told,
             server_answered=answered)


if __name__ == '__main__':
    main()
