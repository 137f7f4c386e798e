"""The worm's waiting-room figures for make_animals.py: sick standing tied in a knot, worried;
healed standing tall and straight, smiling, with hearts."""
from pawlo_art import PINK, WHITE, YELLOW, ell, heart, path, sparkle, stroke
from pawlo_faces import cheeks, eyes, mouth

BODY, RING, LIGHT = '#f4a2a6', '#e2868c', '#ffd0cc'


def worm(p):
    sway = 8 * p.wave
    b = ell(200, 378, 70, 10, '#3a2d48', 0.1)
    if p.healed:  # tall and straight, swaying with joy
        b += stroke(f'M200,372 C{200 + sway},300 {200 - sway},220 {200 + sway * 0.5},150', BODY, 70)
        for y in (330, 290, 250, 210):
            b += stroke(f'M172,{y} q28,8 56,0', RING, 5, 0.7)
    else:  # a knot in its middle
        b += stroke('M200,372 L200,150', BODY, 70)
        b += ell(200, 268, 62, 46, BODY) + ell(200, 268, 34, 22, RING)
        b += stroke('M150,272 q50,30 100,0', RING, 7)
        b += stroke('M172,340 q28,8 56,0 M172,210 q28,8 56,0', RING, 5, 0.7)
    hx, hy = 200 + (sway * 0.5 if p.healed else 0), 124
    b += ell(hx, hy, 64, 60, BODY) + ell(hx - 24, hy - 34, 20, 9, LIGHT, 0.8)
    b += eyes(hx, hy - 6, 26, 16, p.healed, p.blink, p.cheer, lid=BODY)
    b += cheeks(hx, hy + 20, 42, 10)
    b += mouth(hx, hy + 34, 20, p.healed, p.cheer)
    around = ''
    if p.healed:
        for i, (x, y, r) in enumerate([(90, 110, 12), (310, 90, 14), (320, 240, 10), (80, 250, 10)]):
            if p.cheer or (i + p.k) % 2 == 0:
                around += heart(x, y, r, PINK) if i % 2 else sparkle(x, y, r, YELLOW)
    else:
        around += path(f'M{hx + 62},{hy - 30} q-8,13 0,18 q8,-5 0,-18 Z', '#9fd6f2') + ell(hx + 60, hy - 18, 2, 3,
                                                                                         WHITE, 0.8)
    return b, around


DRAW = {'Worm': worm}
