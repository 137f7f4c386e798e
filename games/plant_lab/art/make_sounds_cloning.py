#!/usr/bin/env python3
"""Writes the cloning machine's sounds into the game's resources, with the sound sets its hub reads by
field name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- cloningWheelSpin: the hand wheel's soft wooden whirr with a gentle tick (a loop; its pitch and
  volume follow the wheel's speed);
- cloningWheelBreak: a short rubbery squeak as a still finger brakes a fast wheel;
- cloningWaterSpray: a light hiss of water drops (a loop, one per outlet, each a whole tone higher);
- cloningSeedlingAppear: a little wet bloop as a seedling first peeks out of its patch;
- cloningSeedlingFinish: a happy rising two-note pop as a seedling jumps out;
- cloningGateOpen: a warm wooden creak and clack as the gate swings open.

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_cloning.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def tone(out, length, wave, freq, gain='-10', *more):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, wave, freq, 'fade', 'q', '0.01', length,
        str(float(length) * 0.5), 'gain', gain, *more)


def spin(tmp, out):
    whirr = os.path.join(tmp, 'whirr.wav')
    tick = os.path.join(tmp, 'tick.wav')
    sox('-n', '-r', RATE, '-c', '1', whirr, 'synth', '1.0', 'brownnoise', 'bandpass', '380', '1q', 'tremolo', '8',
        '50', 'gain', '-n', '-16')
    sox('-n', '-r', RATE, '-c', '1', tick, 'synth', '1.0', 'square', '90', 'tremolo', '8', '90', 'lowpass', '600',
        'gain', '-n', '-24')
    sox('-m', whirr, tick, out, 'gain', '-n', '-12')


def squeak(tmp, out):
    tone(out, '0.35', 'sawtooth', '900-640', '-14', 'lowpass', '2500', 'tremolo', '30', '40')


def spray(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '1.0', 'pinknoise', 'highpass', '2500', 'tremolo', '13', '30',
        'gain', '-n', '-18')


def bloop(tmp, out):
    tone(out, '0.18', 'sine', '300-620', '-9')


def finish(tmp, out):
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    tone(a, '0.1', 'triangle', '660', '-9')
    tone(b, '0.22', 'triangle', '990', '-9')
    sox(a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-6')


def gate(tmp, out):
    creak, clack = os.path.join(tmp, 'creak.wav'), os.path.join(tmp, 'clack.wav')
    tone(creak, '0.5', 'sawtooth', '180-240', '-18', 'lowpass', '900', 'tremolo', '22', '60')
    tone(clack, '0.12', 'square', '160', '-14', 'lowpass', '700')
    sox(creak, clack, '-r', RATE, '-c', '1', out, 'gain', '-n', '-6')


SOUNDS = {
    'cloningWheelSpin': (0.7, 'loop', spin),
    'cloningWheelBreak': (0.7, 'effect', squeak),
    'cloningWaterSpray': (0.5, 'loop', spray),
    'cloningSeedlingAppear': (0.8, 'effect', bloop),
    'cloningSeedlingFinish': (0.8, 'effect', finish),
    'cloningGateOpen': (0.8, 'effect', gate),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_cloning.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_cloning.py', SOUNDS)
