#!/usr/bin/env python3
"""Writes the feeding scene's art into the game's resources (below FeedAnimals/):

- Kitchen.svg and Table.svg: the warm kitchen behind the meal and the wooden table top the food
  lies on (vertex-coloured meshes);
- one feeding set per animal, FeedAnimals/<Name>/:
  - Body/: the animal as the waiting room draws it, healed, in frames with the named ranges "Happy"
    (breathing and a blink), "Eat" (munching), "VeryHappy" (a happy bounce), "Sleepy" (eyes shut,
    sinking into sleep) and, for the animals that eat in three steps, "StartEat" (leaning in, mouth
    wide) and "EndEat" (a last lick);
  - Dream/: the sleepy "z z z" over its head, a part with only "Sleepy" (hidden the rest of the time);
  - <Food>/: each food's drawings, from whole to a last nibble (the bites eaten from the top), with a
    Figure.json whose one range spans them (a food of N + 1 drawings takes N + 1 bites);
  - Set.json: where the parts, the mouth and the foods stand (world units about the set's origin),
    the collider of each drawing (a box round what is left), the foods' sounds, crumbs and handling
    values, the eater's timings and the leaning pieces.

The animals are drawn by the waiting room's draw functions (make_animals.py and every
art/animals_<name>.py beside it, whose optional MOUTH gives the mouth's point on the 400 x 400
canvas); an animal whose drawing is not there yet gets a plain round stand-in. The sounds are
make_sounds_feed67.py's. make_feeding.py <generated content folder>"""
import glob
import importlib
import os
import sys

import make_animals
from make_animals import GROUND, IDLE, SELECT, SIZE, Pose
from pawlo_art import (BROWN, CREAM, GREEN, INK, ORANGE, PINK, RED, TAN, WHITE, YELLOW, atlas_meta, circle, ell,
                       f, group, mesh_meta, path, rect, resource, shadow, stroke, svg, write_json, write_picture)
from pawlo_faces import eyes, mouth

ROOT = 'FeedAnimals'
KITCHEN = f'{ROOT}/Kitchen.svg'
TABLE = f'{ROOT}/Table.svg'
BODY_PPU = 80  # the 400-pixel canvas is five units: the animal fills the screen's width
FOOD_PPU = 128
BODY_AT = (0.0, -3.45)  # the feet, world units about the set's origin
TABLE_TOP = -3.6
PIVOT = [0.5, (SIZE - GROUND) / SIZE]

ANIMALS = ['Cat', 'Kanarie', 'Dog', 'Duva', 'Kanin', 'Spider', 'Mus',
           'Grodilainen', 'Leguan', 'Marsvin', 'Snakey', 'Snigel', 'Turtle', 'Undulat', 'Worm']

# Where the mouths are on the waiting room's canvas (the seven drawn in make_animals.py, the later
# eight in their art/animals_<name>.py; measured on their drawings: the iguana, the snail and the
# turtle look sideways).
MOUTHS = {'Cat': (200, 226), 'Kanarie': (200, 266), 'Dog': (200, 228), 'Duva': (200, 210), 'Kanin': (200, 234),
          'Spider': (200, 336), 'Mus': (200, 236), 'Grodilainen': (200, 200), 'Leguan': (350, 240),
          'Marsvin': (200, 212), 'Snakey': (200, 210), 'Snigel': (136, 236), 'Turtle': (80, 244),
          'Undulat': (200, 214), 'Worm': (200, 162)}
DEFAULT_MOUTH = (200, 220)

# The animals that eat in three steps ("StartEat", "Eat", "EndEat"), and those of them that chew on
# their own clock (seconds a bite).
THREE_STEPS = {'Dog', 'Marsvin'}
CHEW = {'Marsvin': 0.35}
# A mouth that has no trigger and looks for the food's colliders instead.
POLLING = {'Undulat'}


# [SECTION] The animals' drawings

