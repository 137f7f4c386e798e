#!/usr/bin/env python3
"""Writes the list of the app's functions that run in its first seconds (app/main/start-order.txt).

The executable's linker script (pipkin_link_modules' START_ORDER) places these functions side by
side at the front of its code, so the pages the start reads hold start code only and the rest of
the program stays on disk. A function missing from the list still runs, from the back; the list
only decides what shares pages, so refresh it when the start's code has changed much.

The app runs under Valgrind's callgrind on a private X display (Xvfb) with an empty home folder,
as a first start does (bootstrap, the brand film, onboarding), for --seconds, and every function of
the executable that ran is listed by its symbol name. The build must be configured with
-DPIPKIN_START_ORDER=OFF: Valgrind names no function of a code section other than .text, so those
already gathered at the front would go unnamed. Needs valgrind and xvfb.

Usage: start_order.py [build-dir] [--seconds S] [--out FILE]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = """# The app's functions that run in its first seconds, by symbol name: the executable places them
# side by side at the front of its code (cmake/PipkinModule.cmake, pipkin_link_modules).
# Written by tools/start_order.py; refresh it when the start's code has changed much.
"""


def run_app(exe, seconds, profile):
    home = tempfile.mkdtemp()
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x720x24"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    display = ":" + os.read(read_end, 16).decode().strip()
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    app = subprocess.Popen(["valgrind", "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + profile, exe],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        try:
            app.wait(seconds)
            sys.exit("the app ended before the profile was taken")
        except subprocess.TimeoutExpired:
            pass
        # callgrind writes its profile when the program ends on this signal.
        app.terminate()
        app.wait(120)
    finally:
        if app.poll() is None:
            app.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


def functions_of(profile, exe):
    """Names of the functions of exe that ran, from callgrind's compressed name table."""
    entry = re.compile(r"^(fn|cfn|ob|cob)=\((\d+)\)(?: (.*))?$")
    names, objects, ran, current = {}, {}, set(), None
    with open(profile, errors="replace") as f:
        for line in f:
            m = entry.match(line.rstrip("\n"))
            if not m:
                continue
            kind, number, name = m.groups()
            if kind in ("ob", "cob"):
                if name:
                    objects[number] = name
                if kind == "ob":
                    current = objects.get(number)
            else:
                if name:
                    names[number] = name
                if kind == "fn" and current and os.path.realpath(current) == os.path.realpath(exe):
                    ran.add(number)
    # (a trailing 'N marks a recursion level; bare addresses have no symbol to place)
    return sorted({re.sub(r"'\d+$", "", names[n]) for n in ran if n in names and not names[n].startswith("0x")})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seconds", type=float, default=100, help="time under callgrind (it runs ~30x slower)")
    parser.add_argument("--out", default=os.path.join(ROOT, "app", "main", "start-order.txt"))
    args = parser.parse_args()
    exe = os.path.join(args.build, "app", "pipkin")
    sections = subprocess.run(["readelf", "-SW", exe], capture_output=True, text=True, check=True).stdout
    if re.search(r"\s\.text\.start\s", sections):
        sys.exit(f"{exe} gathers its start functions already: configure {args.build} with -DPIPKIN_START_ORDER=OFF")
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "callgrind.out")
        run_app(exe, args.seconds, profile)
        names = functions_of(profile, exe)
    names = [n for n in names if not n.startswith("(")]
    if not names:
        sys.exit("no function of the executable in the profile")
    with open(args.out, "w") as f:
        f.write(HEADER)
        f.write("\n".join(names) + "\n")
    print(f"{len(names)} functions written to {args.out}")


if __name__ == "__main__":
    main()
