#!/usr/bin/env python3
"""Writes the snake's hatching treatment into the game's resources, below Treatments/Snakey/:

- Room/Room.svg: the warm terrarium behind it (a sandy floor, a heat lamp's glow, round
  succulents, pebbles and a straw nest), drawn at half resolution;
- Egg/Piece<k>.svg: the egg's seven shell pieces, each the spotted egg cut along its zigzag seams,
  and Egg/Crack<k>.svg: the crack drawn on each piece once it is tapped (vertex-coloured meshes,
  hidden until then); Egg/Sheen.svg: the shine across the whole egg, gone when it bursts;
- Body/ and Head/: the coiled snake inside and its head, as figures ("Sway" and "Happy", loops):
  they start when the egg has burst;
- Layout.json: where the pieces sit, in world units (the scene's camera shows 10 units of height):
  the egg, each piece's middle and its outline (the piece's tap area and body), the snake, the
  nest's floor and the push-away area;
- the sounds come from make_sounds_teeth67.py (their names are in SNAKEY_SOUNDS there).

Every picture is drawn at 128 pixels a world unit, the room at half that.
make_treatment_snakey.py <generated content folder>"""
import math
import sys

from make_sounds_teeth67 import SNAKEY_SOUNDS
from pawlo_art import (CREAM, GREEN, ORANGE, PINK, TAN, WHITE, YELLOW, atlas_meta, circle, ell, f, group, heart,
                       mesh_meta, path, poly, rect, resource, shadow, sparkle, stroke, svg, write_json,
                       write_picture)
from pawlo_faces import cheeks, eyes
from pawlo_treatment_art import figure, write_figures

PPU = 128
ROOT = 'Treatments/Snakey'
SHELL, SHELL_SHADE, SHELL_SPOT = '#fdf3e1', '#efdcbc', '#b5d98f'
CRACK = '#8a6a4f'
SNAKE, SNAKE_SHADE, SNAKE_LIGHT, BELLY = '#7cc35b', '#5ea646', '#a6dc86', '#fdd55a'

# [SECTION] The egg: its outline, its seams and the pieces between them (canvas y down).

EGG_SIZE = (440, 560)
EGG_AT = (0.0, -1.45)  # the egg canvas's middle, in the world
# Rows of pieces between zigzag seams (canvas y), each row cut into columns at these x.
SEAMS = [150, 290, 420]
COLUMNS = [[], [232], [206], [226]]
FLOOR_TOP = -3.62  # world y of the nest the egg sits in


def egg_outline(n=48):
    """The egg's outline, narrower at the top, clockwise from the top."""
    w, h = EGG_SIZE
    cx, cy, a, b = w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 8
    points = []
    for i in range(n):
        t = 2 * math.pi * i / n
        points.append((cx + a * math.sin(t) * (1 - 0.14 * math.cos(t)), cy - b * math.cos(t)))
    return points


def zigzag(y, teeth=9, depth=14, phase=0.0):
    """A seam across the whole canvas at height y: (x, y) points left to right."""
    w = EGG_SIZE[0]
    pts = []
    for i in range(teeth * 2 + 1):
        x = -20 + (w + 40) * i / (teeth * 2)
        pts.append((x, y + (depth if (i + phase) % 2 else -depth) * 0.5))
    return pts


def cut(seam, x0, x1):
    """The seam's points between x0 and x1, with its heights at both ends."""
    def at(x):
        for (ax, ay), (bx, by) in zip(seam, seam[1:]):
            if ax <= x <= bx:
                return ay + (by - ay) * (x - ax) / (bx - ax)
        return seam[0][1] if x < seam[0][0] else seam[-1][1]
    inside = [(x, y) for x, y in seam if x0 < x < x1]
    return [(x0, at(x0))] + inside + [(x1, at(x1))]