def draw_table():
    """The waiting room's draw functions, the seven and every art/animals_<name>.py, with their scales
    and mouths."""
    draw, scale, mouths = dict(make_animals.DRAW), dict(make_animals.SCALE), dict(MOUTHS)
    here = os.path.dirname(os.path.abspath(__file__))
    for file in sorted(glob.glob(os.path.join(here, 'animals_*.py'))):
        module = importlib.import_module(os.path.basename(file)[:-3])
        draw.update(getattr(module, 'DRAW', {}))
        scale.update(getattr(module, 'SCALE', {}))
        mouth = getattr(module, 'MOUTH', None)  # (a figure may import a colour of that name)
        if isinstance(mouth, dict):
            mouths.update(mouth)
    return draw, scale, mouths


# A stand-in's colour, until the animal's own drawing comes.
STAND_IN = {'Grodilainen': GREEN, 'Leguan': '#6fbf73', 'Marsvin': TAN, 'Snakey': '#8cc152', 'Snigel': '#e8a0c0',
            'Turtle': '#5bbfae', 'Undulat': '#7cc3f0', 'Worm': PINK}


def stand_in(name):
    colour = STAND_IN.get(name, ORANGE)

    def draw(p):
        b = ell(200, 290, 110, 96, colour) + ell(220, 310, 80, 64, WHITE, 0.18) + ell(200, 170, 90, 80, colour)
        b += eyes(200, 150, 36, 20, True, p.blink, p.cheer) + mouth(200, 200, 30, True, p.cheer)
        return b, ''
    return draw


def animal_frame(name, draws, scales, k, lift, squash, blink, cheer, extra=''):
    pose = Pose(k, True, lift, squash, blink, cheer)
    body, around = draws.get(name, stand_in(name))(pose)
    if name in scales:
        body = group(body, f'translate(200 {GROUND}) scale({scales[name]}) translate(-200 {-GROUND})')
    stretch = 1 / squash if squash > 1 else 1 + (1 - squash) * 0.6
    t = (f'translate(0 {f(-lift)}) translate(200 {GROUND}) scale({stretch:.3f} {squash:.3f}) '
         f'translate(-200 {-GROUND})')
    under = shadow(200, GROUND - 4, 120 * (1 - lift / 120))
    return svg(SIZE, SIZE, under + group(body + extra, t) + group(around, f'translate(0 {f(-lift * 0.5)})'),
               f'{name} at its meal, frame {k}')


def munch(mx, my, k):
    """Bulging cheeks while it chews, on every other frame."""
    if k % 2:
        return ''
    return ell(mx - 34, my - 4, 16, 12, PINK, 0.8) + ell(mx + 34, my - 4, 16, 12, PINK, 0.8)


# (range, [(lift, squash, blink, cheer)], loop, fps)
def body_ranges(name):
    ranges = [('Happy', [p for p in IDLE], True, 6),
              ('Eat', [(0, 0.96, False, True), (2, 1.02, False, False), (0, 0.96, False, True),
                       (2, 1.02, False, False)], True, 8),
              ('VeryHappy', [(s[0] * 0.5, s[1], s[2], True) for s in SELECT], True, 8),
              ('Sleepy', [(0, 1.0, True, False), (0, 0.985, True, False), (0, 0.975, True, False),
                          (0, 0.97, True, False)], False, 3)]
    if name in THREE_STEPS:
        # (at most twenty frames in all: the figure's atlas stays within a texture's side)
        ranges.insert(1, ('StartEat', [(0, 0.95, False, True), (0, 0.92, False, True)], False, 8))
        ranges.insert(3, ('EndEat', [(2, 1.01, False, True), (0, 1.0, False, False)], False, 6))
    return ranges


def spans(ranges):
    out, start = [], 0
    for name, frames, loop, fps in ranges:
        out.append({'AnimationName': name, 'AnimStartFrame': start, 'AnimEndFrame': start + len(frames) - 1,
                    'AnimLoop': loop, 'AnimFPS': fps})
        start += len(frames)
    return out


