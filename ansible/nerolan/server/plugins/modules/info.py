# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: info
short_description: The current settings of a Nerolan server
description:
  - Reads the server's settings with nerolanctl (C(get), C(serial), C(mail show), C(sms show))
    and returns them, with the types nerolanctl's C(--json) gives them. Changes nothing, in check
    mode too.
  - Passwords and the PIN are never returned, only whether one is set.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  gather:
    description: Which settings to read.
    type: list
    elements: str
    choices: [settings, serial, mail, sms]
    default: [settings, serial, mail, sms]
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
  - module: nerolan.server.status
'''

EXAMPLES = r'''
- name: Read the settings
  nerolan.server.info:
    server_root: /opt/nerolan
  register: nerolan

- name: Every server listens on 8080
  ansible.builtin.assert:
    that:
      - nerolan.settings.http_port == 8080
      - not nerolan.settings.locked
      - nerolan.mail.passwordSet

- name: Only the serial ports
  nerolan.server.info:
    gather: serial
  register: ports
'''

RETURN = r'''
settings:
  description: The general settings (C(nerolanctl get)).
  returned: when I(gather) has C(settings)
  type: dict
  contains:
    http_port:
      description: The web interface's port.
      type: int
      sample: 8080
    https_port:
      description: The encrypted web interface's port.
      type: int
      sample: 8443
    lang:
      description: The server's language.
      type: str
      sample: en
    maxDbSize:
      description: The database's size limit; null when off.
      type: int
      sample: 500
    pFolder:
      description: The project folder.
      type: str
      sample: /srv/nerolan/projects/prj
    dbPath:
      description: The data-log folder.
      type: str
      sample: /srv/nerolan/datalog
    userFtpDir:
      description: The FTP user's folder.
      type: str
      sample: /srv/nerolan/datalog/ftpuser
    projectLock:
      description: The project lock.
      type: bool
      sample: false
    logU:
      description: The user log switch.
      type: bool
      sample: true
    logA:
      description: The alarm log switch.
      type: bool
      sample: true
    logD:
      description: The data-log log switch.
      type: bool
      sample: false
    locked:
      description: Whether the settings are locked.
      type: bool
      sample: false
serial:
  description: The six serial port slots (C(nerolanctl serial)), each with C(slot), C(device) and C(text).
  returned: when I(gather) has C(serial)
  type: list
  elements: dict
  sample: [{slot: 0, device: /dev/ttyRS485p1, text: Modbus RTU boiler room}]
mail:
  description: The mail relay (C(nerolanctl mail show)); see M(nerolan.server.mail) for its keys.
  returned: when I(gather) has C(mail)
  type: dict
  sample: {host: mail.example.com, port: 587, from: alerts@example.com, auth: login, user: alerts,
           tls: true, starttls: true, passwordSet: true}
sms:
  description: The SMS modem (C(nerolanctl sms show)); see M(nerolan.server.sms) for its keys.
  returned: when I(gather) has C(sms)
  type: dict
  sample: {smsc: "+491710760000", rate: "10", port: /dev/ttyUSB1, speed: 115200, parity: false,
           stopbit: 1, databit: 8, flow: false, xflow: false, pinSet: true}
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, nerolanctl_argument_spec)

# What to read for each choice of `gather`: nerolanctl's command, and the field of its answer.
READERS = {
    'settings': (['get'], 'settings'),
    'serial': (['serial'], 'slots'),
    'mail': (['mail', 'show'], 'mail'),
    'sms': (['sms', 'show'], 'sms'),
}


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            gather=dict(type='list', elements='str', choices=list(READERS),
                        default=list(READERS)),
        ),
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    result = {}
    for which in module.params['gather']:
        words, field = READERS[which]
        reply = ctl.read(words[0], words[1:])
        for warning in reply.get('warnings', []):
            module.warn(warning)
        result[which] = reply.get(field)
    ctl.exit(**result)


if __name__ == '__main__':
    main()
