#!/usr/bin/env python3
"""Writes the fifteen waiting-room animals, each as a sick and as a healed figure, into the game's
resources: SickAnimals/<Name>/<Name>_<frame>.svg and HealedAnimals/<Name>/<Name>_<frame>.svg, one
atlas per figure, and beside the frames SickAnimals/<Name>/Figure.json (HealedAnimals/ likewise):
the frames in playing order, the named frame ranges "Idle" (a loop: breathing and a blink) and
"Select" (the animal perks up when picked: a hopeful look when sick, a happy hop when healed), and
the circle of the figure's touch area.

The frames are drawn on one 400 x 400 canvas with the feet at the bottom middle (the pivot), at
one pixel a unit: the figure's sprite animation scales it for the design screen. Sick in a
friendly way (a scratch, a bump, fleas, a wing in a sling, sore spots, sore eyes, mud), beaming
when healed.

The first seven are drawn here; each later animal is drawn in its own art/animals_<name>.py (the
animal's name in lower case) beside this one, which gives `DRAW = {'<Name>': draw}` (and, when it
needs one, `SCALE = {'<Name>': factor}`) with the signature of the draw functions below. Until that
file exists the animal stands as a plain placeholder: a round, friendly body with a face.
make_animals.py <generated content folder>"""
import importlib
import math
import os
import sys

from pawlo_art import (BROWN, CREAM, INK, ORANGE, PINK, PURPLE, RED, TAN, WHITE, YELLOW, circle, ell,
                       group, heart, path, poly, rect, resource, shadow, sparkle, star, stroke, svg, write_json,
                       write_picture, atlas_meta, f)
from pawlo_faces import cheeks, eyes, joy, mouth, sick_sweat

# The waiting room's order: the seven drawn here, then the eight of the later rooms.
ANIMALS = ['Cat', 'Kanarie', 'Dog', 'Duva', 'Kanin', 'Spider', 'Mus', 'Grodilainen', 'Leguan', 'Marsvin', 'Snakey',
           'Snigel', 'Turtle', 'Undulat', 'Worm']
STATES = {'SickAnimals': False, 'HealedAnimals': True}
SIZE = 400
GROUND = 384
PIVOT = [0.5, (SIZE - GROUND) / SIZE]

# The frames: (lift above the ground, squash, blink, cheer). Idle breathes and blinks on its last
# frame; Select squashes, springs up, cheers at the top and lands.
IDLE = [(0, 1.0, False, False), (3, 1.015, False, False), (5, 1.025, False, False), (3, 1.015, True, False)]
SELECT = [(0, 0.93, False, True), (22, 1.05, False, True), (32, 1.03, False, True), (6, 0.97, False, True)]
RANGES = [
    {'AnimationName': 'Idle', 'AnimStartFrame': 0, 'AnimEndFrame': len(IDLE) - 1, 'AnimLoop': True, 'AnimFPS': 6},
    {'AnimationName': 'Select', 'AnimStartFrame': len(IDLE), 'AnimEndFrame': len(IDLE) + len(SELECT) - 1,
     'AnimLoop': False, 'AnimFPS': 10},
]
# The touch area of every figure: a circle round the body, in the figure's units (y up from the feet).
COLLIDER = {'type': 'circle', 'radius': 150, 'offset': [0, 170]}


class Pose:
    def __init__(self, k, healed, lift, squash, blink, cheer):
        self.k, self.healed, self.lift, self.squash, self.blink, self.cheer = k, healed, lift, squash, blink, cheer

    @property
    def wave(self):
        """A swing for tails, ears and wings: -1..1 over the frames."""
        return math.sin(self.k * math.pi / 2)


# [SECTION] The animals. Each draws on the 400 x 400 canvas, feet on GROUND.