def dream_frame(k):
    b = ''
    for i in range(3):
        rise = (k * 10 + i * 34) % 100
        x, y, s = 40 + i * 42, 150 - rise - i * 20, 14 + i * 6
        op = 0.95 if rise < 80 else 0.5
        b += stroke(f'M{f(x)},{f(y)} l{s},0 l-{s},{s} l{s},0', '#7b6fc9', 5, op)
    return svg(200, 200, b, f'sleepy z z z, frame {k}')


def figure_json(folder, name, frames, ranges, size, ppu, pivot):
    return {'name': name, 'healed': True, 'atlas': f'{folder}/{name}/{name}.atlas', 'frames': frames,
            'pixelsPerUnit': ppu, 'size': list(size), 'pivot': pivot, 'ranges': ranges}


# [SECTION] Foods: a food is drawn whole in its box; drawing k has k bites taken from the top.

def carrot(w, h):
    b = path(f'M{w * 0.2},{h * 0.22} Q{w * 0.5},{h * 0.12} {w * 0.8},{h * 0.22} L{w * 0.55},{h * 0.98} '
             f'Q{w * 0.5},{h} {w * 0.45},{h * 0.98} Z', ORANGE)
    for y in (0.4, 0.55, 0.7):
        b += stroke(f'M{w * 0.38},{h * y} l{w * 0.14},0', '#d9722a', 4)
    b += path(f'M{w * 0.5},{h * 0.2} q-{w * 0.3},-{h * 0.1} -{w * 0.28},-{h * 0.19} q{w * 0.2},0 {w * 0.28},'
              f'{h * 0.12} q0,-{h * 0.12} {w * 0.2},-{h * 0.13} q0,{h * 0.12} -{w * 0.2},{h * 0.2} Z', GREEN)
    return b


def fish(w, h):
    b = path(f'M{w * 0.5},{h * 0.05} Q{w * 0.95},{h * 0.3} {w * 0.5},{h * 0.78} Q{w * 0.05},{h * 0.3} '
             f'{w * 0.5},{h * 0.05} Z', '#f0a94f')
    b += path(f'M{w * 0.5},{h * 0.72} L{w * 0.22},{h * 0.98} L{w * 0.78},{h * 0.98} Z', '#e08f36')
    b += circle(w * 0.5, h * 0.22, w * 0.06, INK) + circle(w * 0.48, h * 0.2, w * 0.02, WHITE)
    for y in (0.4, 0.5, 0.6):
        b += stroke(f'M{w * 0.35},{h * y} q{w * 0.15},{h * 0.04} {w * 0.3},0', '#d9822a', 4)
    return b


def cheese(w, h):
    b = path(f'M{w * 0.1},{h * 0.98} L{w * 0.9},{h * 0.98} L{w * 0.9},{h * 0.3} L{w * 0.1},{h * 0.05} Z', '#f7c948')
    for x, y, r in [(0.35, 0.55, 0.08), (0.65, 0.75, 0.07), (0.7, 0.45, 0.05), (0.3, 0.85, 0.05)]:
        b += circle(w * x, h * y, w * r, '#e0a92e')
    return b


def apple(w, h):
    b = ell(w * 0.5, h * 0.55, w * 0.45, h * 0.43, RED) + ell(w * 0.5, h * 0.57, w * 0.36, h * 0.35, CREAM)
    b += ell(w * 0.5, h * 0.55, w * 0.05, h * 0.1, BROWN) + stroke(f'M{w * 0.5},{h * 0.14} l0,-{h * 0.1}', BROWN, 5)
    return b


def leaf(w, h):
    b = path(f'M{w * 0.5},{h * 0.02} Q{w * 1.0},{h * 0.35} {w * 0.55},{h * 0.98} Q{w * 0.0},{h * 0.35} '
             f'{w * 0.5},{h * 0.02} Z', GREEN)
    b += stroke(f'M{w * 0.5},{h * 0.1} Q{w * 0.52},{h * 0.5} {w * 0.55},{h * 0.95}', '#5aa845', 5)
    for y in (0.3, 0.5, 0.7):
        b += stroke(f'M{w * 0.52},{h * y} l{w * 0.18},-{h * 0.08} M{w * 0.52},{h * y} l-{w * 0.18},-{h * 0.08}',
                    '#5aa845', 3)
    return b


