#!/usr/bin/env python3
"""Checks that every source and header of the project compiles on its own in each build that compiles it.

The layers and the test programs compile as unity builds: a batch of sources
is one file, so a source may lean on a name or an include that an earlier
source of its batch brought in, and a header on what its includer included
before it. Such a file breaks the build as soon as the batches shift.

So in each build given, each source that the build compiles, but not first
of a batch (that one it compiles as if alone), is compiled alone, syntax
only, with its batch's command: the precompiled header, which the build puts
before every source, included. Each of the project's headers that the build
includes is compiled alone too, with the command of an object that includes
it (a portable one where there is one: nothing of Windows comes before the
header then), unless a source's first include is that header (compiling the
source compiles the header alone). A file that two builds compile is checked
in both: the Windows branches of a portable file (`#ifdef _WIN32`), and what
the Windows system headers bring in, are seen by the Windows build alone.

It fails on a file that does not compile on its own, on a header that no
build includes and on a source that no build compiles. A source that a
build compiles by a command of its own (the fuzz targets' clang commands,
the build tools' host compiler), which compile_commands.json does not list,
is found in the commands ninja runs for the build: it is built, and alone.

    check-compiles-alone.py [-j JOBS] BUILD_DIR...

The build folders are built ones: their compile commands, their unity
batches and ninja's record of each object's headers are read.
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
WINDOWS_API = os.path.join(ROOT, "src", "platform", "win32", "windows_api.h")
# Every suffix a C++ source or header may have (".C" in upper case only: ".c" is C).
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".c++", ".C")
HEADER_SUFFIXES = (".h", ".hpp", ".hh", ".hxx")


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


def precompiled(arguments):
    """Whether the command puts the precompiled header before the file."""
    return "-include" in arguments


def header_command_rank(arguments, object_headers):
    """How well a command of an object that includes a header checks it, best first.

    0: the object includes no Windows header (portable code), so neither the
    precompiled header nor the Windows headers may come before the header:
    the strictest check, and the cheapest. 1: behind the precompiled header.
    2: the Windows headers read from their text, seconds a file."""
    if precompiled(arguments):
        return 1
    return 2 if WINDOWS_API in object_headers else 0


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
            if path.endswith(HEADER_SUFFIXES) and own(path):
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


def read_build(build):
    """What one build compiles, each file with a command (folder, arguments) that compiles it there.

    Answers the sources, the project headers its objects include, and the
    sources it compiles first of a batch (alone already)."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    headers_of = object_headers(build)
    sources, headers, alone = {}, {}, set()
    ranks = {}  # header -> header_command_rank of its command
    for entry in commands:
        unit = entry["file"]
        if not unit.endswith(SOURCE_SUFFIXES):
            continue  # resources
        arguments = shlex.split(entry["command"])
        output = arguments[arguments.index("-o") + 1]
        command = (entry["directory"], syntax_only(arguments, unit))
        if unit.endswith("_cxx.cxx"):
            with open(unit) as f:
                batch = UNITY_INCLUDE.findall(f.read())
        else:
            batch = [unit]
        alone.add(batch[0])
        for source in batch:
            sources.setdefault(source, command)
        own_headers = headers_of.get(output, [])
        rank = header_command_rank(command[1], own_headers)
        for header in own_headers:
            if header not in ranks or rank < ranks[header]:
                headers[header], ranks[header] = command, rank
    return sources, headers, alone


def sources_in_commands(build):
    """The project's sources named in the commands ninja runs for the build.

    Besides the compile commands, these are the commands of its own by which
    the build compiles a source that compile_commands.json does not list (the
    fuzz targets' clang commands, the build tools' host compiler); CMake
    writes each source's full path."""
    commands = subprocess.run(["ninja", "-C", build, "-t", "commands"], capture_output=True, text=True,
                              check=True).stdout
    named = set()
    for command in commands.splitlines():
        for word in shlex.split(command):
            path = os.path.normpath(os.path.join(build, word))
            if path.endswith(SOURCE_SUFFIXES) and own(path) and os.path.isfile(path):
                named.add(path)
    return named


def checks_of(build, sources, headers, alone):
    """(file, build, folder, arguments, stdin) for each file the build compiles, and not alone already."""
    checks = []
    covered = set()  # the headers that a source of the build, compiled alone, includes first
    for source, (folder, arguments) in sources.items():
        if source not in alone and own(source):
            checks.append((source, build, folder, arguments + [source], None))
        header = first_include(source, arguments)
        # Behind the precompiled header, a header is not alone for a command without it.
        if header in headers and (precompiled(headers[header][1]) or not precompiled(arguments)):
            covered.add(header)
    for header, (folder, arguments) in headers.items():
        if header not in covered:
            checks.append((header, build, folder, arguments + ["-x", "c++", "-"], '#include "%s"\n' % header))
    return checks


def own_files(suffixes):
    return {
        os.path.join(folder, name)
        for top in OWN_FOLDERS
        for folder, _, names in os.walk(top)
        for name in names
        if name.endswith(suffixes)
    }


def run(check):
    what, build, directory, arguments, stdin = check
    result = subprocess.run(arguments, cwd=directory, input=stdin, capture_output=True, text=True)
    return what, build, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    parser.add_argument("builds", nargs="+")
    args = parser.parse_args()
    checks = []
    compiled, included = set(), set()
    for build in args.builds:
        sources, headers, alone = read_build(os.path.abspath(build))
        checks += checks_of(build, sources, headers, alone)
        compiled |= set(sources) | sources_in_commands(os.path.abspath(build))
        included |= set(headers)
    unreached_headers = sorted(own_files(HEADER_SUFFIXES) - included)
    unbuilt_sources = sorted(own_files(SOURCE_SUFFIXES) - compiled)
    failed = []
    with ThreadPoolExecutor(args.jobs) as pool:
        for what, build, code, errors in pool.map(run, checks):
            if code != 0:
                failed.append(what)
                print("%s does not compile on its own in %s:\n%s" % (os.path.relpath(what, ROOT), build, errors),
                      file=sys.stderr)
    for header in unreached_headers:
        print("%s: no build includes it" % os.path.relpath(header, ROOT), file=sys.stderr)
    for source in unbuilt_sources:
        print("%s: no build compiles it" % os.path.relpath(source, ROOT), file=sys.stderr)
    per_build = ", ".join("%d in %s" % (sum(check[1] == build for check in checks), build) for build in args.builds)
    print("check-compiles-alone: %d files compiled on their own (%s), %d failed; "
          "%d headers no build includes, %d sources no build compiles"
          % (len(checks), per_build, len(failed), len(unreached_headers), len(unbuilt_sources)))
    return 1 if failed or unreached_headers or unbuilt_sources else 0


if __name__ == "__main__":
    sys.exit(main())
