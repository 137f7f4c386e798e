"""The face parts' drawings: twelve eyes, twelve eyebrows, twelve mouths and eleven noses, each a
small set of numbers (shape, colours) that one drawing function per kind turns into SVG shapes, and
the expressions as changes of those numbers, so that an expression's in-between frame is the
halfway point between the part at rest and the full expression. Eyes open and close by their lids
(curves across the eye, v = c0 + c1 u + c2 u^2 over the eye's unit circle); a closed eye is a band
of ink between two lids. Filled shapes only, base, shade and light, no outlines."""
import math

from art2d_files import (BLUE, BROWN, DEEP_GREEN, GREEN, INK, ORANGE, PINK, PURPLE, RED, SHADOW, TAN, TEAL, WHITE, ell,
                         heart, poly, shade)

EXPRESSIONS = ['Happy', 'Disappointed', 'Blink', 'Surprised', 'Proud', 'Pleased']
KINDS = {  # kind: (how many, canvas width, height, expressions played on it)
    'Eye': (12, 160, 160, EXPRESSIONS),
    'Eyebrow': (12, 160, 80, [e for e in EXPRESSIONS if e != 'Blink']),
    'Mouth': (12, 200, 128, [e for e in EXPRESSIONS if e != 'Blink']),
    'Nose': (11, 120, 100, []),
}


def lerp(a, b, t):
    if isinstance(a, (tuple, list)):
        return tuple(lerp(x, y, t) for x, y in zip(a, b))
    if isinstance(a, bool):
        return b if t >= 1 else a
    return a + (b - a) * t


def blend(rest, full, t):
    return {k: lerp(rest[k], full.get(k, rest[k]), t) for k in rest}


# [SECTION] Eyes

OPEN = (-2.0, 0.0, 0.0)   # a lid clear of the eye
BELOW = (2.0, 0.0, 0.0)
EYES = [  # rx, ry, iris colour, iris share of the eye, lashes, two highlights
    (40, 44, BROWN, 0.62, 0, False), (42, 42, BLUE, 0.6, 0, False), (34, 50, DEEP_GREEN, 0.6, 0, True),
    (50, 38, PURPLE, 0.66, 0, False), (44, 46, INK, 0.78, 0, True), (30, 32, TEAL, 0.62, 0, False),
    (40, 44, ORANGE, 0.6, 3, False), (36, 48, BLUE, 0.62, 3, True), (46, 40, BROWN, 0.64, 0, True),
    (50, 40, GREEN, 0.6, 2, False), (44, 48, '#e0709a', 0.64, 3, True), (40, 38, '#a0522d', 0.66, 0, False),
]
EYE_REST = {'up': OPEN, 'lo': BELOW, 'scale': 1.0, 'pupil': 1.0, 'look': 0.0, 'closed': False}
EYE_FULL = {
    'Happy': {'up': (-0.3, 0.0, 0.45), 'lo': (-0.1, 0.0, 0.45), 'closed': True},
    'Disappointed': {'up': (-0.15, 0.4, 0.0), 'look': 0.25},
    'Blink': {'up': (0.3, 0.0, -0.35), 'lo': (0.48, 0.0, -0.35), 'closed': True},
    'Surprised': {'scale': 1.15, 'pupil': 0.72},
    'Proud': {'up': (0.02, 0.0, 0.0), 'look': -0.2},
    'Pleased': {'up': (-0.8, 0.0, 0.0), 'lo': (0.3, 0.0, 0.4)},
}


def lid(c, u):
    return c[0] + c[1] * u + c[2] * u * u


def clamp_to_lids(u, v, p):
    up, lo = lid(p['up'], u), lid(p['lo'], u)
    if up > lo:
        up = lo = (up + lo) / 2
    return min(max(v, up), lo)


