#!/usr/bin/env python3
"""Writes the cross-breed station's sounds into the game's resources, with the sound sets its hub reads
by field name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- breedGrabBag: a soft cloth rustle as a finger takes a seed bag;
- breedOpenBag: a little papery pop as the bag's mouth opens for a seed;
- breedPullBag: the rope's creak while the carousel swings by (a loop; its pitch and volume follow
  the rope's speed);
- breedPullBagHard: a quick swish as the rope is flung;
- breedSeedJumps: a light wooden tock as a seed drops out onto the rail;
- breedSeedToPlant: a bright bubbly rise as the seed lands in the bottle and the partner changes;
- breedLeverGrab: a short metal clunk as the lever is taken (and, softer, its hint);
- breedAnimation: the machine's run: a churning hum with a rising whistle and a bell at the end;
- musicAfterCrossbreed: a gentle happy music box tune, four bars, for after the new plant is out
  (a loop).

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_breed.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def tone(out, length, wave, freq, gain='-10', *more):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, wave, freq, 'fade', 'q', '0.01', length,
        str(float(length) * 0.5), 'gain', gain, *more)


def rustle(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.3', 'pinknoise', 'bandpass', '1800', '0.8q', 'fade', 'q',
        '0.02', '0.3', '0.2', 'gain', '-n', '-16')


def pop(tmp, out):
    tone(out, '0.12', 'sine', '520-880', '-10')


def creak(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '1.0', 'sawtooth', '140', 'tremolo', '6', '70', 'lowpass',
        '700', 'gain', '-n', '-22')


def swish(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.35', 'whitenoise', 'bandpass', '1600', '1q', 'fade',
        'q', '0.05', '0.35', '0.25', 'gain', '-n', '-18')


def tock(tmp, out):
    tone(out, '0.1', 'square', '420', '-16', 'lowpass', '1200')


def bubbles(tmp, out):
    a, b, c = (os.path.join(tmp, n) for n in ('a.wav', 'b.wav', 'c.wav'))
    tone(a, '0.1', 'sine', '500-700', '-10')
    tone(b, '0.1', 'sine', '650-900', '-10')
    tone(c, '0.18', 'sine', '820-1200', '-10')
    sox(a, b, c, '-r', RATE, '-c', '1', out, 'gain', '-n', '-6')


def clunk(tmp, out):
    tone(out, '0.2', 'square', '120-90', '-14', 'lowpass', '900')


def machine(tmp, out):
    hum, whistle, bell = (os.path.join(tmp, n) for n in ('hum.wav', 'whistle.wav', 'bell.wav'))
    sox('-n', '-r', RATE, '-c', '1', hum, 'synth', '4.0', 'brownnoise', 'bandpass', '220', '1q', 'tremolo', '9',
        '60', 'fade', 'q', '0.3', '4.0', '0.8', 'gain', '-n', '-18')
    tone(whistle, '4.0', 'sine', '300-1100', '-24')
    sox('-m', hum, whistle, os.path.join(tmp, 'run.wav'), 'gain', '-n', '-10')
    tone(bell, '0.8', 'triangle', '1320', '-12')
    sox(os.path.join(tmp, 'run.wav'), bell, '-r', RATE, '-c', '1', out, 'gain', '-n', '-6')


def tune(tmp, out):
    notes = ['660', '784', '880', '784', '660', '587', '660', '523']
    parts = []
    for i, f in enumerate(notes):
        p = os.path.join(tmp, f'n{i}.wav')
        tone(p, '0.3', 'triangle', f, '-14')
        parts.append(p)
    sox(*parts, '-r', RATE, '-c', '1', out, 'gain', '-n', '-8')


SOUNDS = {
    'breedGrabBag': (0.7, 'effect', rustle),
    'breedOpenBag': (0.7, 'effect', pop),
    'breedPullBag': (0.5, 'loop', creak),
    'breedPullBagHard': (0.7, 'effect', swish),
    'breedSeedJumps': (0.7, 'effect', tock),
    'breedSeedToPlant': (0.8, 'effect', bubbles),
    'breedLeverGrab': (0.8, 'effect', clunk),
    'breedAnimation': (0.8, 'effect', machine),
    'musicAfterCrossbreed': (0.5, 'loop', tune),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_breed.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_breed.py', SOUNDS)
