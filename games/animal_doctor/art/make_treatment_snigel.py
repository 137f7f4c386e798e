#!/usr/bin/env python3
"""Writes the snail's treatment into the game's resources: the garden behind it
(Treatments/SnigelBack/Garden.svg, a vertex-coloured mesh: sky, hedge, lawn and the dark earth bed
along the bottom where the worms go home, with four soft holes); the snail itself
(Treatments/Snigel/Snail.svg, drawn as the waiting room draws it, at 100 pixels a unit, without the
worms); and the little worm (Treatments/Snigel/Worm/, a figure of numbered frames with its
Figure.json): "Idle0" (a wriggle), "Idle1" (a look up), "Blink", "Turn" (about, to face left),
"TurnBlink" (a blink facing left), "Fall" (a stretch, a tumble and a squash into the earth) and
"Crawl" (inching along, a loop). The sounds are make_sounds_shell67.py's.
make_treatment_snigel.py <generated content folder>"""
import math
import sys

import animals_snigel
from make_animals import GROUND, Pose
from make_sounds_shell67 import SNIGEL, assets as sound_assets
from pawlo_art import (BROWN, DARK_GREEN, GREEN, PINK, WHITE, YELLOW, atlas_meta, circle, ell, f, group, mesh_meta,
                       path, rect, shadow, stroke, svg, write_picture)
from pawlo_faces import EYE_DARK, MOUTH
from pawlo_treatment_art import write_figures

FOLDER = 'Treatments/Snigel'
BACK = 'Treatments/SnigelBack/Garden.svg'
WORM = f'{FOLDER}/Worm'
PPU = 100
WORM_SIZE = (180, 120)

# The worm's frames: (range, facing (1 right, -1 left), wave phase, lift, blink, stretch, squash, tumble).
FRAMES = (
    [('Idle0', 1, k * math.pi / 2, 0, False, 1.0, 1.0, 0) for k in range(4)] +
    [('Idle1', 1, 0, lift, False, 1.0, 1.0, 0) for lift in (4, 10, 10, 4)] +
    [('Blink', 1, 0, 0, b, 1.0, 1.0, 0) for b in (False, True, False)] +
    [('Turn', s, 0, 0, False, 1.0, q, 0) for s, q in ((1, 0.92), (0.5, 0.96), (-0.5, 0.96), (-1, 0.92), (-1, 1.0))] +
    [('TurnBlink', -1, 0, 0, b, 1.0, 1.0, 0) for b in (False, True, False)] +
    [('Fall', -1, 0, 0, False, st, sq, tu) for st, sq, tu in
     ((1.25, 1.0, 0), (1.35, 1.0, 20), (1.1, 1.0, 60), (1.0, 0.8, 0), (1.05, 0.9, 0), (1.0, 1.0, 0))] +
    [('Crawl', -1, k * math.pi / 2, 0, False, 1.0 + 0.12 * math.sin(k * math.pi / 2), 1.0, 0) for k in range(4)]
)
SPANS = []
for name in dict.fromkeys(n for n, *_ in FRAMES):
    first = next(i for i, fr in enumerate(FRAMES) if fr[0] == name)
    count = sum(1 for fr in FRAMES if fr[0] == name)
    SPANS.append((name, first, first + count - 1, name == 'Crawl', 10))


