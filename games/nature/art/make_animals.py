#!/usr/bin/env python3
"""Writes the seven animal templates' assets, "Animals/<Kind>.json" in the game's resources, which
the animal template builder reads (the populations name them "Animals/<Kind>"): the two models,
the behaviour, and one section per component, each key the component's field name:

- "look": size, view scales, self-illumination, the polar and variant pictures, the tint
  gradient, the six body-part scale ranges, the ambient pause and the kind's sound set;
- "movement": walking, running and turning speeds, standing and swimming heights, push-out period;
- "animal": the clips, home keeping, whom it flees, chases and flocks with, loved and disliked
  food, when it sleeps;
- "terrestrial" (ground kinds), "beaver", "flyer" (the bird): the kind's own clips and timings;
- "bones" and "soundFx": the rig's named bones, head and tail limits, the swim strokes' paws.

Clip names and the chew windows come from animal_kinds.py, which the models are built from, so an
asset always names clips its models have. Deterministic. Usage: make_animals.py <generated content folder>"""
import json
import os
import sys

import animal_kinds as kinds
from content_files import write_if_changed

ROOT = os.path.join('Assets', 'Games', 'Feldra', 'Content', '_Resources_')
TEXTURES = 'Textures/Animals/'

# Per kind: size radius, view scale in the overview, walk/run speed ranges (the walks near the pace
# the walk clip's strides cover, the runs a good deal faster than their bounds: the hare outruns
# the wolf and the fox), swimming height factor, the three masks, food, and the run clip's top
# playback speed.
KIND_VALUES = {
    'Hare': dict(radius=0.35, overview=1.6, walk=[0.45, 0.6], run=[2.4, 3.0], swim=0.5, flee=['Fox', 'Wolf', 'Bear'],
                 chase=[], flock=['Hare'], loved=['RedBerry'], disliked=['Fish', 'Mushroom'], run_speed=1.4,
                 tint=[[0, 1.0, 0.95, 0.9], [0.5, 1.0, 1.0, 1.0], [1, 0.94, 0.9, 0.86]]),
    'Fox': dict(radius=0.45, overview=1.5, walk=[0.5, 0.65], run=[2.2, 2.8], swim=0.65, flee=['Wolf', 'Bear'],
                chase=['Hare'], flock=[], loved=['Fish'], disliked=['Acorn'], run_speed=1.4,
                tint=[[0, 1.0, 0.92, 0.86], [0.5, 1.0, 1.0, 1.0], [1, 0.96, 0.86, 0.8]]),
    'Wolf': dict(radius=0.55, overview=1.4, walk=[0.6, 0.8], run=[2.3, 2.9], swim=0.95, flee=['Bear'],
                 chase=['Hare'], flock=['Wolf'], loved=['Fish'], disliked=['BlueBerry'], run_speed=1.4,
                 tint=[[0, 0.95, 0.97, 1.0], [0.5, 1.0, 1.0, 1.0], [1, 0.92, 0.9, 0.92]]),
    'Bear': dict(radius=0.75, overview=1.3, walk=[0.45, 0.6], run=[1.6, 2.0], swim=1.1, flee=[], chase=[], flock=[],
                 loved=['BlueBerry', 'Fish'], disliked=['Acorn'], run_speed=1.4,
                 tint=[[0, 1.0, 0.94, 0.88], [0.5, 1.0, 1.0, 1.0], [1, 0.9, 0.86, 0.84]]),
    'Deer': dict(radius=0.6, overview=1.35, walk=[0.8, 1.0], run=[2.6, 3.2], swim=1.3, flee=['Wolf', 'Bear'],
                 chase=[], flock=['Deer'], loved=['Acorn'], disliked=['Fish'], run_speed=1.4,
                 tint=[[0, 1.0, 0.95, 0.88], [0.5, 1.0, 1.0, 1.0], [1, 0.94, 0.88, 0.84]]),
    'Beaver': dict(radius=0.4, overview=1.6, walk=[0.3, 0.4], run=[1.0, 1.3], swim=0.45, flee=['Wolf', 'Bear', 'Fox'],
                   chase=[], flock=[], loved=['Acorn'], disliked=['Fish', 'Mushroom'], run_speed=1.4,
                   tint=[[0, 1.0, 0.94, 0.9], [0.5, 1.0, 1.0, 1.0], [1, 0.9, 0.86, 0.84]]),
}

