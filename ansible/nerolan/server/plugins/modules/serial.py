# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: serial
short_description: One slot of a Nerolan server's serial port map
description:
  - Sets the text of one of the six serial port slots with C(nerolanctl serial SLOT TEXT), as the
    tray panel's serial tab does. Each slot stands for one of the server's devices (returned as
    C(device)).
  - The serial ports are not governed by the settings lock.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  slot:
    description: The slot, 0 to 5.
    type: int
    required: true
  text:
    description:
      - What the slot holds; an empty text clears it.
      - nerolanctl refuses a comma or a line break, which the map's file cannot hold, and clearing
        the last filled slot, which would not clear the server's map.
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
'''

EXAMPLES = r'''
- name: The boiler room's meter on the second serial port
  nerolan.server.serial:
    server_root: /opt/nerolan
    slot: 1
    text: Modbus RTU boiler room

- name: Slot 3 no longer used
  nerolan.server.serial:
    slot: 3
    text: ""
'''

RETURN = r'''
slot:
  description: The slot as nerolanctl reads it back.
  returned: success
  type: dict
  contains:
    slot:
      description: The slot's number.
      type: int
      sample: 1
    device:
      description: The server's device for the slot.
      type: str
      sample: /dev/ttyS0
    text:
      description: What the slot holds.
      type: str
      sample: Modbus RTU boiler room
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, nerolanctl_argument_spec)


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            slot=dict(type='int', required=True),
            text=dict(type='str', required=True),
        ),
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    reply = ctl.write('serial', [str(module.params['slot']), module.params['text']])
    ctl.exit(slot=(reply.get('slots') or [None])[0])


if __name__ == '__main__':
    main()
