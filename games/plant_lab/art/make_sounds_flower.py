#!/usr/bin/env python3
"""Writes the sounds of the lab's flowers and storm into the game's resources, with the sound sets
the lab reads by name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- labToyFlowerPicked: a flower lifting off the floor, a soft rising whistle;
- labToyFlowerAttached: the flower landing on the plant, a bright two-note chime;
- labThunder: the storm's thunder, a low rolling rumble that swells and fades.

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_flower.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def whistle(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.35', 'sine', '620-1240', 'tremolo', '12', '30', 'fade', 'q',
        '0.04', '0.35', '0.15', 'gain', '-n', '-10')


def chime(tmp, out):
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    sox('-n', '-r', RATE, '-c', '1', a, 'synth', '0.3', 'sine', '1047', 'fade', 'q', '0.003', '0.3', '0.25')
    sox('-n', '-r', RATE, '-c', '1', b, 'synth', '0.35', 'sine', '1568', 'fade', 'q', '0.003', '0.35', '0.3', 'pad',
        '0.09', '0')
    sox('-m', a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-10')


def rumble(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '2.2', 'brownnoise', 'lowpass', '220', 'tremolo', '3', '40', 'fade',
        'q', '0.12', '2.2', '1.5', 'gain', '-n', '-6')


SOUNDS = {
    'labToyFlowerPicked': (0.7, whistle),
    'labToyFlowerAttached': (0.75, chime),
    'labThunder': (0.9, rumble),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_flower.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_flower.py', SOUNDS)