def seeds(w, h):
    b = stroke(f'M{w * 0.5},{h * 0.05} L{w * 0.5},{h * 0.98}', '#c9a25a', 6)
    for i in range(9):
        y = h * (0.1 + i * 0.085)
        for side in (-1, 1):
            b += ell(w * 0.5 + side * w * 0.16, y, w * 0.14, h * 0.04, '#f2d27a')
    return b


def berry(w, h):
    b = path(f'M{w * 0.5},{h * 0.98} Q{w * 0.05},{h * 0.5} {w * 0.2},{h * 0.28} Q{w * 0.5},{h * 0.15} '
             f'{w * 0.8},{h * 0.28} Q{w * 0.95},{h * 0.5} {w * 0.5},{h * 0.98} Z', '#e8484f')
    for x, y in [(0.35, 0.45), (0.6, 0.42), (0.48, 0.6), (0.4, 0.75), (0.6, 0.7)]:
        b += ell(w * x, h * y, 3, 5, '#fde68a')
    b += path(f'M{w * 0.3},{h * 0.27} l{w * 0.2},-{h * 0.12} l{w * 0.2},{h * 0.12} l-{w * 0.2},{h * 0.06} Z', GREEN)
    return b


def biscuit(w, h):
    b = ''
    for x in (0.25, 0.75):
        for y in (0.12, 0.88):
            b += circle(w * x, h * y, w * 0.2, TAN)
    b += rect(w * 0.25, h * 0.12, w * 0.5, h * 0.76, TAN, 10)
    b += rect(w * 0.35, h * 0.2, w * 0.3, h * 0.6, '#f3cc95', 8)
    return b


def cucumber(w, h):
    b = ell(w * 0.5, h * 0.5, w * 0.47, h * 0.47, '#4f9a45') + ell(w * 0.5, h * 0.5, w * 0.4, h * 0.4, '#c9ec9b')
    for i in range(6):
        import math
        a = i * math.pi / 3
        b += ell(w * 0.5 + math.cos(a) * w * 0.2, h * 0.5 + math.sin(a) * h * 0.2, 4, 6, '#f5fbe0')
    return b


def bread(w, h):
    b = path(f'M{w * 0.1},{h * 0.98} L{w * 0.1},{h * 0.3} Q{w * 0.1},{h * 0.02} {w * 0.5},{h * 0.04} '
             f'Q{w * 0.9},{h * 0.02} {w * 0.9},{h * 0.3} L{w * 0.9},{h * 0.98} Z', '#c98a46')
    b += path(f'M{w * 0.18},{h * 0.94} L{w * 0.18},{h * 0.32} Q{w * 0.18},{h * 0.1} {w * 0.5},{h * 0.12} '
              f'Q{w * 0.82},{h * 0.1} {w * 0.82},{h * 0.32} L{w * 0.82},{h * 0.94} Z', '#fbe3b5')
    return b


def egg(w, h):
    return ell(w * 0.5, h * 0.55, w * 0.4, h * 0.43, '#fff6e4') + ell(w * 0.4, h * 0.4, w * 0.1, h * 0.12, WHITE) + \
        ell(w * 0.6, h * 0.7, w * 0.08, h * 0.05, '#f3d9a6')


# kind: (draw, width px, height px, crumbs, crunchy)
KINDS = {
    'Carrot': (carrot, 110, 230, '#f59f3f', True), 'Fish': (fish, 120, 210, '#f0a94f', False),
    'Cheese': (cheese, 150, 150, '#f7c948', False), 'Apple': (apple, 150, 150, '#fdf3e1', True),
    'Leaf': (leaf, 140, 200, '#7cc35b', True), 'Seeds': (seeds, 110, 220, '#f2d27a', True),
    'Berry': (berry, 110, 120, '#e8484f', False), 'Biscuit': (biscuit, 110, 220, '#e9b87f', True),
    'Cucumber': (cucumber, 140, 140, '#c9ec9b', True), 'Bread': (bread, 150, 160, '#fbe3b5', False),
    'Egg': (egg, 120, 150, '#fff6e4', False),
}

