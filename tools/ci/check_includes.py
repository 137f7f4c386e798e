#!/usr/bin/env python3
"""Include direction: a folder uses only folders before it, a game never includes another game,
and only test code includes test support.

Every tracked .cpp and .h is read; each `#include "..."` that names a file of the tree (from the
repository root, or beside the including file) is checked against the table below. A file in a
folder the table does not know is an error too, so that a new folder gets its place here.

Usage: check_includes.py [repository root]   (exit 1 on any violation, each printed)
"""
import os
import re
import subprocess
import sys

# Bottom first. A file may include files of its own layer and of the layers before it.
LAYERS = [
    "engine",
    "platform",
    "framework/core",
    "framework/presentation",
    "vector",
    # The content build turns the SVG art into meshes through the vector toolkit, so although
    # tools/ holds it next to the set-up scripts, it stands after vector/.
    "tools/content_build",
    # The animation build turns the figures' SVG parts into mesh animations with both of the above.
    "tools/anim_build",
    # The local stand-in for the family-account service uses nothing of ours; the account tests
    # start it in-process.
    "tools/account_server",
    "screens",
    "hosting",
    "app",
    "menu",
    "games",  # each games/<game> is a layer of its own at this level; see SIBLINGS
    "accounts",
    "parents_area",
    "devtools",
    # Benchmarks measure and fuzz targets feed whatever they name.
    "bench",
    "fuzz",
]

# Folders whose sub-folders sit side by side and must not include one another.
SIBLINGS = {"games": "a game never includes another game"}

# The screen layer's own floors, bottom first: a file of screens/<floor>/ includes files of its own
# floor and of the floors before it; the layer's tests (screens/tests/) see every floor.
SCREENS_FLOORS = [
    "core",  # the locator, coordinators, views' base, configuration, the faces of the accounts' parts
    "defaults",  # what the store model makes while the accounts have put none of theirs in place
    "text",
    "views",
    "widgets",
    "media",
    "graphics",
    "apps",
    "carousel",  # over widgets
    "forms",  # over text and views
    "showcase",  # over carousel and forms
    "parents",
    "tests",
]


def screens_floor_problem(src, dst):
    """Why src may not include dst by the screen layer's floors, or None (also for paths outside it)."""
    def floor(path):
        parts = path.split("/")
        if parts[0] != "screens" or len(parts) < 3:
            return None
        return SCREENS_FLOORS.index(parts[1]) if parts[1] in SCREENS_FLOORS else -1
    s, d = floor(src), floor(dst)
    if s is None or d is None:
        return None
    if s < 0:
        return f"{src.split('/')[1]} has no place in SCREENS_FLOORS"
    if d < 0:
        return f"{dst.split('/')[1]} has no place in SCREENS_FLOORS"
    if d > s:
        return f"screens/{SCREENS_FLOORS[s]} comes before screens/{SCREENS_FLOORS[d]} and may not use it"
    return None


# Test support: only test code (files under a tests/ folder) and other test support include it.
TEST_SUPPORT = ["engine/testing"]

# Folders that hold nothing but test code: benchmarks and fuzz targets may use test support.
TEST_CODE = ["bench", "fuzz"]

# Known upward includes: (including path prefix, included path prefix, why it is allowed).
EXCEPTIONS = [
    ("framework/core/tests/", "tools/content_build/",
     "the framework core's delivery and resource tests run on packages made by the real content build, "
     "so that what they read is what the app ships; only test code includes it, never the library"),
    ("app/main/", "devtools/",
     "the executable's entry assembles every layer: it starts the developer overlay under --developer; "
     "the app's library never includes it"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """(layer index, sibling name or None) for a repository path, or None when unknown."""
    for i, layer in enumerate(LAYERS):
        if path == layer or path.startswith(layer + "/"):
            sibling = None
            if layer in SIBLINGS:
                rest = path[len(layer) + 1:].split("/")
                sibling = rest[0] if len(rest) > 1 else None
            return i, sibling
    return None


def is_test_code(path):
    """Test code and test support alike: files under a tests/ folder or in a test-support folder."""
    return "/tests/" in "/" + path or any(path.startswith(s + "/") for s in TEST_SUPPORT + TEST_CODE)


def excepted(src, dst):
    return any(src.startswith(a) and dst.startswith(b) for a, b, _ in EXCEPTIONS)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    files = subprocess.run(["git", "-C", root, "ls-files", "*.cpp", "*.h"], check=True, capture_output=True,
                           text=True).stdout.split()
    errors = []
    used_exceptions = set()
    for src in files:
        src_layer = layer_of(src)
        if src_layer is None:
            errors.append(f"{src}: its folder has no place in the layer table of {os.path.relpath(__file__, root)}")
            continue
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in INCLUDE.finditer(text):
            name = m.group(1)
            line = text.count("\n", 0, m.start()) + 1
            beside = os.path.normpath(os.path.join(os.path.dirname(src), name))
            if os.path.isfile(os.path.join(root, name)):
                dst = os.path.normpath(name)
            elif os.path.isfile(os.path.join(root, beside)):
                dst = beside
            else:
                continue  # a system or generated header
            where = f"{src}:{line}: includes {dst}"
            if excepted(src, dst):
                used_exceptions.add(next(i for i, (a, b, _) in enumerate(EXCEPTIONS)
                                         if src.startswith(a) and dst.startswith(b)))
                continue
            if is_test_code(dst) and not is_test_code(src):
                errors.append(f"{where}: only test code includes test support")
                continue
            dst_layer = layer_of(dst)
            if dst_layer is None:
                errors.append(f"{where}: the included folder has no place in the layer table")
                continue
            if dst_layer[0] > src_layer[0]:
                errors.append(f"{where}: {LAYERS[src_layer[0]]} comes before {LAYERS[dst_layer[0]]} "
                              "and may not use it")
            elif dst_layer[0] == src_layer[0] and src_layer[1] and dst_layer[1] and src_layer[1] != dst_layer[1]:
                errors.append(f"{where}: {SIBLINGS[LAYERS[src_layer[0]]]}")
            elif problem := screens_floor_problem(src, dst):
                errors.append(f"{where}: {problem}")
    for i, (a, b, _) in enumerate(EXCEPTIONS):
        if i not in used_exceptions:
            errors.append(f"exception {a} -> {b} is no longer needed: remove it from the table")
    for e in errors:
        print(e)
    print(f"include directions: {len(files)} files, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
