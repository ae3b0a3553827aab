# SPDX-License-Identifier: Apache-2.0
# No "#!" line: Ansible chooses the managed host's Python for a module itself.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
module: folders
short_description: The project and data-log folders of a Nerolan server
description:
  - Stores the project folder and the data-log folder in the server's main settings file with
    C(nerolanctl folder), as the tray panel does, and creates them.
  - The project folder stored is I(project)C(/prj); with the data-log folder, I(datalog)C(/ftpuser)
    is stored as the FTP user's folder.
  - While the settings are locked (M(nerolan.server.lock)), the task fails with nerolanctl's
    reason.
version_added: 0.2.0
author: nerolan-menubar developers (@nerolan)
options:
  project:
    description:
      - The folder that holds the projects; C(prj) in it is created and stored.
      - An absolute path on the managed host (the module runs in a temporary folder there).
    type: path
  datalog:
    description:
      - The data-log folder; it is created and stored, and C(ftpuser) in it as the FTP user's
        folder.
      - An absolute path on the managed host.
    type: path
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
  - The server reads the folders when its machine is restarted.
  - Each folder is one run of nerolanctl; should the second be refused, the first stays stored
    and the failed task reports C(changed) as it was.
  - nerolanctl refuses a folder with a space in it, which the server's file cannot hold.
'''

EXAMPLES = r'''
- name: Projects and data logs on the data disk
  nerolan.server.folders:
    server_root: /opt/nerolan
    project: /srv/nerolan/projects
    datalog: /srv/nerolan/datalog
'''

RETURN = r'''
settings:
  description: What the main settings file holds for the folders given, as nerolanctl reads it back.
  returned: success
  type: dict
  contains:
    pFolder:
      description: The project folder stored (with I(project)).
      returned: when I(project) is given
      type: str
      sample: /srv/nerolan/projects/prj
    dbPath:
      description: The data-log folder stored (with I(datalog)).
      returned: when I(datalog) is given
      type: str
      sample: /srv/nerolan/datalog
    userFtpDir:
      description: The FTP user's folder stored (with I(datalog)).
      returned: when I(datalog) is given
      type: str
      sample: /srv/nerolan/datalog/ftpuser
'''

import os

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.nerolan.server.plugins.module_utils.nerolanctl import (
    Nerolanctl, nerolanctl_argument_spec)


def main():
    module = AnsibleModule(
        argument_spec=nerolanctl_argument_spec(
            project=dict(type='path'),
            datalog=dict(type='path'),
        ),
        required_one_of=[['project', 'datalog']],
        supports_check_mode=True,
    )
    ctl = Nerolanctl(module)
    given = [(which, module.params[which]) for which in ('project', 'datalog')
             if module.params[which] is not None]
    # nerolanctl resolves a relative folder against its working folder, which for a module is a
    # temporary one of Ansible's: what would be stored is nothing the task meant.
    for which, folder in given:
        if not os.path.isabs(folder):
            ctl.fail('%s: "%s" is not an absolute path; nothing was written' % (which, folder))
    settings = {}
    for which, folder in given:
        settings.update(ctl.write('folder', [which, folder]).get('settings', {}))
    ctl.exit(settings=settings)


if __name__ == '__main__':
    main()