def clip(subject, clipper):
    """The subject polygon clipped by a convex, clockwise (on screen) polygon (Sutherland-Hodgman)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def meet(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = subject
    for a, b in zip(clipper, clipper[1:] + clipper[:1]):
        src, out = out, []
        for p, q in zip(src, src[1:] + src[:1]):
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(meet(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(meet(p, q, a, b))
    return out


def pieces():
    """The pieces' outlines (canvas points), top row first."""
    w, h = EGG_SIZE
    top = [(-20, -20), (w + 20, -20)]
    bottom = [(-20, h + 20), (w + 20, h + 20)]
    seams = [top] + [zigzag(y, phase=i) for i, y in enumerate(SEAMS)] + [bottom]
    outline = egg_outline()
    out = []
    for row in range(len(SEAMS) + 1):
        xs = [-20] + COLUMNS[row] + [w + 20]
        for x0, x1 in zip(xs, xs[1:]):
            upper = cut(seams[row], x0, x1)
            lower = cut(seams[row + 1], x0, x1)
            cell = upper + list(reversed(lower))
            out.append(clip(cell, outline))
    return out


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


PIECES = pieces()


def piece_box(k):
    """The piece's canvas: its bounds, rounded out to whole pixels with a margin."""
    x0, y0, x1, y1 = bounds(PIECES[k])
    return math.floor(x0) - 4, math.floor(y0) - 4, math.ceil(x1) + 4, math.ceil(y1) + 4


def egg_point(p):
    w, h = EGG_SIZE
    return [EGG_AT[0] + (p[0] - w / 2) / PPU, EGG_AT[1] + (h / 2 - p[1]) / PPU]


def piece_middle(k):
    x0, y0, x1, y1 = piece_box(k)
    return egg_point(((x0 + x1) / 2, (y0 + y1) / 2))


def d_of(points):
    return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in points) + ' Z'


def whole_egg():
    """The spotted egg, as every piece shows its part of it."""
    w, h = EGG_SIZE
    outline = d_of(egg_outline())
    b = path(outline, SHELL)
    b += ell(w / 2 + 70, h / 2 + 90, 150, 180, SHELL_SHADE, 0.45)
    for x, y, r in [(120, 150, 24), (300, 110, 18), (250, 230, 30), (110, 330, 20), (330, 330, 26),
                    (200, 430, 22), (320, 470, 16), (150, 500, 14), (210, 60, 12)]:
        b += ell(x, y, r, r * 0.8, SHELL_SPOT) + ell(x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.22, '#d6ecbd')
    return b


def piece(k):
    x0, y0, x1, y1 = piece_box(k)
    clip_id = f'p{k}'
    body = (f'<defs><clipPath id="{clip_id}"><path d="{d_of(PIECES[k])}"/></clipPath></defs>'
            f'<g clip-path="url(#{clip_id})">{whole_egg()}</g>')
    # A soft seam line along the piece's edge, so a fallen piece reads as a shell.
    body += stroke(d_of(PIECES[k]), SHELL_SHADE, 3, 0.8)
    return svg(x1 - x0, y1 - y0, group(body, f'translate({-x0} {-y0})'), f'a piece of the snake\'s egg, {k}')


def crack(k):
    """A zigzag crack across the piece, branching once."""
    x0, y0, x1, y1 = piece_box(k)
    w, h = x1 - x0, y1 - y0
    cx, cy = w / 2, h / 2
    span = min(w, h) * 0.36
    a = 0.6 + k * 0.9
    pts = []
    for i in range(5):
        t = -1 + i / 2
        wob = 10 if i % 2 else -10
        pts.append((cx + span * t * math.cos(a) - wob * math.sin(a), cy + span * t * math.sin(a) + wob * math.cos(a)))
    d = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts)
    bx, by = pts[2]
    branch = f'M{f(bx)},{f(by)} l{f(-span * 0.5 * math.sin(a))},{f(span * 0.5 * math.cos(a))}'
    b = stroke(d, CRACK, 6) + stroke(branch, CRACK, 4) + stroke(d, WHITE, 2, 0.5)
    return svg(w, h, b, f'the crack on piece {k}')


