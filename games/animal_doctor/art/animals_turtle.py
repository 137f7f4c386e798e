"""The turtle in the waiting room, drawn like the other animals (make_animals.py picks up DRAW): a
round, warm turtle on the 400 x 400 canvas with its feet on the ground line, a domed green shell
of soft plates, a friendly head out at the left. Sick: it lies on its back with its legs in the
air, worried and wobbling; healed: back on its feet, head up, beaming."""
import math

from pawlo_art import PINK, WHITE, YELLOW, circle, ell, f, group, heart, path, sparkle
from pawlo_faces import cheeks, eyes, joy, mouth, sick_sweat

GROUND = 384  # the waiting room's ground line on the 400 x 400 canvas


SHELL, SHELL_SHADE, SHELL_LIGHT = '#6fbf73', '#4f9e57', '#9edb96'
PLATE = '#8fd08a'
SKIN, SKIN_SHADE = '#c8d86a', '#a9bb4d'
BELLY = '#f4dc8a'


def shell(cx, cy, rx, ry):
    b = ell(cx, cy, rx + 6, ry + 6, SHELL_SHADE) + ell(cx, cy, rx, ry, SHELL)
    for dx, dy, r in [(0, -ry * 0.35, 0.3), (-rx * 0.5, -ry * 0.05, 0.24), (rx * 0.5, -ry * 0.05, 0.24),
                      (-rx * 0.22, ry * 0.35, 0.2), (rx * 0.22, ry * 0.35, 0.2)]:
        b += ell(cx + dx, cy + dy, rx * r, ry * r * 1.2, PLATE)
    return b + ell(cx - rx * 0.4, cy - ry * 0.55, rx * 0.3, ry * 0.14, SHELL_LIGHT, 0.8)


def head(x, y, p, flip=False):
    b = ell(x, y, 50, 42, SKIN) + ell(x + 10, y + 14, 36, 24, SKIN_SHADE, 0.3)
    b += eyes(x, y - 6, 20, 12, p.healed, p.blink, p.cheer, lid=SKIN)
    b += cheeks(x, y + 14, 28, 8)
    b += mouth(x, y + 22, 24, p.healed, p.cheer)
    return group(b, f'rotate(180 {x} {y})') if flip else b


def turtle(p):
    if p.healed:
        b = ''
        for x in (120, 170, 240, 290):  # the legs, standing
            b += ell(x, GROUND - 20, 22, 26, SKIN) + ell(x, GROUND - 6, 24, 10, SKIN_SHADE)
        b += path(f'M300,{GROUND - 40} q40,-4 46,14 q-24,6 -46,4 Z', SKIN)  # the tail
        b += ell(205, GROUND - 44, 120, 22, BELLY)
        b += shell(205, GROUND - 110, 120, 82)
        lift = -14 if p.cheer else 0
        b += head(82, 220 + lift, p)
    else:
        wob = 5 * p.wave
        b = ''
        for i, x in enumerate((120, 170, 240, 290)):  # legs kicking in the air
            k = 10 * math.sin(p.k * 1.6 + i)
            b += ell(x + k * 0.3, 190 + k - wob, 20, 30, SKIN)
        b += group(shell(205, 300, 120, 70) + ell(205, 240, 116, 26, BELLY), f'rotate({f(wob)} 205 {GROUND})')
        b += head(86, 300, p)
    extra = '' if p.healed else sick_sweat(70, 220)
    if p.healed:
        extra += circle(160, 180, 7, WHITE, 0.9) + circle(250, 190, 5, YELLOW, 0.9)
    return b, extra + joy(p, [(60, 110, 14), (340, 110, 12)])


DRAW = {'Turtle': turtle}
