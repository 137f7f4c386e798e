"""The snail Snigel in the waiting room, drawn like the other animals (make_animals.py picks up
DRAW): a round, warm snail on the 400 x 400 canvas with its feet on the ground line, a spiral shell
on its back and two feelers with eyes on their tips. Sick: a sad droop, the shell's spiral crowded
with little worms that wriggle out of it; healed: feelers up and a wide smile, the shell clean
with a shine."""
import math

from pawlo_art import PINK, WHITE, YELLOW, circle, ell, f, heart, path, sparkle, stroke
from pawlo_faces import cheeks, eyes, joy, mouth, sick_sweat

GROUND = 384  # the waiting room's ground line on the 400 x 400 canvas


BODY, BODY_SHADE, BODY_LIGHT = '#9ccf6a', '#7fb552', '#c5e69e'
SHELL, SHELL_SHADE, SHELL_LIGHT = '#f0a24a', '#d27f2e', '#fbc77d'
WORM = '#e58aa0'


def spiral(cx, cy, r, turns=2.4):
    """The shell's spiral as a round-capped line from the rim to the middle."""
    pts = []
    for i in range(60):
        t = i / 59
        a = -math.pi / 2 + t * turns * 2 * math.pi
        rr = r * (1 - 0.85 * t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts)


def snigel(p):
    sway = 6 * p.wave
    up = 0 if p.healed else 16
    # The foot: a long soft slug shape along the ground, the head rising at the left.
    b = path(f'M70,{GROUND - 6} q0,-30 40,-36 l210,-4 q46,0 52,30 q2,12 -14,12 Z', BODY_SHADE)
    b += path(f'M84,{GROUND - 10} q4,-26 36,-30 l196,-2 q30,2 34,24 Z', BODY)
    b += path('M96,340 q-10,-80 24,-140 q30,-40 60,-10 q14,40 4,150 Z', BODY)
    b += ell(112, 300, 10, 40, BODY_LIGHT, 0.55)
    # The feelers with their eyes on top.
    for x, tip in ((118, -10), (164, 10)):
        tx, ty = x + tip + sway, 110 + up
        b += stroke(f'M{x + 12},210 Q{f(x + tip * 0.5)},{f(150 + up)} {f(tx)},{f(ty)}', BODY, 12)
        b += circle(tx, ty, 13, BODY_LIGHT)
    b += eyes(134, 236, 20, 14, p.healed, p.blink, p.cheer, lid=BODY)
    b += cheeks(134, 262, 28, 8)
    b += mouth(134, 280, 28, p.healed, p.cheer)
    # The shell on its back.
    b += circle(268, 262, 92, SHELL_SHADE) + circle(262, 256, 86, SHELL)
    b += ell(232, 214, 30, 14, SHELL_LIGHT, 0.8)
    b += stroke(spiral(264, 262, 70), SHELL_SHADE, 10)
    extra = ''
    if not p.healed:  # little worms wriggling out of the shell
        for i, (x, y, a) in enumerate([(300, 190, -30), (330, 250, 10), (240, 330, 40)]):
            w = 8 * math.sin(p.k * 1.3 + i)
            extra += stroke(f'M{x},{y} q{f(12 + w)},{f(-10)} {f(22)},{f(4)} q{f(10 - w)},{f(12)} {f(22)},0', WORM, 9)
            extra += circle(x + 44, y + 4, 3, '#6a3b47')
        extra += sick_sweat(190, 170)
    else:
        extra += circle(226, 214, 8, WHITE, 0.9) + circle(300, 300, 6, YELLOW, 0.9)
    return b, extra + joy(p, [(60, 120, 14), (340, 120, 12)])


DRAW = {'Snigel': snigel}
