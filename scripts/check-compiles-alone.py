#!/usr/bin/env python3
"""Checks that every source and header of the project compiles on its own.

The layers and the test programs compile as unity builds: a batch of sources
is one file, so a source may lean on a name or an include that an earlier
source of its batch brought in, and a header on what its includer included
before it. Such a file breaks the build as soon as the batches shift. Here
each source that is not the first of a batch (the build compiles that one
as if alone) is compiled alone, syntax only, with its batch's command: the
precompiled header, which the build puts before every source, included.
Each of the project's headers is compiled alone too, with the command of a
file that includes it, unless a source's first include is that header
(compiling the source then compiles the header alone). The native build
checks what it reaches, with nothing included before; the Windows build the
rest.

    check-compiles-alone.py [-j JOBS] BUILD_DIR...

The build folders are built ones (their compile commands, their unity
batches and ninja's record of each object's headers are read); the first
one that reaches a file checks it.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OWN_FOLDERS = tuple(os.path.join(ROOT, folder) + os.sep for folder in ("src", "tests", "bench", "tools"))
UNITY_INCLUDE = re.compile(r'^#include "(.+)"$', re.M)


def own(path):
    return path.startswith(OWN_FOLDERS)


def syntax_only(arguments, source):
    """The batch's command for `source` alone: no object, only the checks."""
    out = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument == "-c":
            out.append("-fsyntax-only")
        elif argument.endswith("_cxx.cxx") or argument == source:
            continue
        else:
            out.append(argument)
    return out


def object_headers(build):
    """Each object's own headers, as ninja recorded them when it compiled it."""
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    headers = {}
    current = None
    for line in deps.splitlines():
        if line and not line[0].isspace():
            current = headers.setdefault(line.split(":", 1)[0], [])
        elif line.strip() and current is not None:
            path = os.path.normpath(os.path.join(build, line.strip()))
            if path.endswith(".h") and own(path):
                current.append(path)
    return headers


def first_include(source, arguments):
    """The project header a source includes before anything else, if one."""
    with open(source) as f:
        for line in f:
            line = line.strip()
            if line.startswith("#include"):
                match = re.match(r'#include "(.+)"', line)
                if not match:
                    return None
                folders = [os.path.dirname(source)] + [a[2:] for a in arguments if a.startswith("-I")]
                for folder in folders:
                    path = os.path.normpath(os.path.join(folder, match.group(1)))
                    if os.path.exists(path):
                        return path
                return None
            if line.startswith("#") and not line.startswith("#pragma"):
                return None
    return None


def checks_of(builds):
    """(file, folder, arguments, stdin) for each file the builds do not compile alone already."""
    sources = {}  # source -> (folder, arguments) of the first build that batches it
    alone = set()  # the sources a build compiles with nothing of the project before them
    covered = set()  # the headers such a source, or a checked one, includes first
    header_commands = {}
    for build in builds:
        build = os.path.abspath(build)
        with open(os.path.join(build, "compile_commands.json")) as f:
            commands = json.load(f)
        headers = object_headers(build)
        for entry in commands:
            unit = entry["file"]
            if not unit.endswith((".cpp", ".cxx", ".cc")):
                continue  # resources
            arguments = shlex.split(entry["command"])
            output = arguments[arguments.index("-o") + 1]
            if unit.endswith("_cxx.cxx"):
                with open(unit) as f:
                    batch = UNITY_INCLUDE.findall(f.read())
            else:
                batch = [unit]
            alone.add(batch[0])
            for source in batch:
                sources.setdefault(source, (entry["directory"], syntax_only(arguments, unit)))
            for header in headers.get(output, []):
                header_commands.setdefault(header, (entry["directory"], syntax_only(arguments, unit)))
    checks = []
    for source, (folder, arguments) in sources.items():
        header = first_include(source, arguments)
        if header:
            covered.add(header)
        if source not in alone and own(source):
            checks.append((source, folder, arguments + [source], None))
    for header, (folder, arguments) in header_commands.items():
        if header not in covered:
            checks.append((header, folder, arguments + ["-x", "c++", "-"], '#include "%s"\n' % header))
    return checks, set(header_commands)


def run(check):
    what, directory, arguments, stdin = check
    result = subprocess.run(arguments, cwd=directory, input=stdin, capture_output=True, text=True)
    return what, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    parser.add_argument("builds", nargs="+")
    args = parser.parse_args()
    checks, reached = checks_of(args.builds)
    # A header no build includes is checked by none.
    on_disk = {
        os.path.join(folder, name)
        for top in OWN_FOLDERS
        for folder, _, names in os.walk(top)
        for name in names
        if name.endswith(".h")
    }
    unreached = sorted(on_disk - reached)
    failed = []
    with ThreadPoolExecutor(args.jobs) as pool:
        for what, code, errors in pool.map(run, checks):
            if code != 0:
                failed.append(what)
                print("%s does not compile on its own:\n%s" % (os.path.relpath(what, ROOT), errors), file=sys.stderr)
    for header in unreached:
        print("%s: no build includes it" % os.path.relpath(header, ROOT), file=sys.stderr)
    print("check-compiles-alone: %d files compiled on their own, %d failed; %d headers no build includes"
          % (len(checks), len(failed), len(unreached)))
    return 1 if failed or unreached else 0


if __name__ == "__main__":
    sys.exit(main())
