#!/usr/bin/env python3
"""Adds the moss plant to the plant lab's hub: the MossHypnum blueprint (a legless moss that creeps
like an inchworm, type 15) is appended to PlantHub.asset, which make_hubs.py writes before this
script runs, and its template Plants/MossHypnum_prefab.prefab names its model Models/MossHypnum.mesh
(art/models/MossHypnum.py) and its parts: the moss's creeping and its eyes instead of legs and plant eyes. The moss speaks with the lily's call until it has its own.
make_moss.py <generated content folder>"""
import json
import sys

from data_files import asset_path, resource, write_json

PLANT_SHADER = 'Pipkin/Content/Gruvio/Custom/ColorSwap'

MOSS = {
    'name': 'MossHypnum_blueprint', 'plantName': 'plant_moss_hypnum', 'group': 'Moss', 'type': 'MossHypnum',
    'personalityType': 'Neutral', 'colorSetIndex': 0, 'seedlingType': 'SeedlingMoss', 'seedType': 'C',
    'weight': 1, 'density': 0.6, 'eyePlayback': 'Synced', 'likesLight': False,
    'likedNutrients': ['Manure'], 'dislikedNutriens': ['Chemical'], 'likesWater': True,
    'uniqueCall': {'kind': 'effect', 'clips': ['Audio/Calls/FlowerLily.ogg'], 'baseVolume': 0.7,
                   'randomPitch': True, 'pitchRange': [0.75, 0.85]},
    'voicePitch': 0.8,
    'breedAttributes': {'size': 0.3, 'crookedness': 0.0, 'bodySize': 0.5, 'headSize': 0.2, 'mouthSize': 0.2,
                        'eyeSize': 0.5, 'branchiness': 0.0, 'blobbiness': 0.0, 'animationSpeed': 0.3,
                        'walkingSpeed': 0.2, 'plantIdCurves': 'None', 'curveCombineValue': 0.5,
                        'plantIdVoiceHub': 'None', 'combinedPitchValue': 0.5},
}


def main(out):
    path = resource(out, 'PlantHub.asset.json')
    with open(path) as f:
        hub = json.load(f)
    blueprints = [b for b in hub.get('_blueprints', []) if b.get('type') != MOSS['type']]
    hub['_blueprints'] = blueprints + [MOSS]
    write_json(path, hub)
    write_json(resource(out, 'Plants', 'MossHypnum_prefab.prefab.json'),
               {'$template': 'Gruvio.PlantTemplate', 'name': 'MossHypnum',
                'model': asset_path('Models', 'MossHypnum.mesh'), 'scale': 1.0, 'shader': PLANT_SHADER,
                'parts': ['CharacterAnimator', 'CharacterBody', 'CharacterMoss', 'CharacterLookAt', 'MossEyes']})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_moss.py <generated content folder>')
    main(sys.argv[1])