def sheen():
    w, h = EGG_SIZE
    b = ell(w * 0.34, h * 0.3, 46, 92, WHITE, 0.45) + ell(w * 0.3, h * 0.2, 16, 30, WHITE, 0.6)
    return svg(w, h, b, 'the shine on the whole egg')


# [SECTION] The snake inside

SNAKE_AT = (0.0, -2.85)  # the coil's middle, in the world
HEAD_AT = (0.05, -1.65)
BODY_SIZE = (300, 250)
HEAD_SIZE = (260, 220)
BODY_FRAMES = 4
HEAD_FRAMES = ['smile', 'tongue', 'tongue2', 'smile', 'blink', 'smile']


def coil(k):
    w, h = BODY_SIZE
    sway = 8 * math.sin(k * math.pi / 2)
    b = shadow(w / 2, h - 14, 124)
    for i, (y, rx, ry) in enumerate([(186, 130, 46), (134, 108, 42), (88, 82, 36)]):
        x = w / 2 + sway * (i - 1)
        b += ell(x, y, rx, ry, SNAKE) + ell(x + 10, y + 12, rx * 0.9, ry * 0.7, SNAKE_SHADE, 0.4)
        b += ell(x - rx * 0.35, y - ry * 0.45, rx * 0.35, ry * 0.22, SNAKE_LIGHT, 0.8)
        for j in range(5):  # the spots along the coil
            sx = x - rx * 0.7 + j * rx * 0.35
            b += circle(sx, y - ry * 0.1, 8, '#4f9a3a', 0.6)
    b += path(f'M{f(w / 2 + 120 + sway)},196 q30,-8 28,-40 q8,24 -4,48 Z', SNAKE)  # the tail's tip
    b += ell(w / 2 + sway * 0.5, 214, 76, 14, BELLY, 0.55)
    return svg(w, h, b, f'the coiled snake, frame {k}')


def head(pose):
    w, h = HEAD_SIZE
    cx, cy = w / 2, 110
    b = ell(cx, cy + 60, 60, 50, SNAKE)  # the neck
    b += ell(cx, cy, 110, 84, SNAKE) + ell(cx + 16, cy + 20, 90, 56, SNAKE_SHADE, 0.3)
    b += ell(cx - 40, cy - 46, 36, 14, SNAKE_LIGHT, 0.8)
    b += eyes(cx, cy - 16, 42, 24, True, blink=pose == 'blink', cheer=False, lid=SNAKE)
    b += cheeks(cx, cy + 22, 66, 13)
    b += stroke(f'M{f(cx - 36)},{f(cy + 34)} q36,26 72,0', '#2f5a28', 6)  # a wide smile
    if pose.startswith('tongue'):
        out = 34 if pose == 'tongue' else 46
        b += stroke(f'M{f(cx)},{f(cy + 44)} l0,{out} m0,0 l-10,12 m10,-12 l10,12', '#f26b5b', 5)
    b += circle(cx - 14, cy + 8, 4, '#2f5a28') + circle(cx + 14, cy + 8, 4, '#2f5a28')  # nostrils
    return svg(w, h, b, f'the snake\'s head, {pose}')


# [SECTION] The room

ROOM_SIZE = (400, 680)  # at half resolution: 6.25 x 10.6 units