def eye(variant, p, w=160, h=160):
    rx0, ry0, iris, share, lashes, two = EYES[variant]
    cx, cy = w / 2, h / 2 + 4
    rx, ry = rx0 * p['scale'], ry0 * p['scale']

    def region(shape_pts):
        out = []
        for x, y in shape_pts:
            u, v = (x - cx) / rx, (y - cy) / ry
            lim = math.sqrt(max(0.0, 1 - min(1.0, u * u)))
            v = min(max(v, -lim), lim)
            out.append((cx + u * rx, cy + clamp_to_lids(u, v, p) * ry))
        return out

    def circle(x0, y0, r, n=48):
        return [(x0 + r * math.cos(2 * math.pi * i / n), y0 + r * math.sin(2 * math.pi * i / n)) for i in range(n)]

    white = [(cx + rx * math.cos(2 * math.pi * i / 72), cy + ry * math.sin(2 * math.pi * i / 72)) for i in range(72)]
    if p['closed']:
        return poly(region(white), INK)
    parts = [poly(region([(x, y + 3) for x, y in white]), '#ddd3e6'), poly(region(white), WHITE)]
    ri = min(rx, ry) * share
    ix, iy = cx, cy + p['look'] * ry * 0.5
    parts.append(poly(region(circle(ix, iy, ri)), iris))
    parts.append(poly(region(circle(ix, iy + ri * 0.35, ri * 0.7)), shade(iris, 0.8)))
    parts.append(poly(region(circle(ix, iy, ri * 0.55 * p['pupil'])), INK))
    for hx, hy, hr in ([(-0.35, -0.4, 0.28)] + ([(0.35, 0.3, 0.13)] if two else [])):
        x, y, r = ix + hx * ri, iy + hy * ri, hr * ri
        if abs(clamp_to_lids((x - cx) / rx, (y - cy) / ry, p) * ry + cy - y) < 0.5:
            parts.append(ell(x, y, r, r, WHITE, 0.95))
    for k in range(lashes):
        u = 0.3 + 0.3 * k
        top = max(-math.sqrt(1 - u * u), lid(p['up'], u))
        x, y = cx + u * rx, cy + top * ry
        a = math.radians(-60 + 25 * k)
        tip = (x + 16 * math.cos(a), y + 16 * math.sin(a))
        side = (math.cos(a + math.pi / 2) * 4, math.sin(a + math.pi / 2) * 4)
        parts.append(poly([(x - side[0], y - side[1]), tip, (x + side[0], y + side[1])], INK))
    return ''.join(parts)


# [SECTION] Eyebrows

BROWS = [  # thickness, arch, colour, taper
    (12, 8, BROWN, 0.5), (16, 4, '#7a4a2e', 0.3), (9, 12, INK, 0.6), (14, 10, '#c0552f', 0.4),
    (18, 6, '#6b4226', 0.2), (10, 2, TAN, 0.5), (13, 14, '#7a4a2e', 0.6), (8, 8, INK, 0.2),
    (15, 9, '#a86d3a', 0.55), (12, 0, '#5a4a9a', 0.3), (17, 12, BROWN, 0.5), (11, 5, '#c98a50', 0.6),
]
BROW_REST = {'raise': 0.0, 'arch': 0.0, 'tilt': 0.0}
BROW_FULL = {
    'Happy': {'raise': -8.0, 'arch': 4.0},
    'Disappointed': {'raise': -3.0, 'arch': -4.0, 'tilt': 9.0},
    'Surprised': {'raise': -14.0, 'arch': 6.0},
    'Proud': {'raise': -6.0, 'tilt': -6.0},
    'Pleased': {'raise': -4.0, 'arch': 2.0},
}


def eyebrow(variant, p, w=160, h=80):
    thick, arch, colour, taper = BROWS[variant]
    cx, cy = w / 2, h / 2 + 10
    arch += p['arch']

    def centre(u):
        return cx + u * 58, cy - arch * (1 - u * u) + p['tilt'] * u + p['raise']

    n = 24
    top, bottom = [], []
    for i in range(n + 1):
        u = -1 + 2 * i / n
        x, y = centre(u)
        t = thick * (1 - taper * u * u) / 2
        top.append((x, y - t))
        bottom.append((x, y + t))
    body = top + bottom[::-1]
    light = [(x, y + thick * 0.12) for x, y in top[4:-6]] + [(x, y - thick * 0.12) for x, y in
                                                              [centre(-1 + 2 * i / n) for i in range(n - 6, 3, -1)]]
    return poly([(x, y + 2) for x, y in body], shade(colour, 0.75)) + poly(body, colour) + poly(light, WHITE, 0.25)


# [SECTION] Mouths

