#!/usr/bin/env python3
"""Writes Manifests/Content.json into the game's resources: every asset the art makes, by kind, as
the game names it (keys below the game's _Resources_ folder), for the content test and for the
code that wants to know what exists:

  {"models": {<name>: {"key": "Models/<name>.mesh", "joints": [...], "clips": {<clip>: {"seconds",
   "loop"}}}},                       (joints and clips only for the rigged models)
   "stations": {"main": [<station type>], "sub": [<station type>]}, "stationModels": {<type>: <model>},
   "textures": [...], "pictures": [...], "sounds": [...], "music": [...], "data": [...]}
(pictures: the SVGs built into vertex-coloured meshes, as the stickers')

It reads the tables of the other make_*.py scripts and maroki_props.py (plain Python) rather than
the folder, so that a sound or model that fails to appear is caught by the test, not hidden.
make_manifest.py <generated content folder>"""
import sys

import maroki_hose
import maroki_machine
import maroki_props
import make_sounds
import make_stickers
import make_textures
from maroki_art import resource, write_json

DATA = ['AnimationCurveHub.asset', 'TransitionsHub.asset', 'StationLimitsHub.asset', 'SceneConfiguration.asset',
        'DeviceLockFilterManager', 'AudioHubRestaurant.asset', 'AudioHubFood.asset', 'AudioHubStartScene.asset',
        'Audio/Mixers/Music.mixer', 'Audio/Mixers/Restaurant.mixer', 'Filters/LowDetail.asset',
        'Filters/RecentAdreno.asset', 'SceneStartEditorConfiguration.asset']
DATA += [f'Data/{c}{kind}.json' for c in ('Character_A', 'Character_B', 'Character_C') for kind in ('Controller', 'Taste')]
DATA += [f'Data/{c}AudioPack.json' for c in ('Character_A', 'Character_B', 'Character_C')]
DATA += ['Data/FoodBlueprints.json']
DATA += ['Data/FridgeRows.json']
DATA += ['Data/TrayPlates.json']
DATA += ['Data/ExtrusionShapes.json']


def manifest():
    models = {}
    for name in maroki_props.ALL_MODELS + maroki_machine.MACHINE_MODELS + maroki_hose.HOSE_MODELS:
        entry = {'key': f'Models/{name}.mesh'}
        rig = maroki_props.RIGGED.get(name)
        if rig:
            entry['joints'] = rig['joints']
            entry['clips'] = {c: {'seconds': s, 'loop': loop} for c, (s, loop) in rig['clips'].items()}
        models[name] = entry
    music = []
    for k in range(1, len(make_sounds.STATIONS) + 1):
        music += [f'Audio/Music/RadioStation{k}.tune', f'Audio/Music/RadioStation{k}Markers.asset']
    return {'models': models,
            'stations': {'main': maroki_props.MAIN_STATIONS, 'sub': maroki_props.SUB_STATIONS},
            'stationModels': {s: 'Station' + s for s in maroki_props.MAIN_STATIONS + maroki_props.SUB_STATIONS},
            'textures': make_textures.TEXTURES, 'pictures': make_stickers.PICTURES, 'sounds': make_sounds.sound_keys(), 'music': music, 'data': DATA}


def main(out):
    write_json(resource(out, 'Manifests', 'Content.json'), manifest())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_manifest.py <generated content folder>')
    main(sys.argv[1])
