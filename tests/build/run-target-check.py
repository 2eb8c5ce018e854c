#!/usr/bin/env python3
"""make run builds the program and what it loads (its site library, help and
message catalogues), not the tests: the window comes up as soon as those are
built.

    run-target-check.py SOURCE_DIR BUILD_DIR

Reads the commands `make run` would run (make's dry run, nothing is built or
started), takes the targets of its `cmake --build`, and asks the build tree's
Ninja for every command those targets need."""
import re
import shlex
import subprocess
import sys


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


source, build = sys.argv[1], sys.argv[2]
dry = subprocess.run(['make', '-n', '-s', '-C', source, 'run', 'BUILD_DIR=' + build],
                     capture_output=True, text=True, check=True).stdout
builds = [line for line in dry.splitlines() if re.search(r'\bcmake\s+--build\b', line)]
if len(builds) != 1:
    fail('make run should build once with cmake --build; its commands were:\n' + dry)
words = shlex.split(builds[0])
targets = [words[i + 1] for i, word in enumerate(words[:-1]) if word in ('--target', '-t')]
if not [line for line in dry.splitlines() if '/brisel' in line and 'cmake' not in line]:
    fail('make run does not start the program; its commands were:\n' + dry)

commands = subprocess.run(['ninja', '-C', build, '-t', 'commands', *targets],
                          capture_output=True, text=True, check=True).stdout.splitlines()
links_program = [c for c in commands if re.search(r'-o\s+(\S*/)?brisel(\s|$)', c)]
if not links_program:
    fail('the build of make run (targets: %s) does not link the program' % (targets or 'all'))
resources = [c for c in commands if 'msgfmt' in c or 'brisel-make-library' in c or 'brisel_make_library' in c]
if not resources:
    fail('the build of make run (targets: %s) makes neither the message catalogues nor the site library'
         % (targets or 'all'))
# The sanitizer build's program links the leak check's list of the
# libraries' own blocks (tests/sanitizers/): part of that program, not a test.
tests = [c for c in commands if re.search(r'(^|[\s/])(tests|bench|fuzz)/', c)
         and not re.search(r'[\s/]tests/sanitizers/', c)]
if tests:
    fail('the build of make run (targets: %s) also builds %d commands of the tests, e.g.:\n%s'
         % (targets or 'all', len(tests), tests[0][:300]))
print('make run builds %d commands for %s, none of the tests' % (len(commands), ' '.join(targets)))
