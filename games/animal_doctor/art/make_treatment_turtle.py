#!/usr/bin/env python3
"""Writes the turtle's treatment into the game's resources: the pond-side meadow behind it
(Treatments/TurtleBack/Pond.svg, a vertex-coloured mesh, the ground line at y -2.3 in world units,
the picture centred) and the turtle's face (Treatments/Turtle/Face/, a figure of numbered frames with
its Figure.json, worn on the head of the Blender model models/Turtle.py): "Idle0" (a worried look
and a blink), "Idle1" (looking about), "Idle2" (a wobbly mouth), "PickUp" (an "o" of surprise as a
leg is taken), "Happy" (a smile, more than half turned) and "HappyTurnAround" (beaming, turned over).
The sounds are make_sounds_shell67.py's. make_treatment_turtle.py <generated content folder>"""
import math
import sys

from make_sounds_shell67 import TURTLE, assets as sound_assets
from pawlo_art import (BLUE, DARK_GREEN, GREEN, TAN, WHITE, YELLOW, atlas_meta, circle, ell, mesh_meta, path, rect,
                       svg, write_picture)
from pawlo_faces import cheeks, eyes, mouth
from pawlo_treatment_art import write_figures

FOLDER = 'Treatments/Turtle'
BACK = 'Treatments/TurtleBack/Pond.svg'
FACE = f'{FOLDER}/Face'
PPU = 100
FACE_SIZE = (90, 80)
SKIN = '#c8d86a'

# (range, healed-looking, blink, cheer, look) per frame.
FRAMES = (
    [('Idle0', False, b, False, 0) for b in (False, False, False, True)] +
    [('Idle1', False, False, False, x) for x in (0, -4, -4, 4)] +
    [('Idle2', False, False, c, 0) for c in (False, True, False, True)] +
    [('PickUp', False, False, True, 0) for _ in range(2)] +
    [('Happy', True, False, False, 0) for _ in range(3)] +
    [('HappyTurnAround', True, b, True, 0) for b in (False, True, True, False)]
)
SPANS = []
for name in dict.fromkeys(n for n, *_ in FRAMES):
    first = next(i for i, fr in enumerate(FRAMES) if fr[0] == name)
    count = sum(1 for fr in FRAMES if fr[0] == name)
    SPANS.append((name, first, first + count - 1, False, 8))


def face(healed, blink, cheer, look):
    w, h = FACE_SIZE
    b = eyes(w / 2 + look, 30, 16, 10, healed, blink, cheer, lid=SKIN)
    b += cheeks(w / 2, 48, 24, 7)
    b += mouth(w / 2, 56, 20, healed, cheer)
    return svg(w, h, b, "the turtle's face")


def pond():
    w, h = 900, 1400
    b = rect(0, 0, w, h, '#d4eef8')
    b += circle(720, 200, 70, YELLOW, 0.9) + ell(220, 260, 110, 40, WHITE, 0.85)
    b += path('M0,760 q200,-120 420,-30 q200,-110 480,-10 L900,1400 L0,1400 Z', DARK_GREEN)
    b += rect(0, 820, w, 580, GREEN)
    b += ell(450, 880, 150, 36, BLUE, 0.85) + ell(430, 872, 110, 20, '#9fd6f2')  # the pond, in the middle
    for x in (250, 560, 620):
        b += path(f'M{x},880 q-6,-60 4,-90 q6,40 4,90 Z', DARK_GREEN)  # reeds
    # The sandy ground the turtle lies on: its top at y 930 (world y -2.3).
    b += path(f'M0,930 q{w / 2},-14 {w},0 L{w},{h} L0,{h} Z', TAN)
    b += path(f'M0,960 q{w / 2},-10 {w},0 L{w},{h} L0,{h} Z', '#dba86c')
    for x, y, r in [(120, 1010, 14), (700, 1040, 10), (480, 1100, 16), (300, 1180, 9), (800, 1200, 12)]:
        b += ell(x, y, r, r * 0.6, '#c99558')
    for i in range(6):
        a = i * math.pi / 3
        b += circle(640 + 12 * math.cos(a), 900 + 12 * math.sin(a), 8, WHITE)
    b += circle(640, 900, 6, YELLOW)
    return svg(w, h, b, 'the meadow by the pond where the turtle lies')


def atlas_frames():
    return [f'{FACE}/Face_{k}.svg' for k in range(len(FRAMES))]


def assets():
    return atlas_frames() + [f'{FACE}/Figure.json', BACK] + sound_assets(TURTLE)


def main(out):
    write_figures(out, {FACE: (len(FRAMES), SPANS, FACE_SIZE)}, {FACE: lambda k: face(*FRAMES[k][1:])},
                  atlas_meta([0.5, 0.5], PPU), PPU)
    write_picture(out, BACK, pond(), mesh_meta([0.5, 0.5]))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_turtle.py <generated content folder>')
    main(sys.argv[1])
