"""The guinea pig's waiting-room figure, drawn as make_animals.py draws every animal (the 400 x 400
canvas, feet on the ground line): a round tricoloured guinea pig with its big front teeth; sick, bits
of food are stuck between them and it looks sheepish; healed, its teeth shine and it beams."""
from pawlo_art import CREAM, GREEN, ORANGE, PINK, WHITE, YELLOW, circle, ell, path, poly, sparkle, stroke, f
from pawlo_faces import cheeks, eyes, mouth

FUR, FUR_SHADE, FUR_LIGHT = '#e8a25a', '#cf8444', '#f6c68c'
PATCH, BLAZE = '#8a5a3a', '#fffaf2'


def _joy(p, spots):
    if not p.healed:
        return ''
    body = ''
    for i, (x, y, r) in enumerate(spots):
        if p.cheer or (i + p.k) % 2 == 0:
            body += sparkle(x, y, r, YELLOW)
    return body


def marsvin(p):
    cx = 200
    b = ell(cx, 318, 130, 70, FUR) + ell(cx + 24, 334, 100, 50, FUR_SHADE, 0.35)  # the round body
    b += ell(cx - 76, 312, 60, 48, PATCH) + ell(cx + 72, 336, 46, 30, BLAZE)
    hop = -14 if (p.healed and p.cheer) else 0
    for x in (cx - 56, cx + 56):  # little paws, raised when it cheers
        b += ell(x, 372 + (hop if x > cx else 0), 24, 13, FUR_LIGHT)
    for side in (-1, 1):  # petal ears
        b += ell(cx + side * 90, 110, 30, 24, FUR_SHADE) + ell(cx + side * 92, 113, 20, 15, PINK)
    hy = 180
    b += ell(cx, hy, 118, 100, FUR) + ell(cx + 20, hy + 24, 94, 70, FUR_SHADE, 0.22)
    b += (f'<defs><clipPath id="marsvinHead"><ellipse cx="{cx}" cy="{hy}" rx="118" ry="100"/></clipPath></defs>'
          f'<g clip-path="url(#marsvinHead)">{ell(cx - 74, hy - 36, 72, 90, PATCH)}</g>')
    b += path(f'M{cx - 26},{hy - 92} q26,-12 52,0 q-4,72 -4,104 q-22,14 -44,0 q0,-32 -4,-104 Z', BLAZE)
    b += ell(cx, hy + 46, 70, 42, BLAZE)
    b += eyes(cx, hy - 14, 48, 20, p.healed, p.blink, p.cheer, lid=FUR)
    b += cheeks(cx, hy + 34, 74, 14)
    b += path(f'M{cx - 13},{hy + 18} q13,-7 26,0 q-4,11 -13,13 q-9,-2 -13,-13 Z', '#ef7f95')  # the nose
    b += mouth(cx, hy + 44, 30, p.healed, p.cheer)
    # The big front teeth under the nose.
    b += path(f'M{cx - 14},{hy + 40} l28,0 l0,22 q-7,5 -14,0 q-7,5 -14,0 Z', WHITE)
    b += stroke(f'M{cx},{hy + 40} l0,20', '#e6ddd2', 2)
    extra = ''
    if not p.healed:  # bits of food stuck between them
        b += path(f'M{cx - 4},{hy + 44} q-14,-2 -20,10 q12,2 20,-10 Z', GREEN)
        b += poly([(cx + 2, hy + 48), (cx + 14, hy + 50), (cx + 6, hy + 60)], ORANGE)
        b += ell(cx - 26, hy + 52, 4, 6, '#c98a4e')
        if not p.cheer and not p.blink:
            extra += stroke(f'M{cx + 96},{hy - 70} q10,-14 0,-26 M{cx + 110},{hy - 60} q10,-14 0,-26', '#b9a79a', 4,
                            0.6)
    else:  # shining clean teeth
        extra += sparkle(cx + 26, hy + 50, 9, WHITE) + sparkle(cx + 26, hy + 50, 5, YELLOW)
    for side in (-1, 1):
        for dy in (-4, 10):
            b += stroke(f'M{f(cx + side * 60)},{f(hy + 30 + dy)} l{side * 54},{f(dy * 0.6 - 6)}', CREAM, 3, 0.9)
    return b, extra + _joy(p, [(70, 90, 14), (330, 80, 16), (340, 270, 12), (60, 260, 12)])


DRAW = {'Marsvin': marsvin}
