#!/usr/bin/env python3
"""Every interface text of the program's sources is in the translation
template and in each language's catalogue, so that a translator can
translate it: a text missing there shows in English in every interface
language, whatever the translators do.

    catalogue-check.py SOURCE_DIR

Extracts the texts as scripts/update-po.sh does (xgettext over the same
sources and keywords) into a temporary template and compares the message
ids with po/Brisel.pot and every po/<language>.po. Run
`cmake --build build --target update-po` to take the texts in."""
import os
import subprocess
import sys
import tempfile


def message_ids(path):
    """The (context, id, plural) of every message of a po or pot file but its header."""
    out = subprocess.run(['msgattrib', '--no-obsolete', '--no-wrap', '--no-location', path],
                         capture_output=True, text=True, check=True).stdout
    ids, entry, key = set(), {}, None
    for line in out.splitlines() + ['']:
        if not line.strip():
            if entry.get('msgid') or entry.get('msgctxt'):
                ids.add((entry.get('msgctxt'), entry.get('msgid', ''), entry.get('msgid_plural')))
            entry, key = {}, None
            continue
        if line.startswith('#'):
            continue
        for name in ('msgctxt', 'msgid_plural', 'msgid'):
            if line.startswith(name + ' '):
                key = name
                entry[key] = line[len(name) + 1:]
                break
        else:
            if line.startswith('"') and key:
                entry[key] += line
            else:
                key = None
    return ids


source = sys.argv[1]
os.chdir(source)
files = subprocess.run(['git', 'ls-files', '--', '*.cpp', '*.h', ':!tests/*', ':!bench/*', ':!fuzz/*'],
                       capture_output=True, text=True, check=True).stdout
with tempfile.TemporaryDirectory() as work:
    listing = os.path.join(work, 'sources')
    with open(listing, 'w') as f:
        f.write(files)
    template = os.path.join(work, 'Brisel.pot')
    subprocess.run(['xgettext', '--from-code=UTF-8', '--language=C++', '--keyword=_', '--keyword=wxTRANSLATE',
                    '--keyword=wxPLURAL:1,2', '--package-name=Brisel', '-o', template, '-f', listing],
                   check=True)
    wanted = message_ids(template)

failures = []
catalogues = ['po/Brisel.pot'] + sorted('po/' + name for name in os.listdir('po') if name.endswith('.po'))
for catalogue in catalogues:
    missing = sorted(wanted - message_ids(catalogue), key=lambda m: m[1])
    if missing:
        failures.append('%s lacks %d of the %d texts of the sources, among them:\n%s' % (
            catalogue, len(missing), len(wanted), '\n'.join('  ' + m[1][:120] for m in missing[:12])))
if failures:
    print('\n'.join(failures) + '\nRun `cmake --build build --target update-po` to take them in.', file=sys.stderr)
    sys.exit(1)
print('%s hold all %d texts of the sources' % (', '.join(catalogues), len(wanted)))
