#!/usr/bin/env python3
"""Writes the grow-light station's sounds into the game's resources, with the sound sets its hub
reads by name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- lightLeverGrab: the power lever clicking over to another level, a round wooden clack;
- lightMove: the lamp swinging on its chain, a soft creak and jingle;
- lightOn / lightOff: the lamp switched on (a rising glassy ping) and off (a falling one);
- lightRayLow / lightRayMedium / lightRayHigh: the ray's warm hum at each level (loops), higher
  and brighter with the level;
- lightRayLowOn / lightRayMediumOn / lightRayHighOn: the ray flaring up at each level.

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_light.py <generated content folder>"""

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def clack(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.12', 'sine', '520-300', 'synth', '0.12', 'brownnoise', 'mix',
        'lowpass', '2200', 'fade', 'q', '0.002', '0.12', '0.09', 'gain', '-n', '-9')


def creak(tmp, out):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.4', 'sawtooth', '140-180', 'sine', '1900-2100', 'remix', '-',
        'lowpass', '2600', 'tremolo', '23', '60', 'fade', 'q', '0.03', '0.4', '0.2', 'gain', '-n', '-15')


def ping(low, high):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.22', 'sine', f'{low}-{high}', 'sine',
            f'{low * 2}-{high * 2}', 'remix', '-', 'fade', 'q', '0.004', '0.22', '0.15', 'gain', '-n', '-10')
    return make


def hum(freq, brightness):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '1.0', 'sine', str(freq), 'sine', str(freq * 2.0),
            'sine', str(freq * 3.0), 'remix', '-', 'lowpass', str(brightness), 'tremolo', '6', '20',
            'fade', 'q', '0.02', '1.0', '0.02', 'gain', '-n', '-16')
    return make


def flare(freq):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.35', 'sine', f'{freq * 0.6:.0f}-{freq * 1.4:.0f}',
            'synth', '0.35', 'pinknoise', 'mix', 'lowpass', '3000', 'fade', 'q', '0.01', '0.35', '0.25',
            'gain', '-n', '-12')
    return make


SOUNDS = {
    'lightLeverGrab': (0.8, 'effect', clack),
    'lightMove': (0.5, 'effect', creak),
    'lightOn': (0.7, 'effect', ping(600, 1200)),
    'lightOff': (0.6, 'effect', ping(1100, 500)),
    'lightRayLow': (0.4, 'loop', hum(110, 900)),
    'lightRayMedium': (0.45, 'loop', hum(147, 1400)),
    'lightRayHigh': (0.5, 'loop', hum(196, 2200)),
    'lightRayLowOn': (0.6, 'effect', flare(330)),
    'lightRayMediumOn': (0.6, 'effect', flare(440)),
    'lightRayHighOn': (0.6, 'effect', flare(590)),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_light.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_light.py', SOUNDS)
