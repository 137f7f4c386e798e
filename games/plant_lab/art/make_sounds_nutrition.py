#!/usr/bin/env python3
"""Writes the nutrition station's sounds into the game's resources, with the sound sets the
station's hub reads by field name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- nutritionGrabCan_01, _02, _03: a shaker lifted off the shelf, a light tin clink (the third, the
  liquid's bottle, a rounder glassy one);
- nutritionPutDownCan_01, _02, _03: a shaker landing back on the shelf, a soft wooden tock under
  a faint clink;
- nutritionSprinkle_01, _02: crumbs shaken out, a quick dry rattle (the second finer and higher);
- nutritionLiquidShake: the liquid shaken out, a little slosh.

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_nutrition.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def clink(tmp, out, freq, length, gain):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, 'triangle', freq, 'fade', 'q', '0.002', length,
        str(float(length) * 0.8), 'gain', '-n', gain)


def put_down(tmp, out, low, high):
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    sox('-n', '-r', RATE, '-c', '1', a, 'synth', '0.12', 'sine', f'{low}-{low * 0.7:.0f}', 'fade', 'q', '0.002',
        '0.12', '0.1')
    sox('-n', '-r', RATE, '-c', '1', b, 'synth', '0.08', 'triangle', str(high), 'fade', 'q', '0.002', '0.08', '0.07',
        'pad', '0', '0.04')
    sox('-m', a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-9')


def rattle(tmp, out, centre, rate):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.16', 'whitenoise', 'bandpass', str(centre), '2q', 'tremolo',
        str(rate), '90', 'fade', 'q', '0.004', '0.16', '0.1', 'gain', '-n', '-13')


def slosh(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.28', 'pinknoise', 'bandpass', '700', '1.2q', 'tremolo', '11',
        '70', 'fade', 'q', '0.03', '0.28', '0.16', 'gain', '-n', '-12')


SOUNDS = {
    'nutritionGrabCan_01': (0.7, 'effect', lambda tmp, out: clink(tmp, out, '1180', '0.12', '-11')),
    'nutritionGrabCan_02': (0.7, 'effect', lambda tmp, out: clink(tmp, out, '1420', '0.12', '-11')),
    'nutritionGrabCan_03': (0.7, 'effect', lambda tmp, out: clink(tmp, out, '880-960', '0.16', '-11')),
    'nutritionPutDownCan_01': (0.7, 'effect', lambda tmp, out: put_down(tmp, out, 240, 1180)),
    'nutritionPutDownCan_02': (0.7, 'effect', lambda tmp, out: put_down(tmp, out, 270, 1420)),
    'nutritionPutDownCan_03': (0.7, 'effect', lambda tmp, out: put_down(tmp, out, 210, 900)),
    'nutritionSprinkle_01': (0.6, 'effect', lambda tmp, out: rattle(tmp, out, 2800, 38)),
    'nutritionSprinkle_02': (0.6, 'effect', lambda tmp, out: rattle(tmp, out, 4200, 52)),
    'nutritionLiquidShake': (0.6, 'effect', slosh),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_nutrition.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_nutrition.py', SOUNDS)
