"""The iguana ("Leguan") of the waiting room, sick and healed, for make_animals.py: drawn on its
400 x 400 canvas with the feet on the ground line (y 384). Sick: pestered by buzzing flies, its
crest drooping and its eye heavy; healed: crest up, a happy grin, the flies gone."""
from pawlo_art import INK, PINK, WHITE, YELLOW, circle, ell, group, heart, path, poly, sparkle, stroke
from pawlo_faces import EYE_DARK, MOUTH, TONGUE

BASE, SHADE, LIGHT, BELLY, CREST = '#6cc08a', '#4f9f6d', '#a8e0b6', '#e6f2b4', '#f59f3f'


def _fly(x, y, k):
    beat = 20 if k % 2 else -10
    b = ''
    for side in (-1, 1):
        b += group(ell(x + side * 8, y - 8, 7, 11, '#cfe9fb', 0.85), f'rotate({side * (30 + beat)} {x} {y})')
    return b + ell(x, y, 10, 11, '#4b4a8a') + circle(x - 4, y - 4, 3.5, WHITE) + circle(x + 4, y - 4, 3.5, WHITE)


def leguan(p):
    b = ''
    tail = 10 * p.wave if p.healed else 0
    b += path(f'M120,330 Q40,340 30,300 Q{24 + tail},256 70,250 Q50,280 70,300 Q90,318 140,304 Z', BASE)  # the tail
    b += ell(200, 316, 112, 56, BASE) + ell(206, 336, 86, 26, BELLY, 0.8) + ell(180, 290, 70, 14, LIGHT, 0.5)
    droop = 0 if p.healed else 8
    for i in range(6):  # the crest along the back: proud when well, drooping when sick
        x = 120 + i * 30
        tip = (-20 if p.healed else -8) - (6 if i % 2 else 0)
        b += poly([(x - 11, 272), (x + droop * 0.6, 272 + tip + droop * 0.3), (x + 11, 272)], CREST)
    for x in (150, 250):
        b += path(f'M{x - 16},340 q-4,24 -14,36 l34,0 q-2,-16 8,-36 Z', SHADE)
    # The head, raised at the right.
    hx, hy = 290, 220
    lift = -22 if (p.healed and p.cheer) else 0
    b += path(f'M240,300 Q250,{250 + lift} {hx - 10},{hy + 20 + lift} L{hx + 20},{hy + 44 + lift} Q280,280 276,320 Z',
              BASE)
    head = path(f'M{hx - 60},{hy + 30} Q{hx - 70},{hy - 50} {hx + 10},{hy - 60} Q{hx + 80},{hy - 62} {hx + 96},{hy} '
                f'Q{hx + 100},{hy + 30} {hx + 70},{hy + 40} Q{hx},{hy + 54} {hx - 60},{hy + 30} Z', BASE)
    head += path(f'M{hx - 30},{hy - 36} Q{hx + 20},{hy - 56} {hx + 60},{hy - 40} Q{hx + 10},{hy - 46} {hx - 20},{hy - 24} Z',
                 LIGHT, 0.7)
    head += circle(hx - 40, hy + 16, 12, '#f0c93e')
    ex, ey = hx + 4, hy - 14
    if p.blink or (p.healed and p.cheer):
        bow = -14 if p.healed else 8
        head += circle(ex, ey, 22, SHADE) + stroke(f'M{ex - 16},{ey + 2} Q{ex},{ey + bow} {ex + 16},{ey + 2}', EYE_DARK, 5)
    else:
        head += circle(ex, ey, 22, SHADE) + circle(ex, ey, 17, '#f6e27a') + circle(ex + 3, ey + 1, 8, EYE_DARK)
        head += circle(ex - 4, ey - 5, 4, WHITE)
        if not p.healed:
            head += path(f'M{ex - 20},{ey - 2} Q{ex},{ey - 6} {ex + 20},{ey - 2} L{ex + 20},{ey - 24} '
                         f'L{ex - 20},{ey - 24} Z', BASE)
    head += ell(hx + 36, hy + 12, 16, 9, PINK, 0.7)
    if p.healed:
        depth = 26 if p.cheer else 14
        head += path(f'M{hx + 20},{hy + 24} Q{hx + 60},{hy + 30} {hx + 94},{hy + 10} '
                     f'Q{hx + 70},{hy + 24 + depth} {hx + 30},{hy + 26 + depth * 0.6} Z', MOUTH)
        head += ell(hx + 56, hy + 26 + depth * 0.3, 12, depth * 0.2, TONGUE)
    else:
        head += stroke(f'M{hx + 24},{hy + 28} Q{hx + 60},{hy + 20} {hx + 92},{hy + 14}', INK, 5)
    b += group(head, f'translate(0 {lift})')
    extra = ''
    if not p.healed:  # flies buzzing round its head
        for i, (x, y) in enumerate([(250, 110), (350, 140), (330, 70)]):
            extra += _fly(x + (6 if (p.k + i) % 2 else -6), y + (4 if p.k % 2 else -4), p.k + i)
        extra += stroke('M236,126 q-10,-8 -4,-16 M364,160 q10,-4 8,-14', '#8e8cc4', 3, 0.7)
    else:
        for i, (x, y, r) in enumerate([(70, 120, 14), (330, 90, 16), (360, 260, 12), (60, 230, 12)]):
            if p.cheer or (i + p.k) % 2 == 0:
                extra += heart(x, y, r * 0.8, PINK) if i % 3 == 2 else sparkle(x, y, r, YELLOW)
    return b, extra


DRAW = {'Leguan': leguan}
