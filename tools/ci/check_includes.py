#!/usr/bin/env python3
"""Include direction: a folder uses only folders before it, a game never includes another game,
inside a game a floor uses only the floors below it, and only test code includes test support.

Every tracked .cpp and .h is read; each `#include "..."` that names a file of the tree (from the
repository root, or beside the including file) is checked against the table below. A file in a
folder the table does not know is an error too, so that a new folder gets its place here.

Usage: check_includes.py [repository root]   (exit 1 on any violation, each printed)
"""
import os
import re
import subprocess
import sys

# Bottom first. A file may include files of its own layer and of the layers before it. This is the
# one list of layers: the top-level CMakeLists.txt reads its folders in this order (one quoted
# folder each; its comments hold no double quotes), so the libraries' front doors run in it too.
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
    # What several games specify alike, as one core with per-game policies: below every game, in
    # rooms by concern, bottom room first (a room uses only the rooms before it; a game any room).
    "games/kit/behaviour",  # component bases, pools, configuration hubs, masks, small vectors
    "games/kit/scene",  # scene pieces built in code, scoped assets, draw queues, layers, the log hook
    "games/kit/screen",  # fitting to the screen's shape and the device: anchors, safe area, filters
    "games/kit/touch",  # the touch dispatcher, touch buttons, the games' touch sources, the policy
    "games/kit/sound",  # sound sets and the player, clips by name, the library's types by name
    "games/kit/sprite_ui",  # the sprite-atlas interface toolkit and its tween components
    "games/kit/tween",  # the tween engine (over the toolkit's widgets), easing and curves
    "games/kit/physics2d",  # the 2-D physics components, the native library's door, the slicers
    "games",  # each games/<game> is a layer of its own at this level; see SIBLINGS
    "accounts",
    "parents_area",
    "devtools",
    # The executable: it assembles every layer above, calling their front doors in this order.
    "app/main",
    # Benchmarks measure and fuzz targets feed whatever they name.
    "bench",
    "fuzz",
]

# Folders whose sub-folders sit side by side and must not include one another.
SIBLINGS = {"games": "a game never includes another game"}
# Folders of games/ that are layers of their own below every game, not games. Like a game's base
# and kit floors, they use only engine/ and framework/ (and themselves: games/kit/ its rooms before
# the including file's, which are listed in LAYERS; no file stands in games/kit/ outside a room).
SHARED_GAME_LAYERS = ["kit"]
SHARED_GAME_USES = ["engine", "framework"]

# Inside a game (games/<game>/), floors bottom first, as between layers: a file may include files of
# its own floor and of the floors before it. "features" stands for the game's feature folders,
# listed bottom first in GAME_FEATURES; "front door" for Game.h and Game.cpp beside them. A
# floor's tests/ folder belongs to the floor. Any other sub-folder of a game is an error.
GAME_FLOORS = ["base", "kit", "features", "scenes", "front door"]
GAME_FEATURES = {"ghost_house": ["house", "ghost", "victims"], "inventions": ["voxels", "items", "characters", "controls", "interface"], "nature": ["world", "camera", "ecosystem", "behaviour", "tools", "gui"], "character_maker": ["character", "editor", "show", "flow"], "plant_lab": ["catalogue", "savedata", "game", "character", "plants", "chart_and_toys", "stations"], "elements_lab": ["physics", "creature", "audio_and_effects", "progress", "lab", "tools", "table"], "animal_doctor": ["systems", "tools", "waiting_room", "treatments"], "cooking": ["physics", "food", "tools", "character", "tray", "kitchen", "stations"], "sushi": ["paths", "food", "stations", "tools", "interface", "counter", "customers", "photo", "developer"]}
GAME_FRONT_DOOR = ["Game.h", "Game.cpp"]
# The only files of a game that include hosting/ (the shell): its front door and its bridge back
# (test code, which hosts the game in the app, may too).
GAME_HOSTING = GAME_FRONT_DOOR + ["scenes/ShellBridge.h", "scenes/ShellBridge.cpp"]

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

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """(layer index, sibling name or None) for a repository path, or None when unknown. A folder
    listed inside another's (app/main in app) is a layer of its own. A file of a shared games/
    folder outside the rooms listed for it is unknown too."""
    found = [(len(layer), i) for i, layer in enumerate(LAYERS) if path == layer or path.startswith(layer + "/")]
    if not found:
        return None
    _, i = max(found)
    layer = LAYERS[i]
    if layer == "games" and len(path.split("/")) > 2 and path.split("/")[1] in SHARED_GAME_LAYERS:
        return None
    sibling = None
    if layer in SIBLINGS:
        rest = path[len(layer) + 1:].split("/")
        sibling = rest[0] if len(rest) > 1 else None
    return i, sibling