# Each animal's meal: (food kind, drawings, x, options). Two foods, side by side on the table.
MEALS = {
    'Cat': [('Fish', 4, -1.5, {}), ('Cheese', 3, 1.5, {})],
    'Kanarie': [('Seeds', 4, -1.5, {}), ('Apple', 3, 1.5, {})],
    'Dog': [('Biscuit', 4, -1.5, {'useFixedAngle': True, 'fixedAngle': 0.0}), ('Bread', 3, 1.5, {})],
    'Duva': [('Bread', 4, -1.5, {}), ('Seeds', 3, 1.5, {})],
    'Kanin': [('Carrot', 5, -1.5, {'useFixedAngle': True, 'fixedAngle': 0.0}), ('Leaf', 3, 1.5, {})],
    'Spider': [('Berry', 3, -1.5, {}), ('Apple', 3, 1.5, {})],
    'Mus': [('Cheese', 4, -1.5, {}), ('Bread', 3, 1.5, {})],
    'Grodilainen': [('Berry', 1, -1.5, {'singleBiteOverride': True}), ('Berry', 3, 1.5, {})],
    'Leguan': [('Leaf', 4, -1.5, {}), ('Berry', 3, 1.5, {})],
    'Marsvin': [('Cucumber', 4, -1.5, {}), ('Carrot', 4, 1.5, {})],
    'Snakey': [('Egg', 3, -1.5, {}), ('Egg', 3, 1.5, {})],
    'Snigel': [('Leaf', 4, -1.5, {'NeedToHoldForFeed': True}), ('Cucumber', 3, 1.5, {})],
    'Turtle': [('Berry', 3, -1.5, {}), ('Leaf', 3, 1.5, {})],
    'Undulat': [('Seeds', 4, -1.5, {}), ('Apple', 3, 1.5, {})],
    'Worm': [('Apple', 4, -1.5, {}), ('Leaf', 3, 1.5, {})],
}
BITES = {True: ['FeedCrunch1', 'FeedCrunch2', 'FeedCrunch3'], False: ['FeedMunch1', 'FeedMunch2']}
KNOCKS = ['FeedKnock1', 'FeedKnock2']


def eaten(k, n):
    """The part of the food's height eaten in drawing k of n."""
    return 0.0 if k == 0 else 0.78 * k / max(1, n - 1)


def food_frame(kind, k, n, clip_id):
    draw, w, h, _, _ = KINDS[kind]
    cut = eaten(k, n) * h
    body = draw(w, h)
    if k == 0:
        return svg(w, h, body, f'{kind}, whole')
    # What is left: the food below a row of round bite marks.
    marks, d = 3, h * 0.07
    edge = f'M0,{f(h)} L0,{f(cut)}'
    for i in range(marks):
        x0, x1 = w * i / marks, w * (i + 1) / marks
        edge += f' Q{f((x0 + x1) / 2)},{f(cut + 2 * d)} {f(x1)},{f(cut)}'
    edge += f' L{f(w)},{f(h)} Z'
    clip = f'<defs><clipPath id="{clip_id}"><path d="{edge}"/></clipPath></defs>'
    return svg(w, h, clip + f'<g clip-path="url(#{clip_id})">{body}</g>', f'{kind}, {k} bites taken')


def food_colliders(kind, n, whole=False):
    """One box per drawing round what is left of it (world units, about the drawing's middle); `whole`:
    round the whole food in every drawing (for a mouth that looks for its point inside the food)."""
    _, w, h, _, _ = KINDS[kind]
    out = []
    for k in range(n):
        top = 0.0 if whole else eaten(k, n) * h + (h * 0.07 if k else 0)
        left = max(h - top, h * 0.15)
        cy = (top + h) / 2
        out.append({'box': [round(w * 0.85 / FOOD_PPU, 3), round(left / FOOD_PPU, 3)],
                    'offset': [0.0, round((h / 2 - cy) / FOOD_PPU, 3)]})
    return out