def cat(p):
    base, shade, light, stripe = ORANGE, '#e08430', '#fbbf6e', '#d9722a'
    tail = -12 * p.wave if p.healed else 0
    b = path(f'M262,330 q70,-10 72,-80 q2,-40 -22,-58 q{f(14 + tail)},30 4,{f(60 + tail)} q-8,36 -60,46 Z', shade)
    b += path('M318,196 q14,12 14,30 q-8,-10 -20,-12 Z', stripe)
    b += ell(200, 300, 86, 82, base) + ell(214, 312, 60, 62, shade, 0.35) + ell(200, 318, 50, 58, CREAM)
    for x in (160, 240):
        b += path(f'M{x - 22},322 q0,-12 22,-12 q22,0 22,12 l0,44 q0,12 -22,12 q-22,0 -22,-12 Z', base)
        b += ell(x, 370, 26, 14, CREAM)
    if p.healed and p.cheer:  # a paw waved high
        b += ell(290, 236, 20, 34, base) + ell(296, 208, 18, 14, CREAM)
    if not p.healed:  # the sore leg: a red scratch, kept near, with a worried look
        b += stroke('M140,326 l18,-10 M142,340 l18,-10 M144,354 l18,-10', RED, 5)
    else:
        b += heart(160, 340, 11, PINK)
    # Head
    hx, hy = 200, 168
    for side in (-1, 1):
        ex = hx + side * 66
        b += poly([(ex - side * 34, hy - 50), (ex + side * 18, hy - 110), (ex + side * 36, hy - 20)], base)
        b += poly([(ex - side * 16, hy - 52), (ex + side * 14, hy - 92), (ex + side * 24, hy - 34)], PINK)
    b += ell(hx, hy, 108, 88, base) + ell(hx + 20, hy + 22, 86, 60, shade, 0.25) + ell(hx - 40, hy - 46, 34, 14, light,
                                                                                         0.7)
    b += path(f'M{hx - 12},{hy - 86} l6,30 l6,-30 Z M{hx - 40},{hy - 80} l10,26 l6,-28 Z M{hx + 26},{hy - 82} l4,28 '
              f'l10,-26 Z', stripe)
    b += ell(hx, hy + 38, 50, 36, CREAM)
    b += path(f'M{hx - 12},{hy + 16} q12,-6 24,0 q-4,12 -12,14 q-8,-2 -12,-14 Z', '#e8737f')
    for side in (-1, 1):
        for dy in (-6, 8):
            b += stroke(f'M{hx + side * 44},{hy + 26 + dy} l{side * 60},{dy * 0.8 - 4}', WHITE, 3.5, 0.9)
    b += eyes(hx, hy - 12, 40, 24, p.healed, p.blink, p.cheer, lid=base)
    b += cheeks(hx, hy + 28, 66, 15)
    b += mouth(hx, hy + 48, 32, p.healed, p.cheer)
    if not p.healed and not p.cheer:
        b += sick_sweat(hx + 96, hy - 44)
    return b, joy(p, [(60, 90, 16), (340, 70, 14), (330, 300, 12), (70, 250, 12)])


