#!/usr/bin/env python3
"""Runs every test binary of a build whole, in one process, with GoogleTest's shuffle.

ctest runs each case in a fresh process, which hides state one case leaves for the next. Here each
binary runs all its cases in one process, in an order drawn from a fixed seed that is printed, so
a failing order can be replayed:  <binary> --gtest_shuffle --gtest_random_seed=<seed>
(from the test's working directory, which is printed too).

Usage: shuffled_tests.py <build-dir> [--seed N] [--jobs N] [--timeout SECONDS] [--filter REGEX]
Exits non-zero when any binary fails or times out.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time


def binaries(build_dir):
    """(binary, working directory) of every GoogleTest executable ctest knows, once each."""
    out = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    found = {}
    for test in json.loads(out).get("tests", []):
        command = test.get("command") or []
        if not command or not any(a.startswith("--gtest_filter=") for a in command[1:]):
            continue
        workdir = build_dir
        labels = []
        for prop in test.get("properties", []):
            if prop.get("name") == "WORKING_DIRECTORY":
                workdir = prop["value"]
            if prop.get("name") == "LABELS":
                labels = prop.get("value") or []
        # (the soaks play long sessions one by one in ctest; a shuffled run of them adds only time)
        if "soak" in labels:
            continue
        found.setdefault(command[0], workdir)
    return sorted(found.items())


def run(binary, workdir, seed, timeout):
    args = [binary, "--gtest_shuffle", f"--gtest_random_seed={seed}", "--gtest_brief=1"]
    start = time.monotonic()
    try:
        p = subprocess.run(args, cwd=workdir, capture_output=True, text=True, timeout=timeout,
                           errors="replace")
        ok, output = p.returncode == 0, p.stdout + p.stderr
        status = "passed" if ok else f"failed (exit {p.returncode})"
    except subprocess.TimeoutExpired as e:
        ok = False
        output = (e.stdout or b"").decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        status = f"timed out after {timeout} s"
    return binary, workdir, ok, status, output, time.monotonic() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("PIPKIN_SHUFFLE_SEED", "20261228")))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--timeout", type=int, default=900)
    parser.add_argument("--filter", default="", help="only binaries whose path matches")
    a = parser.parse_args()
    build_dir = os.path.abspath(a.build_dir)
    todo = [(b, w) for b, w in binaries(build_dir) if re.search(a.filter, b)]
    print(f"shuffled runs: {len(todo)} test binaries, seed {a.seed}", flush=True)
    env_note = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        jobs = [pool.submit(run, b, w, a.seed, a.timeout) for b, w in todo]
        for job in concurrent.futures.as_completed(jobs):
            binary, workdir, ok, status, output, seconds = job.result()
            name = os.path.relpath(binary, build_dir)
            print(f"  {name}: {status} in {seconds:.1f} s", flush=True)
            if not ok:
                failures += 1
                failed = [l for l in output.splitlines() if l.startswith("[  FAILED  ]")]
                tail = "\n".join(output.splitlines()[-60:])
                print(f"    replay: (cd {workdir} && {env_note} {binary} --gtest_shuffle "
                      f"--gtest_random_seed={a.seed})")
                print("\n".join("    " + l for l in (failed or tail.splitlines())), flush=True)
    if failures:
        print(f"shuffled runs: {failures} of {len(todo)} binaries failed (seed {a.seed})")
        return 1
    print(f"shuffled runs: all {len(todo)} binaries passed (seed {a.seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
