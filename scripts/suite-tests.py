#!/usr/bin/env python3
"""The test run of `make test` and the lines that end it.

    suite-tests.py run BUILD_DIR -- CTEST_COMMAND...
    suite-tests.py summary BUILD_DIR

`run` runs CTEST_COMMAND (ctest with its options) in BUILD_DIR; when
entries fail, it runs those entries a second time (ctest --rerun-failed),
to tell a fault from a stumble of a crowded machine. Each run's results are
kept in CTest's JUnit files, BUILD_DIR/ctest-first-run.xml and
ctest-second-run.xml, and the status of the last run in BUILD_DIR/ctest.status;
that status is also the command's.

`summary` prints, from those files, the whole suite's count of the first
run, each entry that failed there with what it did at its second run, any
entry that failed only at the second run (the set-up or clean-up of a
fixture that CTest runs again with the entries that need it), and whether
the tests pass.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

FIRST = 'ctest-first-run.xml'
SECOND = 'ctest-second-run.xml'
STATUS = 'ctest.status'


def run(build, command):
    for name in (FIRST, SECOND, STATUS):
        path = os.path.join(build, name)
        if os.path.exists(path):
            os.remove(path)
    sys.stdout.flush()
    status = subprocess.call(command + ['--output-junit', FIRST], cwd=build)
    failed = os.path.join(build, 'Testing', 'Temporary', 'LastTestsFailed.log')
    if status != 0 and os.path.exists(failed) and os.path.getsize(failed) > 0:
        print('Running the entries that failed once more, to tell a fault from a stumble of the machine:', flush=True)
        status = subprocess.call(command + ['--rerun-failed', '--output-junit', SECOND], cwd=build)
    with open(os.path.join(build, STATUS), 'w') as f:
        f.write('%d\n' % status)
    return 0 if status == 0 else 1


def results(path):
    """The entries of a run's JUnit file, in their order, each as its name,
    CTest's word for it (run, fail, notrun, disabled) and the reason CTest
    gave for one not run; None without the file."""
    if not os.path.exists(path):
        return None
    entries = []
    for case in ElementTree.parse(path).getroot().iter('testcase'):
        skipped = case.find('skipped')
        entries.append((case.get('name'), case.get('status'), skipped.get('message', '') if skipped is not None else ''))
    return entries


def entries(count):
    return '%d entr%s' % (count, 'y' if count == 1 else 'ies')


def summary(build):
    first = results(os.path.join(build, FIRST))
    second = results(os.path.join(build, SECOND))
    try:
        with open(os.path.join(build, STATUS)) as f:
            status = int(f.read().strip() or '1')
    except (OSError, ValueError):
        status = None
    lines = []
    if first is None:
        lines.append('First run: no results (CTest wrote no %s).' % FIRST)
    else:
        counted = [e for e in first if e[1] != 'disabled']
        passed = [e for e in counted if e[1] == 'run']
        failed = [e for e in counted if e[1] != 'run']
        disabled = len(first) - len(counted)
        line = 'First run: %d of %s passed' % (len(passed), entries(len(counted)))
        if disabled:
            line += ' (%d disabled, not run)' % disabled
        if not failed:
            lines.append(line + '.')
        elif second is None:
            lines.append(line + '; %d failed, and there was no second run:' % len(failed))
            lines += ['  %s: %s' % (name, word_first(word, reason)) for name, word, reason in failed]
        else:
            lines.append(line + '; %s run a second time:' % ('the one that failed was' if len(failed) == 1
                                                           else 'the %d that failed were' % len(failed)))
            again = {name: (word, reason) for name, word, reason in second}
            for name, _, _ in failed:
                word, reason = again.get(name, (None, ''))
                lines.append('  %s: %s' % (name, word_second(word, reason)))
            named = set(name for name, _, _ in failed)
            for name, word, reason in second:
                if name not in named and word not in ('run', 'disabled'):
                    lines.append('  %s: %s at the second run only (run again with the entries above)'
                                 % (name, 'failed' if word == 'fail' else 'not run'))
    if second is not None:
        twice = [name for name, word, _ in second if word not in ('run', 'disabled')]
    else:
        twice = [e[0] for e in (first or []) if e[1] not in ('run', 'disabled')]
    if status == 0:
        lines.append('The tests pass%s.' % (': every entry passed at its first run or its second'
                                            if second is not None else ''))
    elif status is None:
        lines.append('The tests fail: the run left no status (%s).' % STATUS)
    elif twice:
        lines.append('The tests fail: %s failed%s.' % (entries(len(twice)), ' at the second run' if second is not None
                                                       else ''))
    else:
        lines.append('The tests fail: CTest ended with status %d (see above).' % status)
    print('\n'.join(lines))
    return 0


def word_first(word, reason):
    return 'failed' if word == 'fail' else 'not run' + (' (%s)' % reason if reason else '')


def word_second(word, reason):
    if word == 'run':
        return 'passed at the second run'
    if word == 'fail':
        return 'failed again'
    if word is None:
        return 'not in the second run'
    return 'not run at the second run' + (' (%s)' % reason if reason else '')


def main(argv):
    if len(argv) >= 4 and argv[1] == 'run' and argv[3] == '--' and len(argv) > 4:
        return run(argv[2], argv[4:])
    if len(argv) == 3 and argv[1] == 'summary':
        return summary(argv[2])
    sys.stderr.write(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
