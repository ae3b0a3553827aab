# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: sms
short_description: The SMS modem a Nerolan server sends its alert messages with
description:
  - Sets the SMS modem file of the server with C(nerolanctl sms set), as the tray panel's SMS tab
    does. Options left out keep what the file holds.
  - The SIM card's PIN goes to nerolanctl on its standard input, never on its command line, and is
    never shown.
  - The SMS modem is not governed by the settings lock.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  smsc:
    description:
      - The SMS centre's number.
      - Quote it in YAML; unquoted, a leading C(+) is read as a number's sign and lost.
    type: str
  rate:
    description: The most messages the server sends (its count limit).
    type: raw
  port:
    description: The modem's device on the managed host.
    type: str
  speed:
    description: The serial line's speed, one of 300, 1200, 2400, 4800, 9600, 19200, 38400, 57600 and 115200.
    type: raw
  parity:
    description: Whether the serial line uses parity.
    type: bool
  stopbit:
    description: The serial line's stop bits, 1 or 2.
    type: raw
  databit:
    description: The serial line's data bits, 7 or 8.
    type: raw
  flow:
    description: Hardware flow control.
    type: bool
  xflow:
    description: Software flow control (XON/XOFF).
    type: bool
  pin:
    description:
      - The SIM card's PIN. The stored one is compared by nerolanctl, so the task changes nothing
        while it is the same.
      - An empty one is refused; use I(clear_pin).
    type: str
  clear_pin:
    description: Remove the stored PIN.
    type: bool
    default: false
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
  - The server reads the modem's settings when its machine is restarted.
  - The diff shows the PIN's line as C(pin ********); a changed PIN as a removed and an added
    line.
seealso:
  - module: nerolan.server.info
'''

EXAMPLES = r'''
- name: The GSM modem on the second USB serial port
  nerolan.server.sms:
    server_root: /opt/nerolan
    smsc: "+491710760000"
    port: /dev/ttyUSB1
    speed: 115200
    pin: "{{ vault_sim_pin }}"
'''

RETURN = r'''
sms:
  description:
    - The modem's settings as nerolanctl reads them back (in check mode, as the task would store
      them).
    - The PIN is never returned, only whether one is set.
  returned: success
  type: dict
  contains:
    smsc:
      description: The SMS centre's number.
      type: str
      sample: "+491710760000"
    rate:
      description: The count limit, as stored.
      type: str
      sample: "10"
    port:
      description: The modem's device.
      type: str
      sample: /dev/ttyUSB1
    speed:
      description: The serial line's speed.
      type: int
      sample: 115200
    parity:
      description: Parity.
      type: bool
      sample: false
    stopbit:
      description: Stop bits.
      type: int
      sample: 1
    databit:
      description: Data bits.
      type: int
      sample: 8
    flow:
      description: Hardware flow control.
      type: bool
      sample: false
    xflow:
      description: Software flow control.
      type: bool
      sample: false
    pinSet:
      description: Whether a PIN is stored.
      type: bool
      sample: true
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, key_value_arguments, nerolanctl_argument_spec)

KEYS = ('smsc', 'rate', 'port', 'speed', 'parity', 'stopbit', 'databit', 'flow', 'xflow')


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            smsc=dict(type='str'),
            rate=dict(type='raw'),
            port=dict(type='str'),
            speed=dict(type='raw'),
            parity=dict(type='bool'),
            stopbit=dict(type='raw'),
            databit=dict(type='raw'),
            flow=dict(type='bool'),
            xflow=dict(type='bool'),
            pin=dict(type='str', no_log=True),
            clear_pin=dict(type='bool', default=False),
        ),
        mutually_exclusive=[['pin', 'clear_pin']],
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    options = []
    if module.params['pin'] is not None:
        options.append('--pin-stdin')
    if module.params['clear_pin']:
        options.append('--clear-pin')
    reply = ctl.write('sms', ['set'] + key_value_arguments(module.params, KEYS), options,
                      secret=module.params['pin'])
    ctl.exit(sms=reply.get('sms'))


if __name__ == '__main__':
    main()