MOUTHS = [  # width, upper, lower (the two lip curves' depth at the middle), corner lift, skew, teeth, tongue, wave
    {'W': 60, 'au': 0, 'al': 0, 'lift': 8, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 0},
    {'W': 96, 'au': 0, 'al': 0, 'lift': 12, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 0},
    {'W': 90, 'au': -2, 'al': 24, 'lift': 10, 'skew': 0, 'teeth': 1, 'tongue': 0, 'wave': 0},
    {'W': 80, 'au': -2, 'al': 26, 'lift': 8, 'skew': 0, 'teeth': 0, 'tongue': 1, 'wave': 0},
    {'W': 70, 'au': 0, 'al': 0, 'lift': 2, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 1},
    {'W': 34, 'au': -14, 'al': 16, 'lift': 0, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 0},
    {'W': 84, 'au': -2, 'al': 20, 'lift': 8, 'skew': 0, 'teeth': 0.5, 'tongue': 0, 'wave': 0},
    {'W': 56, 'au': 0, 'al': 0, 'lift': 3, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 0},
    {'W': 110, 'au': -4, 'al': 40, 'lift': 12, 'skew': 0, 'teeth': 1, 'tongue': 1, 'wave': 0},
    {'W': 70, 'au': 0, 'al': 0, 'lift': 6, 'skew': 8, 'teeth': 0, 'tongue': 0, 'wave': 0},
    {'W': 76, 'au': 0, 'al': 0, 'lift': 10, 'skew': 0, 'teeth': 0, 'tongue': 0.7, 'wave': 0},
    {'W': 50, 'au': 0, 'al': 0, 'lift': 7, 'skew': 0, 'teeth': 0.3, 'tongue': 0, 'wave': 0},
]
MOUTH_FULL = {
    'Happy': {'W': 100, 'au': -2, 'al': 30, 'lift': 14, 'skew': 0, 'wave': 0},
    'Disappointed': {'au': 0, 'al': 0, 'lift': -12, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 0},
    'Surprised': {'W': 40, 'au': -18, 'al': 20, 'lift': 0, 'skew': 0, 'teeth': 0, 'tongue': 0.4, 'wave': 0},
    'Proud': {'au': 0, 'al': 0, 'lift': 6, 'skew': 10, 'teeth': 0, 'tongue': 0, 'wave': 0},
    'Pleased': {'W': 100, 'au': 0, 'al': 0, 'lift': 14, 'skew': 0, 'teeth': 0, 'tongue': 0, 'wave': 0},
}


def mouth(variant, p, w=200, h=128):
    cx, cy = w / 2, 52.0
    half = p['W'] / 2

    def base(u):
        return cy - p['lift'] * u * u + p['skew'] * u - p['wave'] * 8 * (1 - abs(math.sin(math.pi * u)))

    us = [-1 + 2 * i / 32 for i in range(33)]
    upper = [(cx + u * half, base(u) + p['au'] * (1 - u * u)) for u in us]
    lower = [(cx + u * half, base(u) + p['al'] * (1 - u * u)) for u in us]
    if p['al'] - p['au'] < 5:
        t = [4.5 * (1 - 0.5 * u * u) for u in us]
        top = [(x, y - tt) for (x, y), tt in zip(upper, t)]
        bot = [(x, y + tt) for (x, y), tt in zip(upper, t)][::-1]
        parts = [poly([(x, y + 2) for x, y in top + bot], '#5a2238'), poly(top + bot, '#8a3450')]
        if p['tongue'] > 0.05:  # a tongue out under the closed lips
            r = 14 * p['tongue']
            parts.insert(0, ell(cx + 6, base(0) + r * 0.8, r, r * 1.1, '#e8708a'))
        if p['teeth'] > 0.05:
            s = 9 * p['teeth'] + 3
            parts.append(poly([(cx + 10, base(0.2) + 2), (cx + 10 + s * 0.8, base(0.2) + 2), (cx + 12, base(0.2) + s + 2)],
                              WHITE))
        return ''.join(parts)
    opening = upper + lower[::-1]
    parts = [poly([(x, y + 3) for x, y in opening], '#5a2238'), poly(opening, '#8a3450')]

    def inside(pts):
        out = []
        for x, y in pts:
            u = max(-1.0, min(1.0, (x - cx) / half))
            y0, y1 = base(u) + p['au'] * (1 - u * u), base(u) + p['al'] * (1 - u * u)
            out.append((cx + u * half, min(max(y, y0), y1)))
        return out

    depth = p['al'] - p['au']
    if p['tongue'] > 0.05:
        r = depth * 0.45 * (0.6 + 0.4 * p['tongue'])
        ty = base(0) + p['al'] - r * 0.6
        parts.append(poly(inside([(cx + r * 1.3 * math.cos(a / 24 * 2 * math.pi), ty + r * math.sin(a / 24 * 2 * math.pi))
                                  for a in range(24)]), '#e8708a'))
    if p['teeth'] > 0.05:
        band = [(cx + u * half * 0.8, base(u * 0.8) + p['au'] * (1 - 0.64 * u * u) - 1) for u in us]
        band += [(x, y + 5 + 5 * p['teeth']) for x, y in band[::-1]]
        parts.append(poly(inside(band), WHITE))
    parts.append(ell(cx - half * 0.35, base(-0.35) + p['au'] * 0.8 + 3, half * 0.16, 2.5, WHITE, 0.25))
    return ''.join(parts)


