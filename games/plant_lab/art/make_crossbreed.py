#!/usr/bin/env python3
"""The cross-breed station's bottle fit (Data/BottleRules.json): for each plant kind, the joints
pulled in toward a bottle's neck the higher they stand (a regular expression of joint names), which
bottle the rule is for (Left holds the current plant, Right the partner, Both either) and how far
they move, shrink and turn at full strength.
make_crossbreed.py <generated content folder>"""
import sys

from data_files import resource, write_json

FLOWER_IN = {'joints': 'flower_jnt_anim', 'bottle': 'Both', 'toPivotOffset': 0.4, 'maxDistanceLerp': 1.5,
             'useTransformSign': True, 'translation': [0.0, -0.12, 0.0], 'scale': [-0.18, -0.18, -0.18],
             'rotation': [0.0, 0.0, 10.0]}
HEAD_IN = {'joints': 'head_jnt_anim', 'bottle': 'Both', 'toPivotOffset': 0.2, 'maxDistanceLerp': 1.8,
           'useTransformSign': False, 'translation': [0.0, -0.08, 0.0], 'scale': [-0.1, -0.05, -0.1],
           'rotation': [0.0, 0.0, 0.0]}
# In the partner's bottle the lily's legs tuck up a little (the current plant's bottle keeps them).
LEGS_TUCKED = {'joints': 'leg_._jnt_phys', 'bottle': 'Right', 'toPivotOffset': 3.2, 'maxDistanceLerp': 4.0,
               'useTransformSign': False, 'translation': [0.0, 0.03, 0.0], 'scale': [0.0, 0.0, 0.0],
               'rotation': [0.0, 0.0, 0.0]}

RULES = {
    'FlowerLily': [FLOWER_IN, HEAD_IN, LEGS_TUCKED],
    'AlgaeWaterMelonSnow': [HEAD_IN, dict(FLOWER_IN, bottle='Right', rotation=[0.0, 0.0, 6.0])],
    # The special snow lily has the lily's joints.
    'SpecialLilyRafflesia': [FLOWER_IN, HEAD_IN, LEGS_TUCKED],
}


def main(out):
    write_json(resource(out, 'Data', 'BottleRules.json'), {'plants': RULES})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_crossbreed.py <generated content folder>')
    main(sys.argv[1])
