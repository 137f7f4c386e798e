#!/usr/bin/env python3
"""Writes the budgie's treatment into the game's resources (below Treatments/Undulat/):

- Room/Room.svg: the bird's corner (a mint wall, a round window, a swing's ropes, the perch);
- Bird/Body.svg: the budgie sitting on its perch, without its wings (they flap on their own),
  its feet at the bottom middle; Bird/WingLeft.svg and Bird/WingRight.svg;
- Gum/Gum_<k>.svg: the lump of gum on its beak in five sizes, k + 1 pulls still to go (Gum_0 a
  last speck, Gum_4 the big lump of the start);
- Gum/Strand.svg: a strand of gum, drawn from its root on the left to its end on the right, which
  the scene stretches from the beak to the finger; Gum/Tip.svg: the blob at its end;
- Layout.json: where the pieces sit, in world units (the design screen is 10 units high): the bird,
  the beak on it, the grab spot, the lump's sizes and the bird's height for each count of pulls.

The sounds (the grab, the snap, five chirps and the long one) are make_sounds_beak67.py's.
Drawn at 128 pixels a unit. make_treatment_undulat.py <generated content folder>"""
import sys

from make_treatment_cat import PPU
from make_sounds_beak67 import UNDULAT_SOUNDS
from pawlo_art import (BLUE, GREEN, PINK, WHITE, YELLOW, atlas_meta, circle, ell, heart, path, rect, resource,
                       shadow, sparkle, stroke, svg, write_json, write_picture)
from pawlo_faces import EYE_DARK

ROOT = 'Treatments/Undulat'
BASE, SHADE, LIGHT, FACE = GREEN, '#5fa845', '#a9dc8c', YELLOW
GUM, GUM_SHADE, GUM_LIGHT = '#f59bc4', '#e27aab', '#fcd3e6'
BEAK = '#f0a04b'
BODY_SIZE = (420, 520)
GUM_SIZES = [0.22, 0.34, 0.46, 0.6, 0.74]  # the lump's radius in units, k + 1 pulls to go
STRAND_SIZE = (128, 48)

# The layout: the bird's feet stand on the perch; the beak and the grab spot are on the bird.
BIRD = (0.0, -2.55)
BEAK_ON_BIRD = (0.0, 2.62)
GRAB_ON_BEAK = (0.0, -0.32)
HEIGHTS = [0.36, 0.27, 0.18, 0.09, 0.0]  # the bird rises as the lump gets lighter


def feathers(cx, cy, rx, ry, n, colour):
    return ''.join(stroke(f'M{cx - rx * 0.6},{cy - ry + i * ry * 2 / n} q{rx * 0.6},14 {rx * 1.2},0', colour, 5,
                          0.55) for i in range(1, n))


def body():
    w, h = BODY_SIZE
    cx = w / 2
    b = shadow(cx, h - 8, 150)
    # The tail, long and blue, behind the perch.
    b += path(f'M{cx - 30},{h - 150} l-24,140 q30,14 54,0 l30,-140 Z', BLUE)
    b += path(f'M{cx - 6},{h - 150} l-6,132 l16,0 l10,-132 Z', '#3d86c0', 0.7)
    for x in (cx - 36, cx + 36):  # the feet round the perch
        b += stroke(f'M{x},{h - 86} l0,40 M{x - 14},{h - 40} q14,-12 28,0', '#f0a7a0', 10)
    b += ell(cx, h - 210, 142, 158, BASE) + ell(cx + 20, h - 190, 110, 122, SHADE, 0.35)
    b += ell(cx, h - 178, 92, 104, LIGHT, 0.8) + feathers(cx, h - 178, 80, 90, 5, SHADE)
    # The head: yellow face, wavy lines on the crown, worried eyes above the stuck beak.
    hx, hy = cx, 176
    b += circle(hx, hy, 128, BASE) + ell(hx, hy + 22, 112, 100, FACE)
    for i in range(4):
        b += stroke(f'M{hx - 84},{hy - 96 + i * 16} q42,-20 84,0 q42,20 84,0', '#3f7a2c', 6, 0.65)
    for side in (-1, 1):
        ex = hx + side * 56
        b += circle(ex, hy + 6, 30, WHITE) + circle(ex + side * 2, hy + 12, 19, EYE_DARK)
        b += circle(ex - 6, hy + 4, 6, WHITE)
        b += stroke(f'M{ex - side * 28},{hy - 38} q{side * 26},-14 {side * 52},6', '#3f7a2c', 7)  # worried brows
        b += ell(hx + side * 92, hy + 60, 22, 14, PINK, 0.8)
        b += circle(hx + side * 30, hy + 108, 9, '#4c6fc7')  # the throat spots
    b += path(f'M{hx - 26},{hy + 40} q26,-12 52,0 q-6,40 -26,52 q-20,-12 -26,-52 Z', BEAK)
    b += ell(hx, hy + 32, 16, 8, '#7fa7d9')  # the cere
    return svg(w, h, b, 'the budgie on its perch, gum on its beak, its wings apart')


