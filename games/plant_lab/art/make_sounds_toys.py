#!/usr/bin/env python3
"""Writes the lab toys' sounds into the game's resources, with the sound sets the lab's hub reads by
field name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- labMushroomExplodes_01, _02, _03: a mushroom bursting under the plant, a springy boing over a soft
  puff, lower and fuller for the bigger ones;
- labToyAppears: a little pop as a toy shows itself;
- labToyCollision: a soft wooden tock;
- labGrabWateringCan: a light tin clink as the can is taken;
- labWateringCanWaters: the can's gentle trickle (a loop);
- labWaterDrop: one plip of a drop into the can.

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_toys.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def boing(tmp, out, low, high, length):
    """A bouncy pitch sweep over a short puff of noise."""
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    sox('-n', '-r', RATE, '-c', '1', a, 'synth', length, 'sine', f'{low}-{high}', 'tremolo', '18', '60', 'fade', 'q',
        '0.005', length, str(float(length) * 0.7))
    sox('-n', '-r', RATE, '-c', '1', b, 'synth', '0.12', 'pinknoise', 'lowpass', '1500', 'fade', 'q', '0.003', '0.12',
        '0.1', 'pad', '0', str(float(length) - 0.12))
    sox('-m', a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-7')


def tone(tmp, out, length, wave, freq, gain):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, wave, freq, 'fade', 'q', '0.003', length,
        str(float(length) * 0.7), 'gain', '-n', gain)


def trickle(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '1.2', 'pinknoise', 'bandpass', '2500', '1.5q', 'tremolo', '9',
        '50', 'fade', 'q', '0.05', '1.2', '0.05', 'gain', '-n', '-14')


SOUNDS = {
    'labMushroomExplodes_01': (0.8, 'effect', lambda tmp, out: boing(tmp, out, 300, 700, 0.3)),
    'labMushroomExplodes_02': (0.85, 'effect', lambda tmp, out: boing(tmp, out, 220, 560, 0.4)),
    'labMushroomExplodes_03': (0.9, 'effect', lambda tmp, out: boing(tmp, out, 150, 480, 0.55)),
    'labToyAppears': (0.7, 'effect', lambda tmp, out: tone(tmp, out, '0.1', 'sine', '500-900', '-9')),
    'labToyCollision': (0.7, 'effect', lambda tmp, out: tone(tmp, out, '0.08', 'triangle', '260-180', '-9')),
    'labGrabWateringCan': (0.7, 'effect', lambda tmp, out: tone(tmp, out, '0.14', 'triangle', '1320', '-11')),
    'labWateringCanWaters': (0.6, 'loop', trickle),
    'labWaterDrop': (0.7, 'effect', lambda tmp, out: tone(tmp, out, '0.09', 'sine', '1400-700', '-9')),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_toys.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_toys.py', SOUNDS)
