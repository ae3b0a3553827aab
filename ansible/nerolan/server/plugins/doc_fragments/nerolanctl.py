# SPDX-License-Identifier: Apache-2.0
# The options and notes every module of the collection shares (module_utils/nerolanctl.py).

from __future__ import absolute_import, division, print_function

__metaclass__ = type


class ModuleDocFragment(object):

    DOCUMENTATION = r'''
options:
  server_root:
    description:
      - The install root of the server on the managed host, the folder that holds
        C(Contents/nerolan/conf) (nerolanctl's C(--server-root)).
      - Without it, nerolanctl takes the root the tray app remembers for the account the module
        runs as (C(serverRoot) in C($XDG_CONFIG_HOME/nerolan/nerolan-menubar.conf)), else
        C(/Applications/Nerolan.app).
      - Set it once for every module of the collection with C(module_defaults) and the group
        C(group/nerolan.server.nerolanctl).
    type: path
  control_port:
    description:
      - The server's control port on 127.0.0.1 (nerolanctl's C(--control-port)), which the
        logging switches and M(nerolan.server.status) talk to.
      - Without it, the port the tray app remembers, else 11010.
    type: int
  executable:
    description:
      - The nerolanctl program to run on the managed host.
      - Without it, C(nerolanctl) is looked for on the C(PATH) and in the system's program
        folders (C(/usr/bin), C(/usr/sbin), ...).
    type: path
requirements:
  - nerolanctl (the Debian package C(nerolanctl)) on the managed host; the collection itself
    goes on the control node only.
notes:
  - Every module runs C(nerolanctl --json) and nothing else; each value is checked by nerolanctl
    with the same rules as the tray panel's, and a refusal fails the task with nerolanctl's
    message as C(msg), its reason code as C(reason) and its exit status as C(rc).
  - Check mode runs nerolanctl with C(--dry-run), which makes every check a real run makes (the
    settings lock, the values, the file's owner and mode) and writes nothing; diff mode runs it
    with C(--diff) and shows its unified diff of the file, with passwords and PINs as
    C(********) (a changed one as a changed line).
  - A file that already holds what a task asks for is left untouched (same bytes, inode and
    time stamps), and the task reports no change.
'''
