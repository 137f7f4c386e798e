#!/usr/bin/env python3
"""Writes the mouse's bubble treatment into the game's resources: the mouse in its bath, muddy and
hopeful (Treatments/Mus/Mouse.svg) and washed and beaming (Treatments/Mus/MouseHappy.svg), drawn as
the waiting room draws it at 100 pixels a unit; the piece of cheese it eats at the end; the tiled
bathroom behind it (Treatments/MusBack/Bath.svg, a vertex-coloured mesh); and the sounds: the miss
(a soft boop), three pops, the crunch, the happy cheese squeak and the bubbles' bump. The bubbles
themselves are the Blender model models/Bubble.py. make_treatment_mus.py <generated content folder>"""
import sys

from make_animals import PIVOT, frame
from pawlo_art import (BLUE, CREAM, TEAL, WHITE, YELLOW, atlas_meta, circle, ell, f, mesh_meta, path, rect, svg,
                       write_picture)
from pawlo_treatment_art import fade, write_sounds

FOLDER = 'Treatments/Mus'
BACK = 'Treatments/MusBack/Bath.svg'
SOUNDS = ['MusMiss', 'MusPop1', 'MusPop2', 'MusPop3', 'MusCrunch', 'MusCheese', 'MusBump']


def cheese():
    b = path('M10,90 L150,90 L150,40 L40,10 Z', '#f7c948')
    b += path('M10,90 L40,10 L40,30 Z', '#e0a92e') + path('M10,90 L150,90 L150,100 L10,100 Z', '#e0a92e')
    for x, y, r in [(60, 60, 10), (110, 70, 8), (130, 50, 6), (85, 40, 5)]:
        b += circle(x, y, r, '#e0a92e')
    return svg(160, 110, b, 'a piece of cheese')


def bath():
    w, h = 900, 1400
    b = f'<rect x="0" y="0" width="{w}" height="{h}" fill="#dff1f6"/>'
    for row in range(0, 16):
        for col in range(0, 10):
            if (row + col) % 2 == 0:
                b += rect(col * 90 + 4, row * 90 + 4, 82, 82, '#d8eff4', 10)
    b += rect(0, 1010, w, 390, '#9fd6f2') + ell(450, 1010, 520, 60, '#bfe5f7')  # the bath water
    for x, y, r in [(140, 1080, 40), (300, 1120, 30), (640, 1090, 46), (780, 1150, 28)]:
        b += circle(x, y, r, WHITE, 0.7)  # foam
    b += ell(120, 180, 60, 20, YELLOW, 0.6) + ell(790, 260, 40, 14, TEAL, 0.5)
    return svg(w, h, b, 'the bathroom behind the mouse')


EFFECTS = {
    'MusMiss': ([(0.2, 'sine', '330-220', *fade(0.2, 0.12))], ['gain', '-n', '-12']),
    'MusPop1': ([(0.12, 'sine', '900-1800', *fade(0.12, 0.08)), (0.12, 'pinknoise', 'highpass', '2000',
                                                                  *fade(0.05, 0.04))], ['gain', '-n', '-7']),
    'MusPop2': ([(0.12, 'sine', '1000-2100', *fade(0.12, 0.08)), (0.12, 'pinknoise', 'highpass', '2400',
                                                                   *fade(0.05, 0.04))], ['gain', '-n', '-7']),
    'MusPop3': ([(0.12, 'sine', '800-1600', *fade(0.12, 0.08)), (0.12, 'pinknoise', 'highpass', '1800',
                                                                  *fade(0.05, 0.04))], ['gain', '-n', '-7']),
    'MusCrunch': ([(0.3, 'brownnoise', 'tremolo', '18', '90', *fade(0.3, 0.15)),
                   (0.3, 'pinknoise', 'bandpass', '2500', '1500', 'tremolo', '14', '80', *fade(0.3, 0.2))],
                  ['gain', '-n', '-8']),
    'MusCheese': ([(0.45, 'sine', '1200-1900', 'tremolo', '9', '50', *fade(0.45, 0.2)),
                   (0.45, 'pluck', '1568', 'delay', '0.2', *fade(0.45, 0.2))], ['gain', '-n', '-8']),
    'MusBump': ([(0.1, 'sine', '500-380', *fade(0.1, 0.07))], ['gain', '-n', '-12']),
}


def pictures():
    return {
        'Mouse': frame('Mus', False, 0, 0, 1.0, False, False),
        'MouseHappy': frame('Mus', True, 1, 0, 1.0, False, True),
        'Cheese': cheese(),
    }


def atlas_frames():
    return [f'{FOLDER}/{name}.svg' for name in ('Mouse', 'MouseHappy', 'Cheese')]


def assets():
    return atlas_frames() + [BACK] + [f'Audio/Effects/{name}.wav' for name in SOUNDS]


def main(out):
    for name, text in pictures().items():
        pivot = PIVOT if name.startswith('Mouse') else [0.5, 0.5]
        write_picture(out, f'{FOLDER}/{name}.svg', text, atlas_meta(pivot, 100))
    write_picture(out, BACK, bath(), mesh_meta([0.5, 0.5]))
    write_sounds(out, EFFECTS, 'make_treatment_mus.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_mus.py <generated content folder>')
    main(sys.argv[1])
