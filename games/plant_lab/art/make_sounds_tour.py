#!/usr/bin/env python3
"""Writes the sounds of the lab's first-visit tour into the game's resources, with the sound sets the
lab's controller reads by name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- labStationPresented_0 .. labStationPresented_4: each station place's own little call as the camera
  reaches it, a rising two-note chime on a warm marimba-like tone, a step higher for each place;
- labPressStation: a station place pressed while its door stays shut, a soft wooden double knock.

Synthesized by sox from tones (nothing recorded), mono, under half a second, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_tour.py <generated content folder>"""
import os
import sys

from data_files import resource
from sound_files import RATE, effect_set, need, sox, write_set, write_sound

# The first note of each place's chime (Hz); the second is a fifth above.
ROOTS = [392.0, 440.0, 494.0, 523.0, 587.0]


def chime(tmp, out, root):
    """Two soft plucked notes, the second a fifth up, with a round low body under them."""
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    sox('-n', '-r', RATE, '-c', '1', a, 'synth', '0.18', 'sine', f'{root:.1f}', 'sine', f'{root * 2:.1f}',
        'remix', '-', 'fade', 'q', '0.005', '0.18', '0.14', 'pad', '0', '0.2')
    sox('-n', '-r', RATE, '-c', '1', b, 'synth', '0.26', 'sine', f'{root * 1.5:.1f}', 'sine', f'{root * 3:.1f}',
        'remix', '-', 'fade', 'q', '0.005', '0.26', '0.2', 'pad', '0.12', '0')
    sox('-m', a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-9')


def knock(tmp, out):
    """Two short low thumps of filtered noise over a falling tone, like knuckles on a small door."""
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    for path, pad in ((a, '0'), (b, '0.13')):
        sox('-n', '-r', RATE, '-c', '1', path, 'synth', '0.09', 'brownnoise', 'synth', '0.09', 'sine', 'amod', '180-120',
            'lowpass', '900', 'fade', 'q', '0.002', '0.09', '0.07', 'pad', pad, '0')
    sox('-m', a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-8')


def main(out):
    need('make_sounds_tour.py', 'sox')
    write_sound(resource(out, 'Audio/Lab/labPressStation.ogg'), knock)
    write_set(resource(out, 'Audio', 'Sets', 'labPressStation.json'), effect_set(['Audio/Lab/labPressStation.ogg'], 0.7))
    for i, root in enumerate(ROOTS):
        name = f'labStationPresented_{i}'
        clip = f'Audio/Lab/{name}.ogg'
        write_sound(resource(out, clip), lambda tmp, target, r=root: chime(tmp, target, r))
        write_set(resource(out, 'Audio', 'Sets', name + '.json'), effect_set([clip], 0.8))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_tour.py <generated content folder>')
    main(sys.argv[1])
