#!/usr/bin/env python3
"""Checks that every source of a build in batches compiles on its own.

A build in batches (cmake/Unity.cmake) compiles several sources as one: a
source that uses a name only an earlier source of its batch includes still
builds there, and then fails in a build that compiles each source alone
(UNITY=OFF, `make bench`, a plain `cmake -S . -B build`). This script reads
the compile commands of built trees and compiles each source of each batch
on its own, with its batch's command and the precompiled header the build
made, checking syntax and types only (no code is generated, which costs a
fraction of the compilation). The first source of a batch that the build
compiled is not checked again: nothing came before it there. Sources the
build does not compile (targets left out of the default build, such as the
benchmarks) are checked the same way; the benchmarks' sources that no tree
has commands for (Google Benchmark was not found when it was configured)
are listed as not checked. Each source is checked once, with the first tree
that has it.

    check-sources-alone.py [-j JOBS] BUILD_DIR [BUILD_DIR...]

Exits non-zero, after printing the compiler's messages, when a source does
not compile alone.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# The files that make the batches: CMake's own (.../Unity/unity_<...>_cxx.cxx)
# and those of scripts/unity-groups.py (.../unity/<target>/batch<n>.cxx).
BATCH = re.compile(r"(/Unity/unity_[^/]*\.cxx|/unity/[^/]+/batch[0-9]+\.cxx)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# Options that write files beside the object: the dependency file the build
# tool reads, and the object itself.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-MD", "-MMD", "-c"}


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def alone_command(arguments, source):
    """The batch's command turned into a syntax check of one source."""
    # The compiler cache, when the build uses one, passes a syntax check
    # through uncached anyway.
    while arguments and os.path.basename(arguments[0]).startswith("ccache"):
        arguments = arguments[1:]
    command = []
    skip = False
    for i, arg in enumerate(arguments):
        if skip:
            skip = False
            continue
        if i == 0:
            command.append(arg)
            continue
        if arg in DROPPED_WITH_VALUE:
            skip = True
            continue
        if arg in DROPPED or arg.endswith((".cxx", ".cpp", ".cc")) and not arg.startswith("-"):
            continue
        command.append(arg)
    return command + ["-fsyntax-only", source]


def output_of(arguments):
    for i, arg in enumerate(arguments):
        if arg == "-o" and i + 1 < len(arguments):
            return arguments[i + 1]
    return None


def source_dir_of(build_dir):
    """The source tree a build tree was configured from, or None."""
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt")) as f:
            for line in f:
                if line.startswith("CMAKE_HOME_DIRECTORY:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return None


def collect(build_dirs):
    """(source, command, directory) for each source to check, once each, the
    number of sources the batches' builds checked already, and the
    benchmarks' sources that no tree has a command for."""
    seen = set()
    checks = []
    first_members = 0
    for build_dir in build_dirs:
        path = os.path.join(build_dir, "compile_commands.json")
        if not os.path.exists(path):
            sys.exit("%s: no compile_commands.json (configure and build it first)" % build_dir)
        with open(path) as f:
            entries = json.load(f)
        for entry in entries:
            source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            arguments = arguments_of(entry)
            if BATCH.search(source):
                try:
                    with open(source) as f:
                        members = INCLUDE.findall(f.read())
                except OSError:
                    sys.exit("%s: the batch is missing (build the tree first)" % source)
                output = output_of(arguments)
                built = output and os.path.exists(os.path.join(entry["directory"], output))
                for index, member in enumerate(members):
                    member = os.path.normpath(os.path.join(os.path.dirname(source), member))
                    if member in seen:
                        continue
                    seen.add(member)
                    # The batch's first source came after nothing but the
                    # precompiled header: the build compiled it as alone.
                    if index == 0 and built:
                        first_members += 1
                        continue
                    checks.append((member, alone_command(arguments, member), entry["directory"]))
                continue
            if not source.endswith((".cpp", ".cc", ".cxx")):
                continue
            # A source compiled on its own by the build is checked by it,
            # unless the build leaves its target out.
            output = output_of(arguments)
            built = output and os.path.exists(os.path.join(entry["directory"], output))
            if source not in seen:
                seen.add(source)
                if not built:
                    checks.append((source, alone_command(arguments, source), entry["directory"]))
    missing = []
    for build_dir in build_dirs:
        source_dir = source_dir_of(build_dir)
        bench = source_dir and os.path.join(source_dir, "bench")
        if bench and os.path.isdir(bench):
            for name in sorted(os.listdir(bench)):
                path = os.path.normpath(os.path.join(bench, name))
                if name.endswith(".cpp") and path not in seen and path not in missing:
                    missing.append(path)
    return checks, first_members, missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("build_dirs", nargs="+")
    options = parser.parse_args()
    checks, first_members, missing = collect([os.path.abspath(d) for d in options.build_dirs])
    # The longest first (the tests' sources, which bring the test framework),
    # so that no long check is left for the end.
    checks.sort(key=lambda check: "/tests/" not in check[0])

    def run(check):
        source, command, directory = check
        result = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
        return source, result.returncode, result.stdout

    failed = []
    with ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for source, status, output in pool.map(run, checks):
            if status != 0 or output.strip():
                sys.stderr.write(output)
            if status != 0:
                failed.append(source)
    print("%d sources checked on their own, %d failed (%d more compiled first in their batches)"
          % (len(checks), len(failed), first_members))
    if missing:
        print("%d benchmark sources not checked: no compile commands for them, as Google Benchmark "
              "(libbenchmark-dev) was not found when %s was configured:" % (len(missing), " ".join(options.build_dirs)))
        for source in missing:
            print("  not checked: %s" % source)
    for source in failed:
        print("  does not compile on its own: %s" % source, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