def kanarie(p):
    base, shade, light, beak = YELLOW, '#f0b93a', '#fff0a0', ORANGE
    wing = 14 * p.wave if p.healed else 0
    b = ''
    for x in (176, 224):
        b += stroke(f'M{x},350 l0,26 M{x - 12},380 l12,-6 l12,6', beak, 8)
    b += path('M200,372 q-40,0 -36,-20 l72,0 q4,20 -36,20 Z', shade)
    b += ell(200, 260, 104, 112, base) + ell(216, 280, 80, 86, shade, 0.3) + ell(200, 292, 64, 70, '#fff3c2')
    b += ell(160, 196, 40, 18, light, 0.75)
    for side in (-1, 1):  # the wings, flapping when it is well
        lift = -wing * 2 if p.cheer else -wing
        b += ell(200 + side * 100, 280 + lift, 30, 56, shade)
        b += ell(200 + side * 104, 300 + lift, 18, 30, '#e6a52e', 0.6)
    # The tuft: droopy when sick, perky when healed.
    if p.healed:
        b += path('M192,150 q-22,-42 -4,-58 q8,26 12,56 Z M204,150 q10,-50 34,-52 q-12,26 -26,56 Z', shade)
    else:
        b += path('M194,152 q-34,-18 -50,4 q26,-4 48,6 Z M206,152 q30,-24 48,-8 q-26,0 -46,14 Z', shade)
    if not p.healed:  # the bump on its head, and a little dizzy ring of stars
        b += ell(236, 170, 26, 20, '#f7a07e') + ell(230, 164, 10, 6, WHITE, 0.55)
        if not p.cheer:
            for i in range(3):
                a = p.k * 0.9 + i * 2.1
                b += star(200 + 70 * math.cos(a), 130 + 16 * math.sin(a), 10, '#fbe7a0')
    b += eyes(200, 228, 40, 22, p.healed, p.blink, p.cheer, lid=base)
    b += cheeks(200, 262, 64, 13)
    open_beak = p.healed and (p.cheer or p.k % 2 == 1)
    b += path('M176,252 q24,-14 48,0 q-8,22 -24,26 q-16,-4 -24,-26 Z', beak)
    if open_beak:
        b += path('M180,262 q20,10 40,0 q-6,26 -20,30 q-14,-4 -20,-30 Z', '#e07a2a') + ell(200, 272, 8, 6, '#c8484f')
    b += ell(192, 254, 8, 3, WHITE, 0.5)
    notes = ''
    if p.healed:  # it sings
        for i, (x, y) in enumerate([(320, 120), (80, 110), (340, 210)]):
            if p.cheer or (i + p.k) % 2 == 0:
                notes += ell(x, y + 26, 11, 9, PURPLE) + stroke(f'M{x + 10},{y + 24} l0,-34 q10,4 14,14', PURPLE, 4)
    return b, notes + joy(p, [(120, 60, 12), (290, 60, 14)])


def dog(p):
    base, shade, light, muzzle, ear = BROWN, '#9a613a', '#cf9565', TAN, '#6e442a'
    wag = 22 * p.wave if p.healed else 4 * p.wave
    b = path(f'M270,330 q30,-8 44,-40 q{f(wag * 0.5)},-30 {f(10 + wag)},-60 q6,12 -2,44 q-10,44 -50,64 Z', shade)
    b += ell(200, 302, 88, 80, base) + ell(218, 316, 62, 60, shade, 0.35) + ell(200, 322, 50, 54, muzzle)
    for x in (160, 240):
        b += path(f'M{x - 22},324 q0,-10 22,-10 q22,0 22,10 l0,42 q0,12 -22,12 q-22,0 -22,-12 Z', base)
        b += ell(x, 370, 26, 13, muzzle)
    hx, hy = 200, 170
    ear_drop = 0 if p.healed else 14
    b += ell(hx, hy, 100, 86, base) + ell(hx + 18, hy + 20, 80, 60, shade, 0.25) + ell(hx - 42, hy - 44, 32, 14, light,
                                                                                        0.7)
    for side in (-1, 1):
        b += path(f'M{hx + side * 70},{hy - 60} q{side * 50},-6 {side * 52},{50 + ear_drop} q0,{40 + ear_drop} '
                  f'{-side * 26},{40 + ear_drop} q{-side * 24},-20 {-side * 26},{-70 - ear_drop} Z', ear)
    b += ell(hx + 40, hy - 20, 26, 22, light, 0.8)  # a light patch round one eye
    b += ell(hx, hy + 40, 54, 38, muzzle)
    b += ell(hx, hy + 18, 17, 12, INK) + ell(hx - 5, hy + 14, 5, 3, WHITE, 0.6)
    b += eyes(hx, hy - 12, 40, 22, p.healed, p.blink, p.cheer, lid=base)
    b += cheeks(hx, hy + 30, 66, 14)
    b += mouth(hx, hy + 48, 34, p.healed, p.cheer)
    if p.healed and not p.cheer and not p.blink:
        b += path(f'M{hx - 12},{hy + 62} q0,30 12,30 q12,0 12,-30 Z', '#f48a8f')
    fleas = ''
    if not p.healed:  # little fleas hop about; it looks itchy, not unhappy
        spots = [(130, 240), (256, 220), (226, 300), (150, 130), (272, 150)]
        for i, (x, y) in enumerate(spots):
            dx, dy = 6 * math.sin(p.k * 1.7 + i), -10 * abs(math.sin(p.k * 1.3 + i * 0.7))
            fx, fy = x + dx, y + dy
            fleas += ell(fx, fy, 6, 5, '#3a2418') + stroke(f'M{f(fx - 5)},{f(fy + 4)} l-4,5 M{f(fx + 5)},{f(fy + 4)} '
                                                           f'l4,5', '#3a2418', 2)
            if i % 2 == p.k % 2:
                fleas += stroke(f'M{f(fx - 10)},{f(fy + 14)} q10,-12 20,0', '#3a2418', 2, 0.4)
    return b, fleas + joy(p, [(70, 80, 16), (330, 80, 14), (340, 260, 12)])


