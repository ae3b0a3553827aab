# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: mail
short_description: The mail relay a Nerolan server sends its alert mails through
description:
  - Sets the mail relay file of the server with C(nerolanctl mail set), as the tray panel's mail
    tab does. Options left out keep what the file holds.
  - The file is checked as it will be, the stored settings merged with the given ones; C(tls)
    cannot be off while C(starttls) is on, and I(starttls=true) turns C(tls) on unless I(tls) is
    given too.
  - The password goes to nerolanctl on its standard input, never on its command line, and is
    never shown; the file is made readable by its owner only, as the relay client demands.
  - The mail relay is not governed by the settings lock.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  host:
    description: The relay's host name or address.
    type: str
  port:
    description: The relay's port; an empty one leaves the relay client's default.
    type: raw
  from:
    description: The sender address of the alert mails.
    type: str
  auth:
    description: How the relay is logged in to, C(none), C(plain) or C(login).
    type: str
  user:
    description: The account on the relay.
    type: str
  tls:
    description: Whether the connection to the relay is encrypted.
    type: bool
  starttls:
    description: Whether the encryption starts after connecting (STARTTLS); turns I(tls) on.
    type: bool
  password:
    description:
      - The password for the account on the relay.
      - The stored one is compared by nerolanctl, so the task changes nothing while it is the
        same.
      - An empty one is refused (an undefined variable must not wipe a working password); use
        I(clear_password).
    type: str
  clear_password:
    description: Remove the stored password.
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
  - The server reads the relay when its machine is restarted.
  - The diff shows the password's line as C(password ********); a changed password as a removed
    and an added line.
seealso:
  - module: nerolan.server.info
'''

EXAMPLES = r'''
- name: Alert mails through the plant's relay
  nerolan.server.mail:
    server_root: /opt/nerolan
    host: mail.example.com
    port: 587
    from: alerts@example.com
    auth: login
    user: alerts
    starttls: true
    password: "{{ vault_relay_password }}"
'''

RETURN = r'''
mail:
  description:
    - The relay as nerolanctl reads it back (in check mode, as the task would store it).
    - The password is never returned, only whether one is set.
  returned: success
  type: dict
  contains:
    host:
      description: The relay's host.
      type: str
      sample: mail.example.com
    port:
      description: The relay's port; null when none is set.
      type: int
      sample: 587
    from:
      description: The sender address.
      type: str
      sample: alerts@example.com
    auth:
      description: C(none), C(plain) or C(login).
      type: str
      sample: login
    user:
      description: The account on the relay.
      type: str
      sample: alerts
    tls:
      description: Whether the connection is encrypted.
      type: bool
      sample: true
    starttls:
      description: Whether the encryption starts after connecting.
      type: bool
      sample: true
    passwordSet:
      description: Whether a password is stored.
      type: bool
      sample: true
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, key_value_arguments, nerolanctl_argument_spec)

KEYS = ('host', 'port', 'from', 'auth', 'user', 'tls', 'starttls')


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            host=dict(type='str'),
            port=dict(type='raw'),
            auth=dict(type='str'),
            user=dict(type='str'),
            tls=dict(type='bool'),
            starttls=dict(type='bool'),
            password=dict(type='str', no_log=True),
            clear_password=dict(type='bool', default=False, no_log=False),
            **{'from': dict(type='str')}
        ),
        mutually_exclusive=[['password', 'clear_password']],
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    options = []
    if module.params['password'] is not None:
        options.append('--password-stdin')
    if module.params['clear_password']:
        options.append('--clear-password')
    reply = ctl.write('mail', ['set'] + key_value_arguments(module.params, KEYS), options,
                      secret=module.params['password'])
    for warning in reply.get('warnings', []):
        module.warn(warning)
    ctl.exit(mail=reply.get('mail'))


if __name__ == '__main__':
    main()
