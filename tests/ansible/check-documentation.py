# SPDX-License-Identifier: Apache-2.0
# Each module's documentation, as ansible-doc reads it from the installed collection, against
# what the module really takes: the same options with the same type, default, requirement,
# choices and aliases; check mode documented as the module declares it; every example task of
# the collection's modules using documented options only.
#   check-documentation.py COLLECTIONS-PATH MODULE...
import json
import runpy
import subprocess
import sys

import yaml
from ansible.utils.collection_loader._collection_finder import _AnsibleCollectionFinder
import ansible.module_utils.basic as basic

collections_path, modules = sys.argv[1], sys.argv[2:]
_AnsibleCollectionFinder(paths=[collections_path], scan_sys_paths=False)._install()


class Declared(Exception):
    """Carries what a module hands to AnsibleModule, which is all it is run for."""


def declared(**kwargs):
    raise Declared(kwargs)


def documented(module):
    name = 'nerolan.server.' + module
    return json.loads(subprocess.check_output(['ansible-doc', '--json', name]))[name]


faults = []
docs = {module: documented(module) for module in modules}
for module in modules:
    doc = docs[module]['doc']
    basic.AnsibleModule = declared
    try:
        runpy.run_module('ansible_collections.nerolan.server.plugins.modules.' + module,
                         run_name='__main__')
        faults.append('%s: never made its AnsibleModule' % module)
        continue
    except Declared as made:
        declaration = made.args[0]
    taken_options = declaration['argument_spec']
    options = doc.get('options', {})
    if set(taken_options) != set(options):
        faults.append('%s: options %s in the module, %s documented'
                      % (module, sorted(taken_options), sorted(options)))
    for option in set(taken_options) & set(options):
        taken, told = taken_options[option], options[option]
        for field, absent in (('type', 'str'), ('required', False), ('default', None),
                              ('choices', None), ('aliases', None), ('elements', None)):
            if taken.get(field, absent) != told.get(field, absent):
                faults.append('%s: %s has %s %r, documented %r' % (
                    module, option, field, taken.get(field, absent), told.get(field, absent)))
    check_mode = doc['attributes']['check_mode']['support']
    if (check_mode == 'full') != bool(declaration.get('supports_check_mode')):
        faults.append('%s: check mode documented as %s' % (module, check_mode))
    for task in yaml.safe_load(docs[module]['examples']):
        for key, arguments in task.items():
            used = key[len('nerolan.server.'):] if key.startswith('nerolan.server.') else None
            if used not in docs or not isinstance(arguments, dict):
                continue
            known = set()
            for option, told in docs[used]['doc']['options'].items():
                known |= {option, *told.get('aliases', [])}
            if set(arguments) - known:
                faults.append('%s: an example gives %s options it does not have: %s'
                              % (module, used, sorted(set(arguments) - known)))

for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