def room():
    w, h = ROOM_SIZE
    b = rect(0, 0, w, h, '#fbe9c8') + rect(0, 0, w, 24, '#f3d9a8')
    b += circle(200, 40, 120, '#ffe39a', 0.5) + circle(200, 40, 70, '#fff0b8', 0.6)  # the heat lamp's glow
    b += rect(170, 0, 60, 30, '#e08430', 10) + ell(200, 32, 40, 12, '#fdd55a')
    for x, y, r, c in [(50, 360, 34, '#7cc35b'), (86, 380, 26, '#5bbfae'), (350, 350, 40, '#8bc870'),
                       (316, 380, 24, '#5bbfae')]:  # round succulents
        b += circle(x, y, r, c) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, WHITE, 0.3)
    b += rect(0, 400, w, h - 400, '#efc98c') + ell(200, 400, 260, 26, '#f6d8a4')  # the sand
    for x, y, r in [(40, 470, 10), (120, 520, 7), (300, 480, 12), (360, 560, 8), (70, 620, 9), (250, 640, 6)]:
        b += ell(x, y, r * 1.4, r, '#d9b27a')
    # The straw nest the egg sits in (world y about -3.6 at its middle).
    b += ell(200, 600, 150, 44, '#c9924e') + ell(200, 590, 132, 30, '#e0b06a')
    for i in range(14):
        x = 70 + i * 19
        b += stroke(f'M{x},{598 + (i % 3) * 6} q10,-14 24,-4', '#a8763c', 3)
    for i, (x, y) in enumerate([(60, 120), (340, 150), (80, 250)]):
        b += heart(x, y, 9, PINK, 0.5) if i % 2 else sparkle(x, y, 9, WHITE)
    return svg(w, h, b, 'the snake\'s warm terrarium')


# [SECTION] Keys and writing

def layout():
    out = {'egg': list(EGG_AT), 'snake': list(SNAKE_AT), 'head': list(HEAD_AT), 'floorTop': [0.0, FLOOR_TOP],
           'pushAway': {'x': 0.0, 'y': -2.2, 'angle': 0.0}, 'pushAwaySize': [2.8, 5.0]}
    out['pieces'] = [piece_middle(k) for k in range(len(PIECES))]
    for k, outline in enumerate(PIECES):
        mx, my = piece_middle(k)
        out[f'outline{k}'] = [[round(px - mx, 4), round(py - my, 4)] for px, py in map(egg_point, outline)]
    return out


FIGURES = {
    f'{ROOT}/Body': (BODY_FRAMES, [('Sway', 0, BODY_FRAMES - 1, True, 6)], BODY_SIZE),
    f'{ROOT}/Head': (len(HEAD_FRAMES), [('Happy', 0, len(HEAD_FRAMES) - 1, True, 6)], HEAD_SIZE),
}


ROOM = f'{ROOT}/Room/Room.svg'
LAYOUT = f'{ROOT}/Layout.json'
SHEEN = f'{ROOT}/Egg/Sheen.svg'


def piece_keys():
    return [f'{ROOT}/Egg/Piece{k}.svg' for k in range(len(PIECES))]


def crack_keys():
    return [f'{ROOT}/Egg/Crack{k}.svg' for k in range(len(PIECES))]


def atlas_frames():
    keys = [ROOM, SHEEN] + piece_keys()
    for folder, (frames, spec, size) in FIGURES.items():
        keys += figure(folder, frames, spec, size, PPU)[0]
    return keys


def assets():
    return sorted(atlas_frames() + crack_keys() + [f'{d}/Figure.json' for d in FIGURES] + [LAYOUT] +
                  [f'Audio/Effects/{n}.wav' for n in SNAKEY_SOUNDS])


def main(out):
    centre = atlas_meta([0.5, 0.5], PPU)
    write_picture(out, ROOM, room(), atlas_meta([0.5, 0.5], PPU // 2))
    write_picture(out, SHEEN, sheen(), centre)
    for k, (p, c) in enumerate(zip(piece_keys(), crack_keys())):
        write_picture(out, p, piece(k), centre)
        write_picture(out, c, crack(k), mesh_meta([0.5, 0.5], PPU))
    draws = {f'{ROOT}/Body': coil, f'{ROOT}/Head': lambda k: head(HEAD_FRAMES[k])}
    write_figures(out, FIGURES, draws, centre, PPU)
    write_json(resource(out, LAYOUT), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_snakey.py <generated content folder>')
    main(sys.argv[1])
