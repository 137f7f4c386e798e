"""The snake's waiting-room figure, drawn as make_animals.py draws every animal (the 400 x 400 canvas,
feet on the ground line): sick, it is still inside its spotted egg, peeking out through a crack with
a hopeful eye while the egg wobbles; healed, it sits coiled and beaming, a bit of shell on its head."""
import math

from pawlo_art import PINK, WHITE, YELLOW, circle, ell, path, sparkle, stroke, f
from pawlo_faces import cheeks, eyes

SHELL, SHELL_SHADE, SPOT = '#f9e4c4', '#e8c995', '#a9d47e'
SNAKE, SNAKE_SHADE, SNAKE_LIGHT = '#7cc35b', '#5ea646', '#a6dc86'


def _egg(p):
    wobble = 5 * p.wave
    t = f'rotate({f(wobble)} 200 384)'
    b = path('M200,94 C300,94 334,250 326,300 C318,360 270,384 200,384 C130,384 82,360 74,300 '
             'C66,250 100,94 200,94 Z', SHELL)
    b += ell(236, 290, 70, 80, SHELL_SHADE, 0.5)
    for x, y, r in [(150, 170, 16), (246, 150, 12), (220, 240, 20), (128, 290, 14), (270, 330, 16)]:
        b += ell(x, y, r, r * 0.8, SPOT)
    # The crack it peeks through, and its eye in the dark gap.
    b += path('M130,214 l26,-20 l20,24 l24,-22 l22,22 l24,-18 l12,26 l-26,14 l-22,-14 l-24,20 l-22,-20 '
              'l-24,14 Z', '#3a2d48')
    look = -3 if p.cheer else 2
    for x in (180, 218):  # two hopeful eyes in the dark gap
        if p.blink:
            b += stroke(f'M{x - 8},{216} q8,5 16,0', WHITE, 3)
        else:
            b += circle(x, 214 + look, 10, WHITE) + circle(x, 215 + look, 6, '#2f2340') + circle(x - 3, 211 + look, 2,
                                                                                              WHITE)
    b += stroke('M120,150 l12,16 l-6,12', '#8a6a4f', 4) + stroke('M270,260 l-10,14 l8,10', '#8a6a4f', 4)
    b += ell(140, 140, 18, 30, WHITE, 0.5)
    return f'<g transform="{t}">{b}</g>'


def _coiled(p):
    b = ''
    sway = 6 * p.wave
    for i, (y, rx, ry) in enumerate([(340, 120, 40), (290, 100, 36), (246, 78, 32)]):
        x = 200 + sway * (i - 1)
        b += ell(x, y, rx, ry, SNAKE) + ell(x + 8, y + 10, rx * 0.9, ry * 0.66, SNAKE_SHADE, 0.4)
        b += ell(x - rx * 0.35, y - ry * 0.45, rx * 0.32, ry * 0.22, SNAKE_LIGHT, 0.8)
    b += path(f'M{f(312 + sway)},340 q26,-6 24,-34 q8,20 -4,40 Z', SNAKE)
    hop = -16 if p.cheer else 0
    hx, hy = 200 + sway, 176 + hop
    b += ell(hx, hy + 44, 40, 34, SNAKE)
    b += ell(hx, hy, 86, 66, SNAKE) + ell(hx + 12, hy + 16, 70, 44, SNAKE_SHADE, 0.3)
    b += eyes(hx, hy - 12, 34, 20, True, p.blink, p.cheer, lid=SNAKE)
    b += cheeks(hx, hy + 18, 52, 11)
    b += stroke(f'M{f(hx - 28)},{f(hy + 28)} q28,22 56,0', '#2f5a28', 5)
    if p.k % 2 == 1 or p.cheer:
        b += stroke(f'M{f(hx)},{f(hy + 38)} l0,24 l-8,10 M{f(hx)},{f(hy + 62)} l8,10', '#f26b5b', 4)
    # A bit of shell still on its head.
    b += path(f'M{f(hx - 44)},{f(hy - 50)} l14,-16 l12,10 l14,-14 l12,12 l14,-8 l-6,20 q-30,8 -60,-4 Z', SHELL)
    return b


def snakey(p):
    if not p.healed:
        return _egg(p), ''
    around = ''
    for i, (x, y, r) in enumerate([(70, 100, 14), (330, 110, 16), (340, 280, 12), (60, 270, 12)]):
        if p.cheer or (i + p.k) % 2 == 0:
            around += sparkle(x, y, r, YELLOW) if i % 2 == 0 else sparkle(x, y, r * 0.8, PINK)
    for i in range(5):  # the broken shell round it
        a = math.pi * (0.1 + 0.2 * i)
        x, y = 200 - 150 * math.cos(a), 378 - 10 * math.sin(a)
        around += path(f'M{f(x - 16)},{f(y)} l8,-14 l10,8 l10,-10 l6,16 Z', SHELL_SHADE)
    return _coiled(p), around


DRAW = {'Snakey': snakey}