def duva(p):
    base, shade, light, neck, neck2 = '#a9b3d1', '#8b95b9', '#cfd6ea', '#6fbf9c', '#9a86d6'
    flap = 18 * p.wave if p.healed else 0
    b = ''
    for x in (178, 222):
        b += stroke(f'M{x},348 l0,28 M{x - 12},380 l12,-6 l12,6', '#f08a9a', 8)
    b += path('M200,360 q-54,10 -62,-16 l124,0 q-8,26 -62,16 Z', shade)  # tail
    b += ell(200, 282, 98, 88, base) + ell(214, 296, 76, 66, shade, 0.3) + ell(200, 306, 60, 54, light)
    b += ell(200, 212, 70, 30, neck) + ell(200, 222, 60, 20, neck2, 0.7)
    # Wings: the left one flaps; the right one is in a sling until it is well.
    up = flap * (2 if p.cheer else 1)
    b += ell(104, 274 - up, 28, 58, shade) + ell(100, 296 - up, 16, 30, '#78829f', 0.5)
    if p.healed:
        b += ell(296, 274 - up, 28, 58, shade) + ell(300, 296 - up, 16, 30, '#78829f', 0.5)
    else:
        b += ell(284, 286, 30, 50, shade)
        b += path('M250,268 q40,-14 60,6 l0,30 q-30,16 -60,0 Z', WHITE)  # the bandage
        b += path('M250,268 q40,-14 60,6 l0,8 q-30,-12 -60,2 Z', '#e3e6f2')
        b += stroke('M238,200 q40,40 76,80', '#f3f3fa', 10)  # the sling over the shoulder
        b += stroke('M262,290 l24,0', '#c8cde0', 3)
    hx, hy = 200, 160
    b += ell(hx, hy, 78, 70, base) + ell(hx + 14, hy + 16, 60, 50, shade, 0.25) + ell(hx - 30, hy - 38, 26, 11, light,
                                                                                        0.8)
    b += eyes(hx, hy - 8, 34, 20, p.healed, p.blink, p.cheer, lid=base)
    b += cheeks(hx, hy + 24, 52, 12)
    b += path(f'M{hx - 14},{hy + 20} q14,-10 28,0 q-6,22 -14,26 q-8,-4 -14,-26 Z', '#5b5870')
    b += ell(hx, hy + 18, 12, 6, '#e9e6f0')
    if p.healed:
        b += stroke(f'M{hx - 22},{hy + 52} q22,16 44,0', '#7a2e3b', 5)
    elif p.cheer:
        b += ell(hx, hy + 54, 6, 7, '#7a2e3b')
    else:
        b += stroke(f'M{hx - 14},{hy + 56} q14,-8 28,0', '#7a2e3b', 4)
    return b, joy(p, [(70, 120, 14), (330, 110, 16), (60, 250, 12)])