# Swimming speeds: the beaver is at home in the water.
SWIM_SPEED = {'Hare': 0.8, 'Fox': 0.9, 'Wolf': 1.0, 'Bear': 0.9, 'Deer': 1.0, 'Beaver': 1.6}

BEHAVIOUR = {'Wolf': 'Wolf', 'Beaver': 'Beaver', 'Bird': 'Flyer'}


def clip(kind, name):
    return '%s_%s' % (kind.lower(), name)


def look(kind, radius, overview, tint, incandescent=0.12):
    return {
        'Radius': radius, 'OverViewScale': overview, 'ZoomViewScale': 1.0,
        'Incandescent': incandescent,
        'PolarIncandescent': incandescent + 0.1, 'PolarTexture': TEXTURES + kind + 'Polar',
        'VariantIncandescent': incandescent, 'VariantTexture': TEXTURES + kind + 'Variant',
        'AnimalTintColor': {'keys': tint},
        'HeadScaleRange': [0.95, 1.1], 'TailScaleRange': [0.85, 1.2], 'OverallScaleRange': [0.9, 1.1],
        'LegsScaleRange': [0.95, 1.05], 'NeckScaleRange': [0.95, 1.05], 'EarScaleRange': [0.9, 1.15],
        'minAmbinenceSoundTime': 3.0, 'maxAmbinenceSoundTime': 6.0,
        'AnimalAudioHub': 'Audio/Animals/' + kind,
    }


def animal(kind, flee, chase, flock, loved, disliked):
    return {
        'runAnimation': clip(kind, 'fly' if kind == 'Bird' else 'run'),
        'walkAnimation': clip(kind, 'fly' if kind == 'Bird' else 'walk'),
        'idleAnimation': clip(kind, 'idle'), 'lookAroundAnimation': clip(kind, 'lookAround'),
        'sleepAnimation': clip(kind, 'sleep'), 'goToSleepAnimation': clip(kind, 'goToSleep'),
        'wakeUpAnimation': clip(kind, 'wakeUp'),
        'MaxTimeOutHome': 20.0, 'MaxOutHomeDistance': 1.5, 'OutsideHomeProbability': 0.7,
        'FleeFromAnimalCategories': flee, 'ChaseAnimalCategories': chase, 'FlockAnimalCategories': flock,
        'LovedFood': loved, 'DislikedFood': disliked, 'SleepTimes': ['Night'], 'sleepCheckPeriod': 0.5,
    }


def bones(bird):
    b = {'HeadBone': 'Head', 'TopHeadBone': 'TopHead', 'TailBone': 'Tail', 'MouthBone': 'Mouth', 'NoseBone': 'Nose',
         'ThinkBubbleBone': 'ThinkBubble', 'MaxVerticalHeadRotation': 45.0, 'MaxHorizontalHeadRotation': 15.0,
         'NeckForwardAngleCorrector': 0.0}
    if bird:
        b.update({'Paws': [], 'extremities': ['LegL', 'LegR'], 'HeadBoneClamping': [0.0, 0.0],
                  'TailBoneClamping': [0.0, 0.0]})
    else:
        # The rig's z is its pitch (nose up positive): on a slope the head and tail turn back
        # toward level by a third and a quarter of the slope.
        b.update({'Paws': list(kinds.PAWS), 'extremities': list(kinds.LEGS),
                  'HeadBoneClamping': [13.0, -13.0], 'TailBoneClamping': [10.0, -10.0]})
    return b


