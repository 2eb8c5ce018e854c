"""The test run of `make test` and the lines that end it (scripts/suite-tests.py),
on small suites made up here and run by the real ctest: a fault and a
stumble, stumbles only, a clean run, a fixture's clean-up that fails only
when run again with an entry, an entry whose program is missing. The
Makefile's `test` and `sanitize` targets run their suites and end with their
summaries through that script, and the README's example of those lines is
what the script prints for the runs it tells of.

    python3 suite-tests-check.py SOURCE_FOLDER CTEST WORK_FOLDER
"""
import os
import shutil
import subprocess
import sys

source, ctest, work = sys.argv[1:4]
script = os.path.join(source, 'scripts', 'suite-tests.py')
failures = []


def check(name, ok, detail=''):
    print('%s\t%s%s' % ('OK' if ok else 'FAIL', name, '' if ok else '\t' + detail))
    if not ok:
        failures.append(name)


# Entries that fail at their first run only keep a mark in the folder.
ONCE = 'sh -c "[ -e {0}.once ] || {{ touch {0}.once; exit 1; }}"'
# And the other way round: pass the first time, fail the second.
SECOND = 'sh -c "[ -e {0}.once ] && exit 1; touch {0}.once"'


def suite(name, entries, properties=''):
    """A folder that ctest runs: entries are (name, shell command), or (name,
    None) for an entry whose program is missing."""
    folder = os.path.join(work, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(os.path.join(folder, 'CTestTestfile.cmake'), 'w') as f:
        for entry, command in entries:
            f.write('add_test(%s %s)\n' % (entry, '/nonexistent/program' if command is None
                                            else 'sh -c [=[%s]=]' % command))
        f.write(properties)
    return folder


def ended(folder, expected_status, expected_lines, again):
    run = subprocess.run([sys.executable, script, 'run', folder, '--', ctest, '-j', '3'],
                         capture_output=True, text=True)
    said = run.stdout + run.stderr
    check('%s: the run ends with status %d' % (os.path.basename(folder), expected_status),
          run.returncode == expected_status, said[-1500:])
    check('%s: the failed entries are run %s' % (os.path.basename(folder), 'again' if again else 'once only'),
          ('Running the entries that failed once more' in run.stdout) == again
          and os.path.exists(os.path.join(folder, 'ctest-second-run.xml')) == again, said[-1500:])
    summary = subprocess.run([sys.executable, script, 'summary', folder], capture_output=True, text=True)
    check('%s: the summary' % os.path.basename(folder),
          summary.returncode == 0 and summary.stdout.splitlines() == expected_lines,
          repr(summary.stdout) + summary.stderr)


# A fault, a stumble and a program that is missing, beside entries that
# pass and a fixture's set-up and clean-up that CTest runs again with the
# entries that need them.
folder = suite('fault', [('passes', 'true'), ('stumbles', ONCE.format('stumbles')), ('fails', 'false'),
                         ('services.start', 'true'), ('services.stop', 'true'), ('missing', None)],
               'set_tests_properties(services.start PROPERTIES FIXTURES_SETUP services)\n'
               'set_tests_properties(services.stop PROPERTIES FIXTURES_CLEANUP services)\n'
               'set_tests_properties(stumbles fails PROPERTIES FIXTURES_REQUIRED services)\n')
ended(folder, 1, [
    'First run: 3 of 6 entries passed; the 3 that failed were run a second time:',
    '  stumbles: passed at the second run',
    '  fails: failed again',
    '  missing: not run at the second run (Unable to find executable)',
    'The tests fail: 2 entries failed at the second run.'], True)

# Stumbles only: the suite passes, and says that entries needed a second run
# beside the first run's count. The folder held the first case's files.
folder = suite('fault', [('passes', 'true'), ('stumbles', ONCE.format('stumbles')),
                         ('trips', ONCE.format('trips')), ('passes.too', 'true')])
ended(folder, 0, [
    'First run: 2 of 4 entries passed; the 2 that failed were run a second time:',
    '  stumbles: passed at the second run',
    '  trips: passed at the second run',
    'The tests pass: every entry passed at its first run or its second.'], True)

# A clean run, in the folder of the runs above: nothing of them is read.
folder = suite('fault', [('passes', 'true'), ('passes.too', 'true'), ('off', 'false')],
               'set_tests_properties(off PROPERTIES DISABLED TRUE)\n')
ended(folder, 0, ['First run: 2 of 2 entries passed (1 disabled, not run).', 'The tests pass.'], False)

# A fixture's clean-up that passes at the first run and fails when it is
# run again with the entry that needs it.
folder = suite('cleanup', [('stumbles', ONCE.format('stumbles')), ('services.stop', SECOND.format('stop'))],
               'set_tests_properties(services.stop PROPERTIES FIXTURES_CLEANUP services)\n'
               'set_tests_properties(stumbles PROPERTIES FIXTURES_REQUIRED services)\n')
ended(folder, 1, [
    'First run: 1 of 2 entries passed; the one that failed was run a second time:',
    '  stumbles: passed at the second run',
    '  services.stop: failed at the second run only (run again with the entries above)',
    'The tests fail: 1 entry failed at the second run.'], True)

# A run that left nothing: the summary says so, and that the tests fail.
folder = suite('nothing', [])
summary = subprocess.run([sys.executable, script, 'summary', folder], capture_output=True, text=True)
check('a run that left no results is told as such', summary.stdout.splitlines() == [
    'First run: no results (CTest wrote no ctest-first-run.xml).',
    'The tests fail: the run left no status (ctest.status).'], repr(summary.stdout))

# `make test` runs its tests and ends with their summary through the script,
# after the time of each phase.
with open(os.path.join(source, 'Makefile')) as f:
    text = f.read()
recipe = text[text.index('\ntest:'):]
recipe = recipe[:recipe.index('\n\n')]
runs = recipe.find('scripts/suite-tests.py run $(BUILD_DIR) --')
sums = recipe.find('scripts/suite-tests.py summary $(BUILD_DIR)')
check('make test runs its tests and ends with their summary through the script',
      0 <= runs < recipe.find('Time by phase') < sums, recipe[-1200:])
# And `make sanitize` likewise, in its own build folder.
recipe = text[text.index('\nsanitize:'):]
recipe = recipe[:recipe.index('\n\n')]
runs = recipe.find('scripts/suite-tests.py run $(SANITIZE_DIR) --')
sums = recipe.find('scripts/suite-tests.py summary $(SANITIZE_DIR)')
check('make sanitize runs its tests and ends with their summary through the script',
      0 <= runs < recipe.find('Time by phase') < sums, recipe[-1200:])

# The README's example: a suite of 161 entries of which hosting.1 and
# objects_form.5 failed at the first run, and objects_form.5 again.
with open(os.path.join(source, 'README.md')) as f:
    readme = f.read()
start = readme.index('    First run: ')
example = [line[4:] for line in readme[start:readme.index('\n\n', start)].splitlines()]
folder = suite('readme', [])
cases = ['<testcase name="entry.%d" status="run"/>' % i for i in range(159)]
cases[40:40] = ['<testcase name="hosting.1" status="fail"><failure message=""/></testcase>']
cases[100:100] = ['<testcase name="objects_form.5" status="fail"><failure message=""/></testcase>']
with open(os.path.join(folder, 'ctest-first-run.xml'), 'w') as f:
    f.write('<testsuite tests="161" failures="2">%s</testsuite>\n' % ''.join(cases))
with open(os.path.join(folder, 'ctest-second-run.xml'), 'w') as f:
    f.write('<testsuite tests="2" failures="1"><testcase name="hosting.1" status="run"/>'
            '<testcase name="objects_form.5" status="fail"><failure message=""/></testcase></testsuite>\n')
with open(os.path.join(folder, 'ctest.status'), 'w') as f:
    f.write('8\n')
summary = subprocess.run([sys.executable, script, 'summary', folder], capture_output=True, text=True)
check('the README\'s example is what the script prints', summary.stdout.splitlines() == example,
      repr(summary.stdout) + ' / ' + repr(example))

print('DONE')
sys.exit(1 if failures else 0)