def kanin(p):
    base, shade, light, inner = '#ece4dc', '#d3c6ba', WHITE, PINK
    b = ''
    ear_tilt = 0 if p.healed else 26
    ear_bob = (-8 if p.cheer else 0) if p.healed else 0
    for side in (-1, 1):  # ears: up and proud when well, one flopped when sick
        tilt = ear_tilt if side == 1 else ear_tilt * 0.3
        t = f'rotate({side * (6 + tilt)} {200 + side * 30} 120)'
        b += group(ell(200 + side * 30, 50 + ear_bob, 24, 72, base) + ell(200 + side * 30, 56 + ear_bob, 12, 56, inner),
                   t)
    b += ell(200, 300, 92, 82, base) + ell(216, 314, 66, 62, shade, 0.35) + ell(200, 320, 54, 56, light)
    b += circle(300, 326, 24, WHITE)  # the tail
    for x in (150, 250):
        b += ell(x, 368, 44, 18, base) + ell(x + (-14 if x < 200 else 14), 370, 14, 8, inner, 0.7)
    arm = -24 if (p.healed and p.cheer) else 0
    b += ell(160, 300 + arm, 20, 34, base) + ell(240, 300 + arm, 20, 34, base)
    hx, hy = 200, 176
    b += ell(hx, hy, 92, 80, base) + ell(hx + 16, hy + 20, 72, 56, shade, 0.25) + ell(hx - 36, hy - 40, 28, 12, light)
    b += eyes(hx, hy - 10, 38, 22, p.healed, p.blink, p.cheer, lid=base)
    b += cheeks(hx, hy + 28, 60, 15)
    b += ell(hx, hy + 18, 12, 9, '#ef7f95')
    b += rect_teeth(hx, hy + 36)
    b += mouth(hx, hy + 48, 28, p.healed, p.cheer) if p.healed or p.cheer else stroke(
        f'M{hx - 16},{hy + 58} q16,-8 32,0', '#7a2e3b', 4)
    if not p.healed:  # sore spots: round, red and a little puffy
        for x, y, r in [(120, 290, 13), (268, 270, 11), (150, 200, 10), (228, 338, 10)]:
            b += circle(x, y, r + 4, '#f7b3a8') + circle(x, y, r, '#ef6f62') + circle(x - r * 0.3, y - r * 0.3, r * 0.3,
                                                                                     WHITE, 0.6)
    return b, joy(p, [(70, 110, 14), (330, 120, 16), (340, 280, 12), (60, 270, 12)])


def rect_teeth(x, y):
    return path(f'M{x - 12},{y} l24,0 l0,14 q-6,4 -12,0 q-6,4 -12,0 Z', WHITE) + stroke(f'M{x},{y} l0,12', '#d8d0c8', 2)


def spider(p):
    base, shade, light = PURPLE, '#7462c2', '#b3a6ec'
    b = ''
    wave = 12 * p.wave if p.healed else 0
    for i in range(4):  # eight legs, four each side, in little red shoes
        for side in (-1, 1):
            y0 = 250 + i * 22
            lift = (wave if (i + (side > 0)) % 2 == 0 else -wave) + (-30 if p.cheer and p.healed and i == 0 else 0)
            x0 = 200 + side * 60
            x1, y1 = 200 + side * (118 + i * 8), y0 - 40 + lift
            x2, y2 = 200 + side * (140 + i * 4), 356 + i * 6 + (lift if i == 0 else 0)
            b += stroke(f'M{x0},{y0} Q{x1},{f(y1)} {x2},{f(y2)}', shade, 16)
            b += ell(x2 + side * 6, y2 + 6, 14, 8, RED)
    b += ell(200, 220, 94, 86, shade) + ell(200, 214, 90, 80, base) + ell(170, 170, 34, 14, light, 0.7)  # abdomen
    b += ell(200, 300, 86, 72, base) + ell(214, 316, 64, 50, shade, 0.35)
    hx, hy = 200, 294
    # Eyes: two big and four small. Sore: red-rimmed and teary; healed: bright and shining.
    rim = '#f58a8a' if not p.healed else None
    small = [(146, 226), (254, 226), (174, 206), (226, 206)]
    for x, y in small:
        if rim:
            b += circle(x, y, 13, rim)
        b += circle(x, y, 10, WHITE) + circle(x, y + (0 if p.healed else 2), 6, '#2f2340') + circle(x - 2, y - 2, 2,
                                                                                                    WHITE)
    if rim:
        for side in (-1, 1):
            b += circle(hx + side * 36, hy - 24, 29, rim)
    b += eyes(hx, hy - 24, 36, 25, p.healed, p.blink, p.cheer, lid=base, brows=not p.healed)
    if not p.healed and not p.blink:
        b += path(f'M{hx - 54},{hy - 2} q-6,14 0,18 q6,-4 0,-18 Z', '#9fd6f2')  # a tear
    b += cheeks(hx, hy + 14, 62, 13)
    b += mouth(hx, hy + 32, 30, p.healed, p.cheer)
    return b, joy(p, [(70, 100, 14), (330, 100, 16), (200, 60, 12)])