# [SECTION] Noses

NOSES = [  # shape, colour
    ('ball', '#f08a8a'), ('oval', BROWN), ('triangle', '#e8634a'), ('heart', PINK), ('button', TAN),
    ('bean', '#c0552f'), ('dot', INK), ('cat', '#f6a5b5'), ('long', ORANGE), ('berry', RED), ('drop', PURPLE),
]


def nose(variant, w=120, h=100):
    kind, colour = NOSES[variant]
    cx, cy = w / 2, h / 2 - 4

    def shape(dx, dy, k, fill, op=None):
        if kind == 'triangle' or kind == 'cat':
            down = 1 if kind == 'cat' else -1
            pts = []
            for i in range(60):
                a = 2 * math.pi * i / 60
                r = 1 + 0.18 * math.cos(3 * (a + (math.pi / 2 if down > 0 else -math.pi / 2)))
                pts.append((cx + dx + 30 * k * r * math.cos(a), cy + dy + 26 * k * r * math.sin(a)))
            return poly(pts, fill, op)
        if kind == 'heart':
            return heart(cx + dx, cy + dy, 30 * k, fill)
        if kind == 'drop':
            pts = [(cx + dx + 34 * k * math.sin(t) * math.sin(t / 2), cy + dy - 30 * k * math.cos(t))
                   for t in [2 * math.pi * i / 48 for i in range(48)]]
            return poly(pts, fill, op)
        rx, ry = {'ball': (30, 28), 'oval': (36, 24), 'button': (32, 30), 'bean': (40, 22), 'dot': (16, 14),
                  'long': (20, 34), 'berry': (30, 32)}[kind]
        return ell(cx + dx, cy + dy, rx * k, ry * k, fill, op)

    parts = [ell(cx, h - 14, 30, 6, SHADOW, 0.18), shape(0, 4, 1.0, shade(colour, 0.78)), shape(0, 0, 1.0, colour)]
    if kind == 'button':
        parts += [ell(cx - 10, cy + 4, 5, 7, shade(colour, 0.6)), ell(cx + 10, cy + 4, 5, 7, shade(colour, 0.6))]
    if kind == 'berry':
        parts += [ell(cx + x, cy + y, 2.2, 3, '#ffe08a') for x, y in ((-12, -4), (6, -10), (12, 6), (-4, 10), (-16, 10))]
    parts.append(shape(-8, -8, 0.32, WHITE, 0.55) if kind not in ('heart', 'drop') else
                 ell(cx - 9, cy - 10, 7, 4.5, WHITE, 0.55))
    return ''.join(parts)


# [SECTION] Frames

def frames(kind, variant):
    """The part's frames as (sprite suffix, SVG body): the rest frame, then for each expression the
    in-between and the full frame."""
    count, w, h, expressions = KINDS[kind]
    if kind == 'Nose':
        return [('Rest', nose(variant, w, h))]
    if kind == 'Eye':
        draw, rest, full = eye, EYE_REST, EYE_FULL
    elif kind == 'Eyebrow':
        draw, rest, full = eyebrow, BROW_REST, BROW_FULL
    else:
        draw, rest, full = mouth, MOUTHS[variant], MOUTH_FULL
    out = [('Rest', draw(variant, rest, w, h))]
    for e in expressions:
        out.append((e + '_a', draw(variant, blend(rest, full[e], 0.5), w, h)))
        out.append((e + '_b', draw(variant, blend(rest, full[e], 1.0), w, h)))
    return out


def names():
    return [f'{kind}_{i}' for kind, (count, _, _, _) in KINDS.items() for i in range(1, count + 1)]

