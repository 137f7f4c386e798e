#!/usr/bin/env python3
"""Header self-containment: every tracked header compiles on its own, included twice.

For each header a one-line translation unit (`#include "<header>"`, twice, so a missing
`#pragma once` shows as well) is compiled with the include folders, language standard and warnings
of the build, which come from the build's compile_commands.json. Objects go under
<build>/header_check/, through the build's ccache set-up when it has one, so a rerun compiles only what changed.

Usage: check_headers.py <build-dir> [--jobs N] [--filter REGEX]   (exit 1 when any header fails)
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

WARNINGS = ["-Wall", "-Wextra", "-Wno-unused-parameter", "-Werror"]


def build_flags(build_dir):
    """The build's compiler launcher (its ccache set-up, <build>/ccache, or nothing), its compiler, and
    the include folders and common definitions every target of the build uses."""
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        commands = json.load(f)
    launcher = [os.path.join(build_dir, "ccache")] if os.path.exists(os.path.join(build_dir, "ccache")) else []
    compiler, includes, defines, std = None, [], [], "-std=c++20"
    for entry in commands:
        args = shlex.split(entry["command"])
        # (a launcher, where one is listed, comes first)
        args = [a for a in args if os.path.basename(a) != "ccache"]
        compiler = compiler or args[0]
        i = 1
        while i < len(args):
            a = args[i]
            pair = None
            if a in ("-I", "-isystem") and i + 1 < len(args):
                pair = [a, args[i + 1]]
                i += 1
            elif a.startswith("-I"):
                pair = ["-I", a[2:]]
            elif a.startswith("-std="):
                std = a
            elif a.startswith("-D"):
                name = a[2:].split("=")[0]
                # Target-specific definitions (exports, build paths) are no header's business.
                if not name.endswith("_EXPORTS") and not name.startswith("PIPKIN_") and a not in defines:
                    defines.append(a)
            if pair and pair not in includes:
                includes.append(pair)
            i += 1
    return launcher, compiler, [x for p in includes for x in p] + defines + [std]


def check(header, root, out_dir, command):
    tu = os.path.join(out_dir, header + ".cpp")
    obj = os.path.join(out_dir, header + ".o")
    os.makedirs(os.path.dirname(tu), exist_ok=True)
    text = f'#include "{header}"\n#include "{header}"\n'
    if not os.path.exists(tu) or open(tu).read() != text:
        with open(tu, "w") as f:
            f.write(text)
    p = subprocess.run(command + ["-c", tu, "-o", obj], cwd=root, capture_output=True, text=True)
    return header, p.returncode == 0, p.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--filter", default="")
    a = parser.parse_args()
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    build_dir = os.path.abspath(a.build_dir)
    launcher, compiler, flags = build_flags(build_dir)
    command = launcher + [compiler] + flags + ["-I", root, "-O0"] + WARNINGS
    headers = [h for h in subprocess.run(["git", "-C", root, "ls-files", "*.h"], check=True, capture_output=True,
                                         text=True).stdout.split() if re.search(a.filter, h)]
    out_dir = os.path.join(build_dir, "header_check")
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for header, ok, err in pool.map(lambda h: check(h, root, out_dir, command), headers):
            if not ok:
                failed.append(header)
                first = "\n".join(l for l in err.splitlines() if "error" in l)[:2000] or err[:2000]
                print(f"{header}: does not compile on its own\n{first}\n")
    print(f"header check: {len(headers)} headers, {len(failed)} do not compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