def mus(p):
    base, shade, light, inner = '#b9b3c6', '#9d96ad', '#dcd8e6', PINK
    b = ''
    curl = 10 * p.wave
    b += stroke(f'M270,352 q70,10 80,-40 q{f(8 + curl)},-40 -24,-50', inner, 10)  # the tail
    b += ell(200, 308, 80, 72, base) + ell(214, 322, 58, 52, shade, 0.35) + ell(200, 326, 46, 46, light)
    for x in (160, 240):
        b += ell(x, 370, 32, 14, inner)
    arm = -22 if (p.healed and p.cheer) else 0
    b += ell(152, 300 + arm, 16, 28, base) + ell(248, 300 + arm, 16, 28, base)
    hx, hy = 200, 190
    for side in (-1, 1):
        droop = 0 if p.healed else 10
        b += circle(hx + side * 78, hy - 64 + droop, 52, base) + circle(hx + side * 78, hy - 60 + droop, 36, inner)
    b += ell(hx, hy, 90, 76, base) + ell(hx + 16, hy + 18, 70, 54, shade, 0.25) + ell(hx - 34, hy - 38, 26, 11, light)
    b += eyes(hx, hy - 10, 36, 21, p.healed, p.blink, p.cheer, lid=base)
    b += cheeks(hx, hy + 24, 58, 13)
    b += ell(hx, hy + 14, 13, 10, '#ef7f95') + ell(hx - 4, hy + 10, 4, 3, WHITE, 0.6)
    for side in (-1, 1):
        for dy in (-4, 10):
            b += stroke(f'M{hx + side * 30},{hy + 20 + dy} l{side * 56},{dy * 0.6 - 4}', '#7d768c', 3, 0.8)
    b += mouth(hx, hy + 40, 28, p.healed, p.cheer)
    extra = ''
    if not p.healed:  # muddy splotches, waiting for a bath
        for x, y, r in [(140, 300, 18), (250, 330, 14), (240, 160, 14), (180, 360, 12), (128, 200, 10)]:
            b += path(f'M{x - r},{y} q0,-{r} {r},-{r} q{r * 1.2},0 {r},{r} q0,{r * 0.9} -{r},{r * 0.8} '
                      f'q-{r * 1.1},0 -{r},-{r * 0.8} Z', '#8a6a4f', 0.85)
    else:  # a few soap bubbles left from the bath
        for i, (x, y, r) in enumerate([(80, 160, 16), (320, 130, 12), (330, 250, 18), (90, 280, 10)]):
            yy = y - 6 * ((p.k + i) % 3)
            extra += circle(x, yy, r, '#cfe9fb', 0.55) + circle(x - r * 0.35, yy - r * 0.35, r * 0.25, WHITE, 0.9)
    return b, extra + joy(p, [(200, 50, 14), (60, 90, 12)])


# A later animal whose own drawing is not there yet: a round body in its colour, feet, a face; a
# bandage on its head while sick.
PLACEHOLDER_COLOURS = {'Grodilainen': ('#7cc86a', '#5fae52'), 'Leguan': ('#9fd46e', '#7fb853'),
                       'Marsvin': ('#e0b07e', '#c8925f'), 'Snakey': ('#f0c85a', '#d9ac3f'),
                       'Snigel': ('#e8a7c0', '#d38aa6'), 'Turtle': ('#6fc3a4', '#52a88a'),
                       'Undulat': ('#7fc8f0', '#5eaedb'), 'Worm': ('#f4a6a0', '#e48a84')}


