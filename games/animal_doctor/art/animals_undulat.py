"""The budgie's waiting-room figures for make_animals.py: sick with a pink lump of gum stuck on its
beak, beaming and flapping once it is healed (a few bubbles of gum left as confetti)."""
from pawlo_art import BLUE, GREEN, PINK, WHITE, YELLOW, circle, ell, path, sparkle, stroke
from pawlo_faces import cheeks, eyes

BASE, SHADE, LIGHT, FACE = GREEN, '#5fa845', '#a9dc8c', YELLOW
GUM, GUM_LIGHT = '#f59bc4', '#fcd3e6'


def undulat(p):
    wing = 16 * p.wave if p.healed else 3 * p.wave
    b = path('M188,300 l-16,70 q28,10 56,0 l-16,-70 Z', BLUE)  # the tail
    for x in (180, 220):
        b += stroke(f'M{x},340 l0,34 M{x - 12},378 q12,-10 24,0', '#f0a7a0', 8)
    b += ell(200, 280, 92, 96, BASE) + ell(214, 296, 70, 76, SHADE, 0.3) + ell(200, 300, 58, 64, LIGHT, 0.85)
    for side in (-1, 1):
        lift = -wing * (2 if p.cheer else 1)
        b += ell(200 + side * 88, 282 + lift, 26, 58, SHADE) + ell(200 + side * 90, 310 + lift, 14, 26, BLUE, 0.7)
    hx, hy = 200, 176
    b += circle(hx, hy, 84, BASE) + ell(hx, hy + 14, 72, 64, FACE)
    for i in range(3):
        b += stroke(f'M{hx - 56},{hy - 62 + i * 12} q28,-14 56,0 q28,14 56,0', '#3f7a2c', 5, 0.6)
    b += eyes(hx, hy - 4, 36, 20, p.healed, p.blink, p.cheer, lid=FACE)
    b += cheeks(hx, hy + 30, 58, 12)
    b += circle(hx - 20, hy + 66, 6, '#4c6fc7') + circle(hx + 20, hy + 66, 6, '#4c6fc7')
    b += path(f'M{hx - 18},{hy + 22} q18,-8 36,0 q-4,28 -18,36 q-14,-8 -18,-36 Z', '#f0a04b')
    around = ''
    if not p.healed:  # the gum on its beak, a strand drooping from it
        b += circle(hx + 4, hy + 44, 26, GUM) + ell(hx - 6, hy + 34, 9, 5, GUM_LIGHT)
        b += stroke(f'M{hx + 16},{hy + 62} q8,20 -2,{34 + 4 * p.wave}', GUM, 7)
    else:
        if p.cheer or p.k % 2:  # it sings, its beak open
            b += path(f'M{hx - 14},{hy + 34} q14,8 28,0 q-4,20 -14,24 q-10,-4 -14,-24 Z', '#c8484f')
        for i, (x, y, r) in enumerate([(70, 120, 12), (330, 110, 10), (320, 250, 14), (80, 260, 9)]):
            if p.cheer or (i + p.k) % 2 == 0:
                around += circle(x, y, r, GUM, 0.7) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, WHITE, 0.8)
        around += sparkle(200, 60, 14, YELLOW) if p.cheer else ''
    return b, around


DRAW = {'Undulat': undulat}
