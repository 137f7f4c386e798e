#!/usr/bin/env python3
"""Writes the kitchen's content manifest, Manifests/Content.json, after every make_*.py has run:
every key the generators made (their shares in Manifests/Parts/), the 3-D models the Blender scripts
in models/ make with the clips and bones the game finds by name, and the names the game's parts
play and look up (the two sound banks' fields, the plates' clips, the board's corners). The
content test (tests/test_content.py) checks every entry against the built content.
manifest.py <generated content folder>"""
import json
import os
import sys

from brasko_art import model_key, resource, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
PLATE_CLIPS = ['InitTouch', 'ExitTouch', 'ConfirmTouch', 'Idle']
PLATE_BONES = ['Root', 'Plate', 'Body', 'Head']

# Models with a skeleton: the clips and bones the game looks up by name.
RIGS = {
    'CharacterPlateGirl': (PLATE_CLIPS, PLATE_BONES),
    'CharacterPlateBoy': (PLATE_CLIPS, PLATE_BONES),
    'CharacterPlateMonster': (PLATE_CLIPS, PLATE_BONES),
    'CuttingBoard': (['Rest'], ['Board', 'Min', 'Max', 'FoodSpawner']),
    'SliceSplash': (['Splash'], ['SliceRoot', 'Middle'] + [f'Drop{i}' for i in range(1, 9)]),
    'Loader': (['Appear', 'Loading', 'Disappear'], ['Loader', 'Mill', 'Top']),
    'FryingPan': (['Rest'], ['Pan', 'Center', 'container']),
    'BoilerPot': (['Rest'], ['Pot', 'Center', 'container']),
}


def main(out):
    parts_dir = resource(out, 'Manifests', 'Parts')
    parts = {}
    for name in sorted(os.listdir(parts_dir)):
        if name.endswith('.json') and name != 'sound_recipes.json':
            with open(os.path.join(parts_dir, name)) as f:
                parts[name[:-5]] = json.load(f)
    models = {}
    for script in sorted(os.listdir(os.path.join(HERE, 'models'))):
        if script.endswith('.py'):
            name = script[:-3]
            clips, bones = RIGS.get(name, ([], []))
            models[name] = {'key': model_key(name), 'clips': clips, 'bones': bones}
    write_json(resource(out, 'Manifests', 'Content.json'), {'parts': parts, 'models': models})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: manifest.py <generated content folder>')
    main(sys.argv[1])
