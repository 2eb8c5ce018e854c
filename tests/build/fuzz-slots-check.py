#!/usr/bin/env python3
"""Below four cores the fuzzing runs come beside the suite's entries instead
of in their places: each run takes one of the "cores" of make test's resource
file and no "slot", every other entry one "slot", and CTest runs as many entries at once as there are slots
and cores together. From four cores on, no entry takes a slot.

    fuzz-slots-check.py SOURCE_DIR CMAKE CTEST WORK

Configures the sources in WORK for one, two, three and four cores, with a
folder of stand-in fuzzing targets (one for each target the fuzzing build
makes, as make test's build gives them), and reads each entry's resource
groups from CTest's listing; reads the resource file and CTest's jobs from
the Makefile's own definitions."""
import glob
import json
import os
import re
import shutil
import subprocess
import sys

source, cmake, ctest, work = sys.argv[1:5]
failures = []


def fail(message):
    failures.append(message)
    print('FAIL ' + message)


shutil.rmtree(work, ignore_errors=True)
fuzz = os.path.join(work, 'fuzz')
os.makedirs(fuzz)
targets = sorted(re.match(r'Fuzz(\w+)\.cpp$', os.path.basename(p)).group(1).lower()
                 for p in glob.glob(os.path.join(source, 'fuzz', 'Fuzz*.cpp')))
seeded = sorted(os.path.basename(p) for p in glob.glob(os.path.join(source, 'tests', 'fixtures', 'fuzz', '*')))
runs = [name for name in seeded if name in targets]
if len(runs) < 10:
    fail('only %d fuzzing targets have seeds: %r' % (len(runs), runs))
for name in runs:
    path = os.path.join(fuzz, 'fuzz_' + name)
    with open(path, 'w') as f:
        f.write('#!/bin/sh\n')
    os.chmod(path, 0o755)


def groups(entry):
    """The resource groups of a listed entry: {type: slots}."""
    taken = {}
    for prop in entry.get('properties', []):
        if prop['name'] == 'RESOURCE_GROUPS':
            for group in prop['value']:
                for need in group['requirements']:
                    taken[need['.type']] = taken.get(need['.type'], 0) + need['slots']
    return taken


for cores in (1, 2, 3, 4):
    build = os.path.join(work, 'cores-%d' % cores)
    made = subprocess.run([cmake, '-S', source, '-B', build, '-DBRISEL_TEST_CORES=%d' % cores,
                           '-DBRISEL_FUZZ_DIR=' + fuzz], capture_output=True, text=True)
    if made.returncode != 0:
        fail('the configure for %d cores failed: %s' % (cores, made.stdout[-1500:] + made.stderr[-1500:]))
        continue
    listed = subprocess.run([ctest, '--show-only=json-v1'], cwd=build, capture_output=True, text=True, check=True)
    entries = {e['name']: groups(e) for e in json.loads(listed.stdout)['tests']}
    fuzzing = {'fuzz.' + name for name in runs}
    missing = sorted(fuzzing - set(entries))
    if missing:
        fail('%d cores: the fuzzing runs %r are no entries' % (cores, missing))
    wrong = []
    for name, taken in sorted(entries.items()):
        # The hosting entries' "servers" are theirs alone, whatever the
        # cores: only the cores and slots are looked at here.
        taken = {kind: n for kind, n in taken.items() if kind in ('cores', 'slots')}
        expected = {'cores': 1} if name in fuzzing else {'slots': 1} if cores < 4 else {}
        if taken != expected:
            wrong.append('%s takes %r, not %r' % (name, taken, expected))
    if wrong:
        fail('%d cores: %d of %d entries take the wrong resources, e.g. %s'
             % (cores, len(wrong), len(entries), '; '.join(wrong[:5])))
    else:
        print('%d cores: %d fuzzing runs take a core each, the %d other entries %s'
              % (cores, len(fuzzing), len(entries) - len(fuzzing), 'a slot each' if cores < 4 else 'no slot'))

    # The Makefile's resource file and CTest's jobs for as many cores.
    folder = os.path.join(work, 'make-%d' % cores)
    os.makedirs(folder, exist_ok=True)
    said = subprocess.run(['make', '-s', '--no-print-directory', '-C', source, 'JOBS=%d' % cores,
                           '--eval', 'brisel-jobs: ; @echo $(TEST_JOBS) $(CTEST_JOBS); $(call WRITE_CORES_FILE,%s)'
                           % folder, 'brisel-jobs'], capture_output=True, text=True)
    try:
        test_jobs, ctest_jobs = (int(w) for w in said.stdout.split())
        with open(os.path.join(folder, 'cores.json')) as f:
            local = json.load(f)['local'][0]
    except (ValueError, OSError, KeyError, IndexError):
        fail('%d cores: the Makefile gave no jobs or resource file: %s' % (cores, said.stdout + said.stderr))
        continue
    slots = sum(s['slots'] for s in local.get('slots', []))
    fuzz_cores = len(local.get('cores', []))
    expected_jobs = test_jobs + (cores if cores < 4 else 0)
    if fuzz_cores != cores or slots != test_jobs or ctest_jobs != expected_jobs:
        fail('%d cores: the resource file has %d cores and %d slots, CTest runs %d at once; expected %d, %d and %d'
             % (cores, fuzz_cores, slots, ctest_jobs, cores, test_jobs, expected_jobs))

shutil.rmtree(work, ignore_errors=True)
sys.exit(1 if failures else 0)