def wing(side):
    w, h = 104, 150
    b = path('M52,6 q46,14 44,76 q-4,56 -42,66 q-40,-14 -44,-66 q-2,-62 42,-76 Z', SHADE)
    for i in range(3):
        b += stroke(f'M{22 + i * 3},{44 + i * 30} q30,12 60,0', '#3f7a2c', 5, 0.5)
    b += path('M52,104 l-14,42 l14,-7 l14,7 Z', BLUE)
    if side > 0:
        b = f'<g transform="translate({w} 0) scale(-1 1)">{b}</g>'
    return svg(w, h, b, 'the budgie\'s ' + ('right' if side > 0 else 'left') + ' wing')


def gum(k):
    r = GUM_SIZES[k] * PPU
    s = int(2 * r + 24)
    c = s / 2
    b = circle(c, c, r, GUM) + ell(c + r * 0.2, c + r * 0.25, r * 0.7, r * 0.55, GUM_SHADE, 0.45)
    b += ell(c - r * 0.35, c - r * 0.4, r * 0.32, r * 0.18, GUM_LIGHT, 0.9)
    if k >= 2:  # bubbles and a crinkle on the big lumps
        b += circle(c + r * 0.45, c - r * 0.35, r * 0.16, GUM_LIGHT, 0.8)
        b += stroke(f'M{c - r * 0.5},{c + r * 0.2} q{r * 0.25},{-r * 0.2} {r * 0.5},0', GUM_SHADE, 5)
    return svg(s, s, b, f'the lump of gum, {k + 1} pulls to go')


def strand():
    w, h = STRAND_SIZE
    b = path(f'M0,4 q{w / 2},14 {w},14 l0,12 q-{w / 2},0 -{w},14 Z', GUM)
    b += path(f'M0,10 q{w / 2},10 {w},10 l0,3 q-{w / 2},0 -{w},8 Z', GUM_LIGHT, 0.8)
    return svg(w, h, b, 'a strand of gum, root on the left')


def tip():
    b = circle(32, 32, 26, GUM) + ell(36, 38, 16, 12, GUM_SHADE, 0.4) + ell(24, 22, 8, 5, GUM_LIGHT)
    return svg(64, 64, b, 'the blob at the strand\'s end')


def room():
    w, h = 400, 680
    b = rect(0, 0, w, h, '#d7f1e3') + rect(0, 500, w, 180, '#f6dcb8') + rect(0, 500, w, 12, '#e4c08e')
    b += circle(300, 130, 74, WHITE) + circle(300, 130, 62, '#a9dcf7')
    b += ell(282, 140, 26, 12, WHITE) + ell(310, 118, 18, 9, WHITE) + circle(326, 100, 10, YELLOW)
    b += stroke('M130,0 L130,250 M270,0 L270,250', '#c98d5a', 5)  # the swing's ropes
    b += rect(110, 250, 180, 14, '#b5784c', 7)
    b += rect(40, 440, 320, 22, '#b5784c', 11) + rect(70, 460, 16, 50, '#9a6338', 6) + rect(314, 460, 16, 50,
                                                                                             '#9a6338', 6)
    for i, (x, y) in enumerate([(60, 90), (370, 260), (70, 330), (350, 400), (200, 60)]):
        b += heart(x, y, 10, PINK, 0.6) if i % 2 else sparkle(x, y, 11, WHITE)
    b += ell(200, 610, 170, 46, '#a8d8b9', 0.7)
    return svg(w, h, b, 'the budgie\'s treatment corner')


PICTURES = {
    f'{ROOT}/Bird/Body.svg': (body, [0.5, 0.0]),
    f'{ROOT}/Bird/WingLeft.svg': (lambda: wing(-1), [0.5, 0.95]),
    f'{ROOT}/Bird/WingRight.svg': (lambda: wing(1), [0.5, 0.95]),
    f'{ROOT}/Gum/Strand.svg': (strand, [0.0, 0.5]),
    f'{ROOT}/Gum/Tip.svg': (tip, [0.5, 0.5]),
}
for _k in range(len(GUM_SIZES)):
    PICTURES[f'{ROOT}/Gum/Gum_{_k}.svg'] = ((lambda k: lambda: gum(k))(_k), [0.5, 0.5])


def layout():
    return {'bird': list(BIRD), 'beak': list(BEAK_ON_BIRD), 'grab': list(GRAB_ON_BEAK),
            'wings': [[-1.08, 2.3], [1.08, 2.3]], 'heights': [[0.0, h] for h in HEIGHTS],
            'strandLength': [STRAND_SIZE[0] / PPU, STRAND_SIZE[1] / PPU]}


def atlas_frames():
    return [f'{ROOT}/Room/Room.svg'] + list(PICTURES)


def assets():
    return atlas_frames() + [f'{ROOT}/Layout.json'] + [f'Audio/Effects/{n}.wav' for n in UNDULAT_SOUNDS]


def main(out):
    write_picture(out, f'{ROOT}/Room/Room.svg', room(), atlas_meta([0.5, 0.5], PPU // 2))
    for key, (draw, pivot) in PICTURES.items():
        write_picture(out, key, draw(), atlas_meta(pivot, PPU))
    write_json(resource(out, ROOT, 'Layout.json'), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_undulat.py <generated content folder>')
    main(sys.argv[1])
