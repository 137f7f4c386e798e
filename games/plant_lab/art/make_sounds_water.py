#!/usr/bin/env python3
"""Writes the water-tank station's sounds into the game's resources, with the sound sets its hub
reads by name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- waterHoseOnClick / waterHoseOffClick: the nozzle's trigger squeezed (a bright click) and let go
  (a lower one);
- waterHoseOnLoop: the water rushing from the nozzle (a loop); waterHoseOff: its last gush fading;
- waterSprayPlant: the stream pattering on the plant (a loop);
- waterBucketFill: the tank filling, a bubbling loop; waterBucketFillEnd: the last glug;
- waterDrainStart / waterDrainOn / waterDrainEnd: the plug pulled (a slurp), popping open (a plop)
  and the last gulp as it shuts; waterDrainLoop: the water swirling away (a loop);
- waterSplash: something dropping into the water; watermovement: the water lapping (a loop).

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_water.py <generated content folder>"""

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def click(low, high, gain):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.08', 'sine', f'{high}-{low}', 'synth', '0.08', 'whitenoise',
            'mix', 'lowpass', '3500', 'fade', 'q', '0.002', '0.08', '0.06', 'gain', '-n', gain)
    return make


def rush(length, noise, low, high, wobble, gain, fade_out):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, noise, 'highpass', low, 'lowpass', high, 'tremolo',
            wobble, '30', 'fade', 'q', '0.02', length, fade_out, 'gain', '-n', gain)
    return make


def glide(length, low, high, gain):
    def make(tmp, out):
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, 'sine', f'{low}-{high}', 'synth', length, 'brownnoise',
            'mix', 'lowpass', '2400', 'tremolo', '18', '40', 'fade', 'q', '0.005', length, '0.1', 'gain', '-n', gain)
    return make


SOUNDS = {
    'waterHoseOnClick': (0.7, 'effect', click(500, 1100, '-10')),
    'waterHoseOnLoop': (0.45, 'loop', rush('1.0', 'pinknoise', '500', '5000', '7', '-16', '0.02')),
    'waterHoseOffClick': (0.6, 'effect', click(300, 700, '-11')),
    'waterHoseOff': (0.5, 'effect', rush('0.45', 'pinknoise', '400', '3500', '5', '-15', '0.35')),
    'waterSprayPlant': (0.4, 'loop', rush('1.0', 'whitenoise', '1500', '7000', '13', '-19', '0.02')),
    'waterBucketFill': (0.45, 'loop', rush('1.0', 'brownnoise', '120', '1200', '9', '-14', '0.02')),
    'waterBucketFillEnd': (0.6, 'effect', glide('0.3', 260, 520, '-12')),
    'waterDrainStart': (0.6, 'effect', glide('0.5', 700, 220, '-12')),
    'waterDrainOn': (0.7, 'effect', glide('0.14', 380, 900, '-11')),
    'waterDrainLoop': (0.45, 'loop', rush('1.0', 'brownnoise', '80', '800', '4', '-14', '0.02')),
    'waterDrainEnd': (0.6, 'effect', glide('0.3', 260, 110, '-11')),
    'waterSplash': (0.7, 'effect', rush('0.4', 'whitenoise', '300', '4500', '11', '-11', '0.3')),
    'watermovement': (0.35, 'loop', rush('1.0', 'brownnoise', '60', '500', '0.8', '-18', '0.02')),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_water.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_water.py', SOUNDS)