def placeholder(name):
    base, shade = PLACEHOLDER_COLOURS.get(name, (TAN, BROWN))

    def draw(p):
        b = ''
        for x in (160, 240):
            b += ell(x, 368, 30, 16, shade)
        b += ell(200, 270, 116, 108, base) + ell(216, 290, 88, 80, shade, 0.3) + ell(200, 300, 64, 60, CREAM, 0.8)
        b += ell(160, 196, 40, 16, WHITE, 0.5)
        b += eyes(200, 236, 40, 24, p.healed, p.blink, p.cheer, lid=base)
        b += cheeks(200, 262, 66, 14)
        b += mouth(200, 282, 30, p.healed, p.cheer)
        if not p.healed:
            b += rect(140, 168, 120, 26, WHITE, 13) + rect(192, 162, 16, 38, '#f4c1c1', 6)
            b += sick_sweat(300, 200)
        return b, joy(p, [(70, 100, 14), (330, 100, 16), (200, 60, 12)])

    return draw


# Taller animals are drawn a little smaller, so that the highest hop stays on the canvas.
SCALE = {'Kanin': 0.86}
DRAW = {'Cat': cat, 'Kanarie': kanarie, 'Dog': dog, 'Duva': duva, 'Kanin': kanin, 'Spider': spider, 'Mus': mus}


def own_drawings():
    """Every art/animals_<name>.py beside this one adds its animals' drawings (and scales)."""
    here = os.path.dirname(os.path.abspath(__file__))
    if here not in sys.path:
        sys.path.insert(0, here)
    for script in sorted(f for f in os.listdir(here) if f.startswith('animals_') and f.endswith('.py')):
        module = importlib.import_module(script[:-3])
        DRAW.update(getattr(module, 'DRAW', {}))
        SCALE.update(getattr(module, 'SCALE', {}))
    for name in ANIMALS:
        DRAW.setdefault(name, placeholder(name))


own_drawings()


def frame(name, healed, k, lift, squash, blink, cheer):
    pose = Pose(k, healed, lift, squash, blink, cheer)
    body, around = DRAW[name](pose)
    if name in SCALE:
        body = group(body, f'translate(200 {GROUND}) scale({SCALE[name]}) translate(-200 {-GROUND})')
    # Squash and stretch about the feet, then lift; the shadow stays on the ground and shrinks.
    stretch = 1 / squash if squash > 1 else 1 + (1 - squash) * 0.6
    t = (f'translate(0 {f(-lift)}) translate(200 {GROUND}) scale({stretch:.3f} {squash:.3f}) '
         f'translate(-200 {-GROUND})')
    under = shadow(200, GROUND - 4, 120 * (1 - lift / 120))
    mood = 'healed, beaming' if healed else 'sick, in a friendly way'
    return svg(SIZE, SIZE, under + group(body, t) + group(around, f'translate(0 {f(-lift * 0.5)})'),
               f'{name}, {mood}, frame {k}')


def figure_keys(folder, name):
    return [f'{folder}/{name}/{name}_{k}.svg' for k in range(len(IDLE) + len(SELECT))]


def figure_description(folder, name):
    return {'name': name, 'healed': STATES[folder], 'atlas': f'{folder}/{name}/{name}.atlas',
            'frames': figure_keys(folder, name), 'pixelsPerUnit': 1, 'size': [SIZE, SIZE], 'pivot': PIVOT,
            'ranges': RANGES, 'collider': COLLIDER}


def assets():
    """Every asset this writes, by its scoped key."""
    keys = []
    for folder in STATES:
        for name in ANIMALS:
            keys += figure_keys(folder, name) + [f'{folder}/{name}/Figure.json']
    return keys


def main(out):
    for folder, healed in STATES.items():
        for name in ANIMALS:
            for k, (lift, squash, blink, cheer) in enumerate(IDLE + SELECT):
                picture = frame(name, healed, k, lift, squash, blink, cheer)
                write_picture(out, f'{folder}/{name}/{name}_{k}.svg', picture, atlas_meta(PIVOT))
            write_json(resource(out, folder, name, 'Figure.json'), figure_description(folder, name))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_animals.py <generated content folder>')
    main(sys.argv[1])
