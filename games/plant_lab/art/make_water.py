#!/usr/bin/env python3
"""Writes the water-tank station's clips into the game's resources (Animations/<name>.asset, engine
clips of transform curves; the station's models are Blender scripts in models/, WaterTank*.py):

- the drain's plug: evacOpens (0.4 s, it swings up on its hinge and settles open) and evacCloses
  (0.4 s, it drops back shut with a little bounce);
- the hose's nozzle: activate (0.3 s, the grip squeezes as the water starts), activeLoop (0.4 s, a
  loop: it throbs softly while it sprays) and deactivate (0.3 s, it eases back).

make_water.py <generated content folder>"""
import sys

from data_files import resource, write_json


def curve(prop, keys, path_=''):
    return {'path': path_, 'property': prop, 'interpolation': 'smooth', 'keys': keys}


def clip(length, curves, wrap='Once'):
    return {'$type': 'engine.AnimationClip', 'length': length, 'wrapMode': wrap, 'curves': curves}


def lid(length, turn):
    return clip(length, [curve('localEulerAngles.x', turn), curve('localEulerAngles.y', [[0, 0], [length, 0]]),
                         curve('localEulerAngles.z', [[0, 0], [length, 0]])])


def squeeze(length, across, along, wrap='Once'):
    return clip(length, [curve('localScale.x', across), curve('localScale.y', along), curve('localScale.z', across)],
                wrap)


def water_clips():
    return {
        'evacOpens': lid(0.4, [[0, 0], [0.25, -80], [0.4, -72]]),
        'evacCloses': lid(0.4, [[0, -72], [0.25, 0], [0.32, -6], [0.4, 0]]),
        'activate': squeeze(0.3, [[0, 1.0], [0.15, 1.12], [0.3, 1.05]], [[0, 1.0], [0.15, 0.92], [0.3, 0.97]]),
        'activeLoop': squeeze(0.4, [[0, 1.05], [0.2, 1.09], [0.4, 1.05]], [[0, 0.97], [0.2, 0.94], [0.4, 0.97]],
                              'Loop'),
        'deactivate': squeeze(0.3, [[0, 1.05], [0.3, 1.0]], [[0, 0.97], [0.3, 1.0]]),
    }


def main(out):
    for name, value in water_clips().items():
        write_json(resource(out, 'Animations', name + '.asset.json'), value)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_water.py <generated content folder>')
    main(sys.argv[1])
