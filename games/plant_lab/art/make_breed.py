#!/usr/bin/env python3
"""Writes the plant lab's breeding content into the game's resources (breed_content.py holds it):
DefaultCharacterAnimationCurves.asset (every plant character's curve set, which the lab's curve
manager holds), Data/Breed/Plants_shared.asset (the joint changes the plants share),
Data/Breed/<plant>_limiter.asset (each plant's limits and excluded eyes and mouths) and
ChartPoseHub.asset (the still poses of the chart: each plant's main pose taken from its own
"Hello" clip at a moment, its eye and mouth clips).
make_breed.py <generated content folder>"""
import sys

import breed_content as bc
from data_files import resource, write_json

# The chart poses: the main pose is the plant's "Hello" clip held at a moment; the eye and mouth
# clips scale the accessory they pose (named after the plant, the accessory and the mood; "_squint"
# marks a squinting eye).
POSES = {
    'FlowerLily': {'at': 0.55, 'eye': 'eye01', 'mood': 'happy', 'mouth': 'mouth01'},
    'AlgaeWaterMelonSnow': {'at': 0.7, 'eye': 'algaeeye01', 'mood': 'happy', 'mouth': 'mouth02', 'mouthMood': 'roar'},
    # The special snow lily stands in the lily's model (and clips) with the alga's mouth.
    'SpecialLilyRafflesia': {'at': 0.6, 'eye': 'eye01', 'mood': 'happy', 'mouth': 'mouth02', 'mouthMood': 'roar',
                             'model': 'FlowerLily'},
}


def scale_clip(name, x, y):
    return {'name': name, 'length': 0, 'curves': [
        {'path': '', 'property': 'localScale.x', 'keys': [[0, x]]},
        {'path': '', 'property': 'localScale.y', 'keys': [[0, y]]},
    ]}


def pose_entry(plant, p):
    eyes = [scale_clip(f'{plant}_{p["eye"]}_{p["mood"]}', 1.0, 1.0),
            scale_clip(f'{plant}_{p["eye"]}_{p["mood"]}_wide', 1.06, 1.1),
            scale_clip(f'{plant}_{p["eye"]}_{p["mood"]}_squint', 1.05, 0.45)]
    mouth = scale_clip(f'{plant}_{p["mouth"]}_{p.get("mouthMood", p["mood"])}', 1.15, 0.9)
    main = {'name': f'{plant}_main', 'fromModel': f'Models/{p.get("model", plant)}.mesh', 'clip': 'Hello',
            'time': p['at']}
    return {'name': f'{plant}_pose', 'plantType': plant,
            'pose': {'mainPose': main, 'eyePoses': eyes, 'mouthPose': mouth, 'lookDir': [0, 0, 1]}}


def main(out):
    write_json(resource(out, 'DefaultCharacterAnimationCurves.asset.json'),
               dict(bc.DEFAULT_CURVES, **{'$type': 'Gruvio.CharacterAnimationCurvesBlueprint',
                                          'name': 'DefaultCharacterAnimationCurves'}))
    write_json(resource(out, *bc.SHARED_CONSTRAINTS.split('/')) + '.json',
               {'$type': 'Gruvio.BreedConstraintsBlueprint', 'name': 'Plants_shared',
                'breedConstraints': bc.SHARED})
    for plant, limiter in bc.LIMITERS.items():
        write_json(resource(out, *bc.limiter_path(plant).split('/')) + '.json',
                   dict(limiter, **{'$type': 'Gruvio.BreedConstraintsLimiterBlueprint', 'name': f'{plant}_limiter'}))
    write_json(resource(out, 'ChartPoseHub.asset.json'),
               {'$type': 'Gruvio.ChartPoseHub', '_blueprints': [pose_entry(p, v) for p, v in POSES.items()]})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_breed.py <generated content folder>')
    main(sys.argv[1])
