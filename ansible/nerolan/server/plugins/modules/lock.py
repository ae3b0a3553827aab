# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: lock
short_description: The settings lock of a Nerolan server
description:
  - Locks or unlocks the server's general settings with C(nerolanctl lock) or C(nerolanctl
    unlock), as the tray panel's lock does. While they are locked, M(nerolan.server.setting) and
    M(nerolan.server.folders) fail with nerolanctl's reason, even where the value is in place.
  - Locked with I(password) already, locking changes nothing; locked with another password,
    locking fails (unlock with that one first). Unlocking settings that are not locked changes
    nothing; unlocking with a wrong password fails.
  - The password goes to nerolanctl on its standard input, never on its command line, and is
    never shown.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  state:
    description: Whether the settings are to be locked or unlocked.
    type: str
    choices: [locked, unlocked]
    default: locked
  password:
    description: The lock's password; an empty one is refused.
    type: str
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
  - The diff shows the lock's line as C(GUIpasswd ********); a change of it as a removed and an
    added line.
seealso:
  - module: nerolan.server.setting
'''

EXAMPLES = r'''
- name: Open the settings for the changes below
  nerolan.server.lock:
    state: unlocked
    password: "{{ vault_settings_lock }}"

- name: Web interface on port 8080
  nerolan.server.setting:
    name: http_port
    value: 8080

- name: Lock them again
  nerolan.server.lock:
    state: locked
    password: "{{ vault_settings_lock }}"
'''

RETURN = r'''
locked:
  description: Whether the settings are locked now (in check mode, would be).
  returned: success
  type: bool
  sample: true
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, nerolanctl_argument_spec)


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            state=dict(type='str', choices=['locked', 'unlocked'], default='locked'),
            password=dict(type='str', required=True, no_log=True),
        ),
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    command = 'lock' if module.params['state'] == 'locked' else 'unlock'
    reply = ctl.write(command, secret=module.params['password'])
    ctl.exit(locked=reply.get('locked'))


if __name__ == '__main__':
    main()
