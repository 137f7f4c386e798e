#!/usr/bin/env python3
"""Writes the title scene's clips into the game's resources (Animations/<name>.asset, engine clips of
transform curves; the models are Blender scripts in models/, Title*.py):

- the title camera: TitleCameraIntro (1.5 s, in from high and far to before the logo, far enough back
  for the logo and its flowers to fit an upright screen) and
  TitleCameraLoop (a slow 8 s drift there); the camera turns to the logo by itself;
- the logo: LogoIntro (0.8 s, it pops up from nothing with a little turn) and LogoBump (0.5 s, a
  happy swell);
- the logo's interactive objects, four clips each, every clip keying the same scale and turn so a
  cross-fade between any two is smooth: the sprout (SproutIdle sways, SproutTouchDown bends it
  squashed, SproutTouchUp springs it back up, SproutTouchOut lets it settle) and the two potted
  flowers (FlowerIdle bobs, FlowerTouchDown squashes, FlowerTouchUp stretches and wiggles, FlowerTouchOut
  settles).

make_title.py <generated content folder>"""
import sys

from data_files import resource, write_json

CAMERA_FROM = (0.0, 2.4, -15.0)
CAMERA_AT = (0.0, 0.5, -11.0)


def curve(prop, keys, path_=''):
    return {'path': path_, 'property': prop, 'interpolation': 'smooth', 'keys': keys}


def clip(length, curves, wrap='Once'):
    return {'$type': 'engine.AnimationClip', 'length': length, 'wrapMode': wrap, 'curves': curves}


def squash_turn(length, x, y, turn):
    """Scale x (and z) and y and the turn about the view axis, each a list of (time, value)."""
    return [curve('localScale.x', x), curve('localScale.y', y), curve('localScale.z', x),
            curve('localEulerAngles.z', turn)]


def camera_clips():
    fx, fy, fz = CAMERA_FROM
    x, y, z = CAMERA_AT
    intro = [curve('localPosition.x', [[0, fx], [1.5, x]]), curve('localPosition.y', [[0, fy], [1.5, y]]),
             curve('localPosition.z', [[0, fz], [1.5, z]])]
    loop = [curve('localPosition.x', [[0, x], [2, x + 0.15], [4, x], [6, x - 0.15], [8, x]]),
            curve('localPosition.y', [[0, y], [2.6, y + 0.08], [5.3, y - 0.05], [8, y]]),
            curve('localPosition.z', [[0, z], [4, z + 0.2], [8, z]])]
    return {'TitleCameraIntro': clip(1.5, intro), 'TitleCameraLoop': clip(8.0, loop, 'Loop')}


def logo_clips():
    pop = [[0, 0.0], [0.45, 1.12], [0.65, 0.96], [0.8, 1.0]]
    bump = [[0, 1.0], [0.18, 1.12], [0.36, 0.97], [0.5, 1.0]]
    intro = [curve(f'localScale.{a}', pop) for a in 'xyz'] + [curve('localEulerAngles.z', [[0, -8], [0.6, 2],
                                                                                         [0.8, 0]])]
    return {'LogoIntro': clip(0.8, intro),
            'LogoBump': clip(0.5, [curve(f'localScale.{a}', bump) for a in 'xyz'] +
                             [curve('localEulerAngles.z', [[0, 0], [0.5, 0]])])}


def object_clips():
    one = [[0, 1.0], [0.3, 1.0]]
    return {
        'SproutIdle': clip(2.4, squash_turn(2.4, [[0, 1], [2.4, 1]], [[0, 1], [1.2, 1.04], [2.4, 1]],
                                            [[0, 0], [0.6, 6], [1.8, -6], [2.4, 0]]), 'Loop'),
        'SproutTouchDown': clip(0.25, squash_turn(0.25, [[0, 1], [0.25, 1.18]], [[0, 1], [0.25, 0.78]],
                                                  [[0, 0], [0.25, -14]])),
        'SproutTouchUp': clip(0.6, squash_turn(0.6, [[0, 1.18], [0.2, 0.88], [0.4, 1.05], [0.6, 1]],
                                               [[0, 0.78], [0.2, 1.22], [0.4, 0.95], [0.6, 1]],
                                               [[0, -14], [0.2, 12], [0.4, -5], [0.6, 0]])),
        'SproutTouchOut': clip(0.3, squash_turn(0.3, one, one, [[0, -6], [0.3, 0]])),
        'FlowerIdle': clip(3.0, squash_turn(3.0, [[0, 1], [1.5, 1.03], [3, 1]], [[0, 1], [1.5, 0.97], [3, 1]],
                                            [[0, 0], [0.75, 4], [2.25, -4], [3, 0]]), 'Loop'),
        'FlowerTouchDown': clip(0.2, squash_turn(0.2, [[0, 1], [0.2, 1.2]], [[0, 1], [0.2, 0.8]], [[0, 0], [0.2, 0]])),
        'FlowerTouchUp': clip(0.7, squash_turn(0.7, [[0, 1.2], [0.25, 0.9], [0.5, 1.04], [0.7, 1]],
                                               [[0, 0.8], [0.25, 1.2], [0.5, 0.97], [0.7, 1]],
                                               [[0, 0], [0.15, -15], [0.35, 12], [0.55, -5], [0.7, 0]])),
        'FlowerTouchOut': clip(0.3, squash_turn(0.3, one, one, [[0, 0], [0.3, 0]])),
    }


def main(out):
    for clips in (camera_clips(), logo_clips(), object_clips()):
        for name, value in clips.items():
            write_json(resource(out, 'Animations', name + '.asset.json'), value)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_title.py <generated content folder>')
    main(sys.argv[1])
