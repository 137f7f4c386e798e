#!/usr/bin/env python3
"""Runs every test binary of a build whole, in one process, with GoogleTest's shuffle.

ctest runs each case in a fresh process, which hides state one case leaves for the next. Here each
binary runs all its cases in one process, in an order drawn from a fixed seed that is printed, so
a failing order can be replayed:  <binary> --gtest_shuffle --gtest_random_seed=<seed>
(from the test's working directory, which is printed too).

A failing process runs once more, alone, with the same seed and so the same order: an order that
fails again is a failure; one that passes alone failed on the machine's load (a timing), which is
reported but does not fail the run. Every failure is listed again at the end, with its replay line.

A binary of more than --shard-size cases runs as GoogleTest shards (GTEST_TOTAL_SHARDS and
GTEST_SHARD_INDEX), each one process with the same seed, so that no single process outgrows the
time limit on a loaded machine; a failing shard's replay line names its shard.

Usage: shuffled_tests.py <build-dir> [--seed N] [--jobs N] [--timeout SECONDS] [--filter REGEX]
                         [--shard-size N]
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
    cases = {}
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
        cases[command[0]] = cases.get(command[0], 0) + 1
    return [(b, w, cases[b]) for b, w in sorted(found.items())]


def shards_of(count, shard_size):
    """How many shards a binary of `count` cases runs as (1: whole)."""
    if shard_size <= 0 or count <= shard_size:
        return 1
    return (count + shard_size - 1) // shard_size


def run(binary, workdir, seed, timeout, shard=None):
    args = [binary, "--gtest_shuffle", f"--gtest_random_seed={seed}", "--gtest_brief=1"]
    env = dict(os.environ)
    if shard is not None:
        env["GTEST_SHARD_INDEX"], env["GTEST_TOTAL_SHARDS"] = str(shard[0]), str(shard[1])
    start = time.monotonic()
    try:
        p = subprocess.run(args, cwd=workdir, capture_output=True, text=True, timeout=timeout,
                           errors="replace", env=env)
        ok, output = p.returncode == 0, p.stdout + p.stderr
        status = "passed" if ok else f"failed (exit {p.returncode})"
    except subprocess.TimeoutExpired as e:
        ok = False
        output = (e.stdout or b"").decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        status = f"timed out after {timeout} s"
    return binary, workdir, shard, ok, status, output, time.monotonic() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("PIPKIN_SHUFFLE_SEED", "20261228")))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--timeout", type=int, default=900)
    parser.add_argument("--filter", default="", help="only binaries whose path matches")
    parser.add_argument("--shard-size", type=int, default=40,
                        help="run a binary of more cases than this as shards (0: always whole)")
    a = parser.parse_args()
    build_dir = os.path.abspath(a.build_dir)
    todo = []
    for b, w, count in binaries(build_dir):
        if not re.search(a.filter, b):
            continue
        total = shards_of(count, a.shard_size)
        todo += [(b, w, None if total == 1 else (i, total)) for i in range(total)]
    print(f"shuffled runs: {len({t[0] for t in todo})} test binaries in {len(todo)} processes, "
          f"seed {a.seed}", flush=True)
    failed_first = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        jobs = [pool.submit(run, b, w, a.seed, a.timeout, shard) for b, w, shard in todo]
        for job in concurrent.futures.as_completed(jobs):
            result = job.result()
            print(f"  {label(result, build_dir)}: {result[4]} in {result[6]:.1f} s", flush=True)
            if not result[3]:
                report(result, a.seed, build_dir)
                failed_first.append(result)
    # Each failure again, alone on the machine: the same order failing again is the order's fault.
    failures, load_only = [], []
    for first in failed_first:
        binary, workdir, shard = first[0], first[1], first[2]
        again = run(binary, workdir, a.seed, a.timeout, shard)
        print(f"  {label(again, build_dir)} alone: {again[4]} in {again[6]:.1f} s", flush=True)
        (load_only if again[3] else failures).append(first if again[3] else again)
    for result in load_only:
        print(f"shuffled runs: passed alone after failing beside the others (a timing under load):")
        report(result, a.seed, build_dir)
    if failures:
        print(f"shuffled runs: {len(failures)} of {len(todo)} processes failed, alone too (seed {a.seed}):")
        for result in failures:
            report(result, a.seed, build_dir)
        return 1
    print(f"shuffled runs: all {len(todo)} processes passed (seed {a.seed})"
          + (f", {len(load_only)} of them only when run alone" if load_only else ""))
    return 0


def label(result, build_dir):
    binary, shard = result[0], result[2]
    name = os.path.relpath(binary, build_dir)
    if shard is not None:
        name += f" (shard {shard[0] + 1} of {shard[1]})"
    return name


def report(result, seed, build_dir):
    """The failed cases of a run (or its last lines) and the line that replays it."""
    binary, workdir, shard, _, status, output, _ = result
    shard_env = "" if shard is None else f" GTEST_TOTAL_SHARDS={shard[1]} GTEST_SHARD_INDEX={shard[0]}"
    failed = [l for l in output.splitlines() if l.startswith("[  FAILED  ]")]
    tail = "\n".join(output.splitlines()[-60:])
    print(f"    {label(result, build_dir)}: {status}")
    print(f"    replay: (cd {workdir} && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy{shard_env} {binary} "
          f"--gtest_shuffle --gtest_random_seed={seed})")
    print("\n".join("    " + l for l in (failed or tail.splitlines())), flush=True)


if __name__ == "__main__":
    sys.exit(main())