def ground(kind):
    v = KIND_VALUES[kind]
    asset = {
        'AnimalCategory': kind,
        'model': 'Models/' + kind.lower(), 'lodModel': 'Models/%s_lod' % kind.lower(),
        'behaviour': BEHAVIOUR.get(kind, 'Terrestrial'),
        'look': look(kind, v['radius'], v['overview'], v['tint']),
        'movement': {
            'WalkSpeedRange': v['walk'], 'RunSpeedRange': v['run'],
            'RotationWalkSpeedRange': [90.0, 130.0], 'RotationRunSpeedRange': [200.0, 260.0],
            'StandingAltitude': 0.0, 'solveCollisionsPeriod': 0.2, 'NeighbourRadius': 5.0,
            'SwimSpeed': SWIM_SPEED[kind],
            # Below the water level by the collision radius times this: the back at the surface.
            'SwimingAltitude': v['swim'],
        },
        'animal': animal(kind, v['flee'], v['chase'], v['flock'], v['loved'], v['disliked']),
        'terrestrial': {
            'IdleSwimingAnimation': clip(kind, 'idleSwim'), 'SwimAnimation': clip(kind, 'swim'),
            'EatHappyAnimation': clip(kind, 'eatHappy'), 'EatHappyChewRange': list(kinds.CHEW['eatHappy']),
            'EatVeryHappyAnimation': clip(kind, 'eatVeryHappy'),
            'EatVeryHappyChewRange': list(kinds.CHEW['eatVeryHappy']),
            'EatSadAnimation': clip(kind, 'eatSad'), 'EatSadReactionTime': kinds.EAT_SAD_REACTION,
            'RunAnimationSpeed': v['run_speed'],
            'PlayPeriodRange': [4.0, 8.0], 'PlayDurationRange': [3.0, 6.0], 'PlayProbability': 0.8,
            'ChaseDurationRange': [4.0, 7.0], 'ChasePeriodRange': [6.0, 12.0],
            'EatPeriodRange': [8.0, 16.0], 'checkForFoodPeriod': 0.2,
            'MovementDurationRange': [8.0, 14.0], 'MovementPeriodRange': [3.0, 6.0],
        },
        'bones': bones(False),
        'soundFx': {'SwimPawOrder': list(kinds.SWIM_PAWS)},
    }
    if kind == 'Beaver':
        asset['beaver'] = {'TimeBellowWaterInterval': [2.0, 4.0], 'TimeOverWaterInterval': [3.0, 6.0],
                           'DiveAnimation': clip(kind, 'dive'), 'DiveAnimationSpeed': 0.5, 'SwimUpAnimationSpeed': 0.8}
    return asset


def bird():
    return {
        'AnimalCategory': 'Bird',
        'model': 'Models/bird', 'lodModel': 'Models/bird_lod', 'behaviour': 'Flyer',
        'look': look('Bird', 0.15, 2.0, [[0, 1.0, 0.92, 0.86], [0.5, 1.0, 1.0, 1.0], [1, 0.9, 0.95, 1.0]], 0.15),
        'movement': {
            'WalkSpeedRange': [2.2, 2.8], 'RunSpeedRange': [3.6, 4.6],
            'RotationWalkSpeedRange': [120.0, 160.0], 'RotationRunSpeedRange': [160.0, 220.0],
            'StandingAltitude': 0.0, 'solveCollisionsPeriod': 0.3, 'NeighbourRadius': 5.0,
        },
        'animal': animal('Bird', [], [], [], ['RedBerry'], ['Fish']),
        'flyer': {
            'PeckAnimations': [clip('Bird', name) for name in ('peck1', 'peck2', 'peck3')],
            'GlideAnimation': clip('Bird', 'glide'), 'FlyingHeightInterval': [3.5, 5.5],
            'PeckInterval': [1.0, 3.0], 'GlideInterval': [3.0, 6.0], 'FlyToTreeProbability': 0.7,
        },
        'bones': bones(True),
        'soundFx': {'SwimPawOrder': []},
    }


def assets():
    """kind -> the template asset."""
    made = {kind: ground(kind) for kind in kinds.KINDS}
    made['Bird'] = bird()
    return made


def main(out_root):
    folder = os.path.join(out_root, ROOT, 'Animals')
    os.makedirs(folder, exist_ok=True)
    for kind, asset in assets().items():
        write_if_changed(os.path.join(folder, kind + '.json'), json.dumps(asset, indent=1, sort_keys=True) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_animals.py <generated content folder>')
    main(sys.argv[1])
