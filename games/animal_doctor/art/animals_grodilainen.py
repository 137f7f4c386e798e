"""The frog ("Grodilainen") of the waiting room, sick and healed, for make_animals.py: drawn on its
400 x 400 canvas with the feet on the ground line (y 384). Sick: purple spots on its skin and a
grumpy wavy mouth; healed: clean and shining, a wide grin, a throat that puffs as it cheers."""
from pawlo_art import GREEN, INK, PINK, WHITE, YELLOW, circle, ell, heart, path, sparkle, stroke
from pawlo_faces import EYE_DARK, MOUTH, TONGUE

BASE, SHADE, LIGHT, BELLY = GREEN, '#5fa843', '#a6dc7f', '#f3efb0'
SPOT, SPOT_RIM = '#b0559e', '#d889c8'


def _eye(x, y, pose):
    body = circle(x, y, 40, BASE) + circle(x - 8, y - 14, 18, LIGHT, 0.45)
    if pose.blink or (pose.healed and pose.cheer):  # shut: a happy arc when well, a tired one when sick
        bow = -16 if pose.healed else 10
        return body + stroke(f'M{x - 20},{y + 2} Q{x},{y + bow} {x + 20},{y + 2}', EYE_DARK, 6)
    body += circle(x, y + 2, 27, WHITE) + circle(x + 2, y + 6, 14, EYE_DARK) + circle(x - 4, y, 5, WHITE)
    if not pose.healed:  # a heavy, grumpy lid
        body += path(f'M{x - 30},{y - 6} Q{x},{y - 4} {x + 30},{y - 6} L{x + 30},{y - 30} L{x - 30},{y - 30} Z', BASE)
        body += stroke(f'M{x - 28},{y - 6} Q{x},{y - 2} {x + 28},{y - 6}', SHADE, 4)
    return body


def grodilainen(p):
    b = ''
    for side in (-1, 1):  # the folded hind legs and their wide feet
        x = 200 + side * 112
        b += ell(x, 320, 62, 56, SHADE) + ell(x - side * 4, 314, 54, 46, BASE)
        b += ell(x + side * 22, 372, 54, 14, SHADE)
        for dx in (-28, -8, 12):
            b += circle(x + side * (22 + dx), 378, 9, LIGHT)
    b += ell(200, 280, 134, 104, BASE) + ell(200, 302, 84, 76, BELLY)
    if p.healed and p.cheer:  # the throat pouch puffed with a happy croak
        b += ell(200, 236, 56, 36, BELLY) + ell(190, 226, 24, 10, WHITE, 0.6)
    for side in (-1, 1):
        x = 200 + side * 56
        arm = -34 if (p.healed and p.cheer and side > 0) else 0
        b += path(f'M{x - 18},{300 + arm} q0,-12 18,-12 q18,0 18,12 l0,{60 - arm} q0,12 -18,12 q-18,0 -18,-12 Z', BASE)
        for dx in (-14, 0, 14):
            b += circle(x + dx, 372, 8, LIGHT)
    b += ell(200, 176, 142, 76, BASE) + ell(212, 190, 118, 50, SHADE, 0.2)
    for x in (136, 264):
        b += _eye(x, 118, p)
    b += ell(110, 208, 24, 13, PINK, 0.75) + ell(290, 208, 24, 13, PINK, 0.75)
    if p.healed:  # a wide grin, open when it cheers
        depth = 40 if p.cheer else 22
        b += path(f'M120,190 Q200,206 280,190 Q250,{190 + depth} 200,{192 + depth} Q150,{190 + depth} 120,190 Z', MOUTH)
        b += ell(200, 192 + depth * 0.7, 24, depth * 0.22, TONGUE)
    else:  # a grumpy wavy line
        wob = 5 if p.k % 2 else -5
        b += stroke(f'M118,200 Q160,{188 + wob} 200,196 Q240,{188 - wob} 282,200', INK, 6)
    extra = ''
    if not p.healed:  # spots on the skin
        for x, y, r in [(110, 270, 14), (292, 290, 12), (170, 140, 10), (250, 340, 11), (150, 350, 9)]:
            b += circle(x, y, r + 4, SPOT_RIM, 0.75) + circle(x, y, r, SPOT, 0.9)
    else:
        for i, (x, y, r) in enumerate([(60, 110, 14), (340, 120, 16), (350, 270, 12), (50, 260, 12)]):
            if p.cheer or (i + p.k) % 2 == 0:
                extra += heart(x, y, r * 0.8, PINK) if i % 3 == 2 else sparkle(x, y, r, YELLOW)
        extra += sparkle(150, 250, 8, WHITE) + sparkle(260, 300, 7, WHITE)
    return b, extra


DRAW = {'Grodilainen': grodilainen}