# [SECTION] The sets

def mouth_point(name, mouths):
    mx, my = mouths.get(name, DEFAULT_MOUTH)
    return [round(BODY_AT[0] + (mx - 200) / BODY_PPU, 3), round(BODY_AT[1] + (GROUND - my) / BODY_PPU, 3)]


def set_description(name, mouths):
    foods = []
    for i, (kind, n, x, options) in enumerate(MEALS[name]):
        _, w, h, crumbs, crunchy = KINDS[kind]
        food = {'name': f'Food{i}', 'folder': f'{ROOT}/{name}/Food{i}',
                'position': [x, round(TABLE_TOP + h / FOOD_PPU / 2 + 0.05, 3)],
                'colliders': food_colliders(kind, n, name in POLLING), 'biteSounds': BITES[crunchy], 'knockSounds': KNOCKS,
                'crumbs': crumbs, 'pickSize': 1.0, 'order': 40 + i, 'collisionSoundThreshold': 3.0}
        food.update(options)
        foods.append(food)
    description = {
        'name': name,
        'parts': [{'name': 'Body', 'folder': f'{ROOT}/{name}/Body', 'position': list(BODY_AT), 'depth': 1.0,
                   'order': 10, 'lean': [0.06, 0.03]},
                  {'name': 'Dream', 'folder': f'{ROOT}/{name}/Dream', 'position': [1.3, 0.9], 'depth': 0.9,
                   'order': 12}],
        'pictures': [{'name': 'Flower', 'picture': f'{ROOT}/Flower.svg', 'position': [-2.35, TABLE_TOP],
                      'depth': 0.5, 'order': 30, 'lean': [0.12, 0.04]}],
        'mouth': {'name': 'FeedPosition', 'position': mouth_point(name, mouths),
                  'radius': 0.0 if name in POLLING else 0.45},
        'eatPieces': 1, 'eatDelay': 0.3, 'customChewTime': CHEW.get(name, 0.0), 'parallaxSpeed': 7.0,
        'table': TABLE_TOP, 'foods': foods,
    }
    return description


def kitchen():
    w, h = 900, 1400
    b = rect(0, 0, w, h, '#fbe7c6') + rect(0, 0, w, 60, '#f6d7a7')
    for row in range(14):
        for col in range(9):
            if (row + col) % 2 == 0 and row > 1:
                b += rect(col * 100 + 8, row * 100 + 8, 84, 84, '#f8dcb0', 14)
    b += rect(560, 150, 260, 220, '#bfe5f7', 30) + rect(560, 250, 260, 12, WHITE) + rect(684, 150, 12, 220, WHITE)
    b += ell(690, 150, 150, 24, '#f26b5b') + ell(150, 260, 70, 70, '#fdd55a', 0.5)
    for x in (90, 170, 250):
        b += rect(x, 480, 60, 90, '#f6a5b2', 10) + rect(x + 10, 466, 40, 20, '#e48a98', 8)
    b += rect(40, 570, 300, 16, '#b5784c', 6)
    return svg(w, h, b, 'the kitchen behind the meal')


def table():
    w, h = 900, 260
    b = rect(0, 0, w, h, '#c98a55') + rect(0, 0, w, 34, '#e0a36a') + rect(0, 30, w, 8, '#b5784c', op=0.6)
    for x in range(60, w, 180):
        b += stroke(f'M{x},70 q40,20 80,0', '#b5784c', 4, 0.5)
    return svg(w, h, b, 'the table top the food lies on')


def flower():
    b = rect(40, 70, 40, 50, '#f26b5b', 8) + stroke('M60,72 q-4,-30 0,-50', '#3d9a5a', 5)
    for i, (dx, dy) in enumerate([(0, -14), (12, -4), (8, 10), (-8, 10), (-12, -4)]):
        b += circle(60 + dx, 22 + dy, 10, PINK)
    b += circle(60, 22, 8, YELLOW)
    return svg(120, 120, b, 'a little flower in its pot')