def is_test_code(path):
    """Test code and test support alike: files under a tests/ folder or in a test-support folder."""
    return "/tests/" in "/" + path or any(path.startswith(s + "/") for s in TEST_SUPPORT + TEST_CODE)


def game_floor(path):
    """(game, floor index, floor name) of a file inside games/<game>/, or (game, None, why) when the
    game or its sub-folder has no floor; None outside the games."""
    parts = path.split("/")
    if parts[0] != "games" or len(parts) < 3 or parts[1] in SHARED_GAME_LAYERS:
        return None
    game, rest = parts[1], parts[2:]
    if game not in GAME_FEATURES:
        return game, None, f"the game {game} has no feature list in GAME_FEATURES"
    if len(rest) == 1:
        if rest[0] in GAME_FRONT_DOOR:
            return game, len(GAME_FEATURES[game]) + 3, "front door"
        return game, None, f"only {' and '.join(GAME_FRONT_DOOR)} stand beside the floors of games/{game}"
    names = GAME_FLOORS[:2] + GAME_FEATURES[game] + GAME_FLOORS[3:4]
    if rest[0] in names:
        return game, names.index(rest[0]), rest[0]
    return game, None, f"games/{game}/{rest[0]} is no floor of the game (floors: {', '.join(names)})"


def shared_game_layer_problem(src, dst):
    """Why a file of a shared games/ folder may not include dst, or None."""
    parts = src.split("/")
    if parts[0] != "games" or len(parts) < 3 or parts[1] not in SHARED_GAME_LAYERS:
        return None
    own = f"games/{parts[1]}/"
    if dst.startswith(own) or any(dst.startswith(u + "/") for u in SHARED_GAME_USES):
        return None
    return f"{own[:-1]} uses only {', '.join(u + '/' for u in SHARED_GAME_USES)} and itself"


def game_floor_problems(src, includes):
    """The floor-plan problems of one file inside a game: its own floor unknown, an include of a
    floor above its own, an include of hosting/ by a file that is not the front door or the
    shell bridge. `includes` holds (line, included path) pairs."""
    own = game_floor(src)
    if own is None:
        return []
    game, floor, name = own
    if floor is None:
        return [f"{src}: {name}"]
    rel = src[len(f"games/{game}/"):]
    problems = []
    for line, dst in includes:
        where = f"{src}:{line}: includes {dst}"
        if dst.startswith("hosting/") and rel not in GAME_HOSTING and not is_test_code(src):
            problems.append(f"{where}: only {', '.join(GAME_HOSTING)} of a game include hosting/")
        theirs = game_floor(dst)
        if theirs is None or theirs[0] != game or theirs[1] is None:
            continue  # outside the game (the layers judge it), or reported with the file itself
        if theirs[1] > floor:
            problems.append(f"{where}: the floor {name} of games/{game} comes before {theirs[2]} and may not use it")
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    files = subprocess.run(["git", "-C", root, "ls-files", "*.cpp", "*.h"], check=True, capture_output=True,
                           text=True).stdout.split()
    errors = []
    for src in files:
        src_layer = layer_of(src)
        if src_layer is None:
            errors.append(f"{src}: its folder has no place in the layer table of {os.path.relpath(__file__, root)}")
            continue
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as f:
            text = f.read()
        resolved = []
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
            resolved.append((line, dst))
            where = f"{src}:{line}: includes {dst}"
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
            elif problem := shared_game_layer_problem(src, dst):
                errors.append(f"{where}: {problem}")
            elif problem := screens_floor_problem(src, dst):
                errors.append(f"{where}: {problem}")
        errors.extend(game_floor_problems(src, resolved))
    for e in errors:
        print(e)
    print(f"include directions: {len(files)} files, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
