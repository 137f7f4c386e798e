#!/usr/bin/env python3
"""Writes the sounds of the lab's floor, station places and fly into the game's resources, with the
sound sets the lab reads by name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- labDirtTouch: soft earth rustling under a dragging finger (a loop);
- labSelectStation: a station place let go under the finger, a round rising pop;
- labPressOutStation: the finger sliding off a held station place, a small falling puff;
- labFlyLoop: the fly's buzz as it flies (a loop): a warm reedy hum with a fast flutter;
- labFlyBuzz: one short burst of the resting fly's wings;
- labFlyFlying: the fly darting off, a quick rising buzz;
- labFlyEaten: the fly snapped up, a soft gulp.

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_fly.py <generated content folder>"""

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def rustle(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '1.0', 'brownnoise', 'synth', '1.0', 'pinknoise', 'mix',
        'bandpass', '700', '1.2q', 'tremolo', '11', '45', 'fade', 'q', '0.04', '1.0', '0.04', 'gain', '-n', '-13')


def pop(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.16', 'sine', '380-820', 'sine', '760-1640', 'remix', '-',
        'fade', 'q', '0.004', '0.16', '0.1', 'gain', '-n', '-9')


def puff(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.14', 'pinknoise', 'lowpass', '1200', 'synth', '0.14', 'sine',
        'amod', '420-260', 'fade', 'q', '0.004', '0.14', '0.1', 'gain', '-n', '-11')


def hum(length, low, high, flutter):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, 'sawtooth', f'{low}-{high}', 'sawtooth',
            f'{low * 2.01:.1f}-{high * 2.01:.1f}', 'remix', '-', 'lowpass', '1800', 'tremolo', flutter, '55',
            'fade', 'q', '0.02', length, '0.03', 'gain', '-n', '-15')
    return make


def gulp(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.18', 'sine', '320-140', 'fade', 'q', '0.005', '0.18', '0.12',
        'gain', '-n', '-9')


SOUNDS = {
    'labDirtTouch': (0.7, 'loop', rustle),
    'labSelectStation': (0.75, 'effect', pop),
    'labPressOutStation': (0.6, 'effect', puff),
    'labFlyLoop': (0.35, 'loop', hum('1.0', 205, 205, '38')),
    'labFlyBuzz': (0.4, 'effect', hum('0.22', 215, 235, '42')),
    'labFlyFlying': (0.45, 'effect', hum('0.3', 190, 300, '40')),
    'labFlyEaten': (0.7, 'effect', gulp),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_fly.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_fly.py', SOUNDS)