def pictures():
    return [KITCHEN, TABLE]


def atlas_frames():
    keys = [f'{ROOT}/Flower.svg']
    for name in ANIMALS:
        keys += [f'{ROOT}/{name}/Body/Body_{k}.svg' for k in range(sum(len(r[1]) for r in body_ranges(name)))]
        keys += [f'{ROOT}/{name}/Dream/Dream_{k}.svg' for k in range(6)]
        for i, (_, n, _, _) in enumerate(MEALS[name]):
            keys += [f'{ROOT}/{name}/Food{i}/Food{i}_{k}.svg' for k in range(n)]
    return keys


def assets():
    keys = atlas_frames() + pictures()
    for name in ANIMALS:
        keys.append(f'{ROOT}/{name}/Set.json')
        keys += [f'{ROOT}/{name}/{part}/Figure.json' for part in ['Body', 'Dream'] +
                 [f'Food{i}' for i in range(len(MEALS[name]))]]
    return keys


def main(out):
    draws, scales, mouths = draw_table()
    write_picture(out, KITCHEN, kitchen(), mesh_meta([0.5, 0.5]))
    write_picture(out, TABLE, table(), mesh_meta([0.5, 0.5]))
    write_picture(out, f'{ROOT}/Flower.svg', flower(), atlas_meta([0.5, 0.0], FOOD_PPU))
    for name in ANIMALS:
        folder = f'{ROOT}/{name}'
        mx, my = mouths.get(name, DEFAULT_MOUTH)
        ranges = body_ranges(name)
        keys, k = [], 0
        for range_name, frames, _, _ in ranges:
            for lift, squash, blink, cheer in frames:
                extra = munch(mx, my, k) if range_name == 'Eat' else ''
                key = f'{folder}/Body/Body_{k}.svg'
                write_picture(out, key, animal_frame(name, draws, scales, k, lift, squash, blink, cheer, extra),
                              atlas_meta(PIVOT, BODY_PPU))
                keys.append(key)
                k += 1
        write_json(resource(out, folder, 'Body', 'Figure.json'),
                   figure_json(folder, 'Body', keys, spans(ranges), (SIZE, SIZE), BODY_PPU, PIVOT))
        dream = [f'{folder}/Dream/Dream_{k}.svg' for k in range(6)]
        for k, key in enumerate(dream):
            write_picture(out, key, dream_frame(k), atlas_meta([0.5, 0.5], FOOD_PPU))
        write_json(resource(out, folder, 'Dream', 'Figure.json'),
                   figure_json(folder, 'Dream', dream, [{'AnimationName': 'Sleepy', 'AnimStartFrame': 0,
                                                         'AnimEndFrame': 5, 'AnimLoop': True, 'AnimFPS': 4}],
                               (200, 200), FOOD_PPU, [0.5, 0.5]))
        for i, (kind, n, _, _) in enumerate(MEALS[name]):
            _, w, h, _, _ = KINDS[kind]
            frames = [f'{folder}/Food{i}/Food{i}_{k}.svg' for k in range(n)]
            for k, key in enumerate(frames):
                write_picture(out, key, food_frame(kind, k, n, f'bite{i}_{k}'), atlas_meta([0.5, 0.5], FOOD_PPU))
            eat = [{'AnimationName': 'Eaten', 'AnimStartFrame': 0, 'AnimEndFrame': n - 1, 'AnimLoop': False,
                    'AnimFPS': 1}]
            write_json(resource(out, folder, f'Food{i}', 'Figure.json'),
                       figure_json(folder, f'Food{i}', frames, eat, (w, h), FOOD_PPU, [0.5, 0.5]))
        write_json(resource(out, folder, 'Set.json'), set_description(name, mouths))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_feeding.py <generated content folder>')
    main(sys.argv[1])