def worm(facing, wave, lift, blink, stretch, squash, tumble):
    """A round pink worm of five soft segments, head at the right (facing 1), on a 180 x 120 canvas."""
    w, h = WORM_SIZE
    base, shade, light = '#ee8fa6', '#d8728c', '#f8b9c7'
    b = ''
    n = 5
    for i in range(n):
        t = i / (n - 1)
        x = 30 + t * 110 * stretch
        y = 84 - lift * t - 6 * math.sin(wave + t * 3.0)
        r = 15 + 4 * math.sin(t * math.pi)
        b += ell(x, y, r * 1.05, r * squash, shade) + ell(x - 2, y - 3, r * 0.95, r * 0.85 * squash, base)
        b += ell(x - 5, y - r * 0.45, r * 0.4, r * 0.2, light, 0.8)
    hx, hy = 30 + 110 * stretch, 84 - lift - 6 * math.sin(wave + 3.0)
    b += circle(hx, hy - 4, 20, base)
    if blink:
        b += stroke(f'M{f(hx - 4)},{f(hy - 8)} q5,4 10,0', EYE_DARK, 3)
    else:
        b += circle(hx + 3, hy - 9, 6.5, WHITE) + circle(hx + 4.5, hy - 8, 4, EYE_DARK) + circle(hx + 3, hy - 10, 1.5,
                                                                                            WHITE)
    b += ell(hx + 8, hy + 2, 5, 3, PINK, 0.9)
    b += stroke(f'M{f(hx + 2)},{f(hy + 4)} q5,5 11,0', MOUTH, 2.5)
    body = group(b, f'translate({w / 2} {h}) scale({facing} 1) translate({-w / 2} {-h})') if facing != 1 else b
    if tumble:
        body = group(body, f'rotate({tumble} {w / 2} {h / 2})')
    return svg(w, h, shadow(w / 2, h - 8, 60, 0.12) + body, 'a little worm')


def snail():
    body, _ = animals_snigel.snigel(Pose(0, False, 0, 1.0, False, False))
    return svg(400, 400, shadow(200, GROUND - 4, 150) + body, 'the snail, waiting for its worms to go home')


def garden():
    w, h = 900, 1400
    b = rect(0, 0, w, h, '#cfeaf7')
    b += ell(160, 180, 90, 40, WHITE, 0.8) + ell(660, 240, 120, 46, WHITE, 0.7)
    b += path(f'M0,640 q120,-80 240,-10 q130,-90 260,0 q140,-80 400,-20 L{w},{h} L0,{h} Z', DARK_GREEN)
    b += rect(0, 700, w, 700, GREEN)
    for x in range(20, w, 70):  # tufts of grass
        b += path(f'M{x},760 q6,-26 12,0 q6,-20 12,0 Z', DARK_GREEN, 0.6)
    for x, y, c in [(110, 820, YELLOW), (780, 860, PINK), (640, 780, WHITE), (240, 880, YELLOW)]:
        for a in range(5):
            b += circle(x + 12 * math.cos(a * 1.256), y + 12 * math.sin(a * 1.256), 8, c)
        b += circle(x, y, 6, '#f59f3f')
    # The earth bed at the bottom and the four holes the worms go home to.
    b += path(f'M0,980 q{w / 2},-70 {w},0 L{w},{h} L0,{h} Z', BROWN)
    b += path(f'M0,1010 q{w / 2},-60 {w},0 L{w},{h} L0,{h} Z', '#9a6238')
    for x in (270, 390, 510, 630):
        b += ell(x, 1090, 44, 16, '#5e3a22') + ell(x, 1086, 38, 11, '#4a2c18')
    for x, y in [(220, 1150), (680, 1140), (450, 1200), (300, 1230)]:
        b += ell(x, y, 14, 8, '#b67c4d')
    return svg(w, h, b, "the snail's garden with the earth bed")


def atlas_frames():
    return [f'{FOLDER}/Snail.svg'] + [f'{WORM}/Worm_{k}.svg' for k in range(len(FRAMES))]


def assets():
    return atlas_frames() + [f'{WORM}/Figure.json', BACK] + sound_assets(SNIGEL)


def main(out):
    write_picture(out, f'{FOLDER}/Snail.svg', snail(), atlas_meta([0.5, (400 - GROUND) / 400], PPU))
    write_figures(out, {WORM: (len(FRAMES), SPANS, WORM_SIZE)}, {WORM: lambda k: worm(*FRAMES[k][1:])},
                  atlas_meta([0.5, 0.5], PPU), PPU)
    write_picture(out, BACK, garden(), mesh_meta([0.5, 0.5]))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_snigel.py <generated content folder>')
    main(sys.argv[1])
