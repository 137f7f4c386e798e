#!/usr/bin/env python3
"""Writes the cloning station's clips into the game's resources (Animations/<name>.asset, engine clips
of transform curves; the station's models are Blender scripts in models/, Cloning*.py):

- the seedlings' legs under each patch, every clip keying the same scale and turn so a cross-fade
  between any two is smooth: seedlings_legs_appear (the little roots push up out of the soil),
  seedlings_legs_grow (they stretch a size taller), seedlings_legs_tickle (they wriggle under the
  water), seedlings_legs_idle (they sway softly, a loop) and seedlings_legs_disappear (they pull
  back into the soil as the seedling jumps out);
- the gate: station_cloningmachine_gate_open (1.2 s, it swings open about its hinge and bounces a
  little at the end).

make_cloning.py <generated content folder>"""
import sys

from data_files import resource, write_json


def curve(prop, keys, path_=''):
    return {'path': path_, 'property': prop, 'interpolation': 'smooth', 'keys': keys}


def clip(length, curves, wrap='Once'):
    return {'$type': 'engine.AnimationClip', 'length': length, 'wrapMode': wrap, 'curves': curves}


def legs(length, across, up, turn, wrap='Once'):
    return clip(length, [curve('localScale.x', across), curve('localScale.y', up), curve('localScale.z', across),
                         curve('localEulerAngles.z', turn)], wrap)


def legs_clips():
    return {
        'seedlings_legs_appear': legs(0.5, [[0, 0.2], [0.5, 1.0]], [[0, 0.0], [0.3, 1.2], [0.5, 1.0]],
                                      [[0, 0], [0.5, 0]]),
        'seedlings_legs_grow': legs(0.5, [[0, 1.0], [0.25, 1.1], [0.5, 1.1]], [[0, 1.0], [0.25, 1.45], [0.5, 1.3]],
                                    [[0, 0], [0.5, 0]]),
        'seedlings_legs_tickle': legs(0.4, [[0, 1.1], [0.2, 1.0], [0.4, 1.1]], [[0, 1.3], [0.2, 1.4], [0.4, 1.3]],
                                      [[0, -10], [0.1, 10], [0.2, -10], [0.3, 10], [0.4, -10]], 'Loop'),
        'seedlings_legs_idle': legs(2.0, [[0, 1.1], [2, 1.1]], [[0, 1.3], [1, 1.34], [2, 1.3]],
                                    [[0, 0], [0.5, 4], [1.5, -4], [2, 0]], 'Loop'),
        'seedlings_legs_disappear': legs(0.4, [[0, 1.1], [0.4, 0.2]], [[0, 1.3], [0.15, 1.5], [0.4, 0.0]],
                                         [[0, 0], [0.4, 0]]),
    }


def gate_clips():
    return {'station_cloningmachine_gate_open': clip(1.2, [
        curve('localEulerAngles.y', [[0, 0], [0.8, 100], [1.0, 92], [1.2, 95]]),
        curve('localEulerAngles.x', [[0, 0], [1.2, 0]]), curve('localEulerAngles.z', [[0, 0], [1.2, 0]])])}


def main(out):
    for clips in (legs_clips(), gate_clips()):
        for name, value in clips.items():
            write_json(resource(out, 'Animations', name + '.asset.json'), value)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_cloning.py <generated content folder>')
    main(sys.argv[1])
