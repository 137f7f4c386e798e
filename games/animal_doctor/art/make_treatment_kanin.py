#!/usr/bin/env python3
"""Writes the rabbit's treatment into the game's resources, below Treatments/Kanin/:

- Room/Room.svg: the treatment room (a meadow through a round window, the rug it sits on);
- Body/: the rabbit without its eyes and mouth, as a figure with the range "Idle";
- Eye/ and Mouth/: one eye (the right one is the same, mirrored) and the nose and mouth, as figures
  with the ranges "Idle", "Sniff", "Blink", "Happy", "HappyToIdle" and "VeryHappy";
- Spots/: a sore spot (Sore.svg, hidden under its patch) and the patches the child puts on
  (Patch0..3.svg), and the little box they wait in (Box.svg);
- Ufo/: a flying saucer crossing the sky and waving, as a figure with "Ufo";
- Layout.json: where the pieces sit, in world units (the design screen is 10 units high);
- the sounds: Audio/Effects/KaninPatchPick, KaninPatchOn, KaninPatchMiss, KaninHappy, KaninUfo.
make_treatment_kanin.py <generated content folder>"""
import math
import sys

from pawlo_art import (BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, atlas_meta, circle, ell, f,
                       group, heart, path, rect, resource, shadow, sparkle, star, stroke, svg, write_json,
                       write_picture)
from pawlo_faces import cheeks
from pawlo_treatment_art import ranges, write_sounds

ROOT = 'Treatments/Kanin'
PPU = 113.6  # design pixels a world unit (the design screen: 1136 pixels, 10 units high)
SCREEN = (640, 1136)
BODY = 600
RABBIT_AT = (0.0, -0.55)
# Canvas points of the body (x right, y down, 600 x 600): the eyes, the mouth and the sore spots.
EYES = [(254, 204), (346, 204)]
MOUTH_AT = (300, 262)
SPOTS = [(196, 360), (402, 330), (236, 470), (372, 452)]
BOX_AT = (0.0, -3.75)
PATCH_REST = [(-1.8, -3.7, 20), (-0.6, -3.75, -10), (0.6, -3.7, 12), (1.8, -3.75, -24)]
UFO = (640, 360)  # drawn on, and shown at; its frames are stored at UFO_STORE of that
UFO_STORE = 0.75
UFO_AT = (0.0, 2.6)

FUR, FUR_SHADE, INNER = '#ece4dc', '#d3c6ba', PINK
EYE_DARK, MOUTH = '#3a2d48', '#7a2e3b'

FACE = ['Idle', 'Sniff', 'Blink', 'Happy', 'HappyToIdle', 'VeryHappy']
# The poses of each range, in order: the eye's and the mouth's.
EYE_POSES = {'Idle': ['open'], 'Sniff': ['squint', 'open', 'squint', 'open'], 'Blink': ['half', 'shut', 'half', 'open'],
             'Happy': ['half', 'happy', 'happy'], 'HappyToIdle': ['happy', 'half', 'open'],
             'VeryHappy': ['happy', 'joy', 'joy', 'joy']}
MOUTH_POSES = {'Idle': ['rest'], 'Sniff': ['up', 'rest', 'up', 'rest'], 'Blink': ['rest'],
               'Happy': ['smile', 'smile', 'smile'], 'HappyToIdle': ['smile', 'rest'],
               'VeryHappy': ['open', 'open', 'open', 'open']}


def frames_of(poses):
    return [(name, pose) for name in FACE for pose in poses[name]]


def frame_keys(folder, count):
    return [f'{ROOT}/{folder}/{folder}_{k}.svg' for k in range(count)]


def figure(folder, frames, size, fps, loops=(), store=1):
    return {'name': folder, 'healed': False, 'atlas': f'{ROOT}/{folder}/{folder}.atlas',
            'frames': frame_keys(folder, len(frames)), 'pixelsPerUnit': store, 'size': list(size), 'pivot': [0.5, 0.5],
            'ranges': ranges(frames, fps, loops)}


# [SECTION] Pictures

def room():
    w, h = SCREEN
    b = rect(0, 0, w, h, '#e6f2dc') + rect(0, 0, w, 80, '#d4e9c4')
    for i in range(6):  # stripes on the wall
        b += rect(20 + i * 110, 80, 40, 720, '#d9ecca', 12, 0.7)
    b += circle(320, 190, 120, WHITE) + circle(320, 190, 104, '#bfe6f5')  # the round window
    b += ell(320, 252, 82, 40, '#9fd67f') + circle(380, 140, 22, YELLOW)
    b += ell(270, 150, 34, 14, WHITE, 0.9)
    b += rect(0, 780, w, h - 780, '#c9a26e') + rect(0, 780, w, 24, '#dbb684')  # the floor
    b += ell(320, 860, 300, 120, '#f59f3f') + ell(320, 850, 270, 100, '#fbbf6e')  # the rug
    for i in range(10):
        a = i * math.pi / 5
        b += circle(320 + 230 * math.cos(a), 850 + 80 * math.sin(a), 10, '#f26b5b', 0.7)
    b += rect(30, 600, 80, 180, '#7cc35b', 30) + circle(70, 590, 46, '#3d9a5a')  # a plant
    return svg(w, h, b, 'the rabbit treatment room')


def body():
    c = BODY / 2
    b = shadow(c, 560, 190)
    for side in (-1, 1):  # the ears, one flopped
        tilt = 8 if side == -1 else 30
        b += group(ell(c + side * 44, 70, 34, 100, FUR) + ell(c + side * 44, 78, 18, 78, INNER),
                   f'rotate({side * tilt} {c + side * 44} 160)')
    b += ell(c, 420, 150, 130, FUR) + ell(c + 24, 440, 110, 100, FUR_SHADE, 0.35) + ell(c, 450, 90, 90, WHITE)
    b += circle(c + 160, 480, 34, WHITE)  # the tail
    for x in (c - 86, c + 86):
        b += ell(x, 548, 66, 26, FUR) + ell(x + (-20 if x < c else 20), 552, 20, 11, INNER, 0.7)
    b += ell(c - 120, 420, 30, 52, FUR) + ell(c + 120, 420, 30, 52, FUR)
    b += ell(c, 230, 140, 120, FUR) + ell(c + 24, 260, 110, 84, FUR_SHADE, 0.25) + ell(c - 54, 170, 42, 18, WHITE)
    b += cheeks(c, 278, 92, 22)
    return svg(BODY, BODY, b, 'the rabbit, waiting for its patches')


def eye(pose):
    c, r = 45, 30
    if pose in ('open', 'squint', 'half'):
        # (a lowered lid narrows the eye from above: no lid shape that would show its edges)
        squash = {'open': 1.0, 'squint': 0.62, 'half': 0.4}[pose]
        top = c - r * squash
        b = ell(c, c, r, r * squash, WHITE)
        py = c + 3 * squash
        b += ell(c, py, r * 0.66, r * 0.66 * min(1.0, squash * 1.15), EYE_DARK)
        if squash > 0.5:
            b += circle(c - 7, py - 8 * squash, 6.5 * squash, WHITE) + circle(c + 6, py + 7 * squash, 2.7, WHITE)
        if squash < 1.0:
            b += stroke(f'M{c - r - 2},{f(top + 4)} Q{c},{f(top - 6)} {c + r + 2},{f(top + 4)}', '#b8aaa0', 5)
    elif pose == 'shut':
        b = stroke(f'M{c - r},{c} Q{c},{c + 18} {c + r},{c}', EYE_DARK, 7)
    else:  # happy arcs; joy adds a sparkle
        b = stroke(f'M{c - r},{c + 8} Q{c},{c - 26} {c + r},{c + 8}', EYE_DARK, 8)
        if pose == 'joy':
            b += sparkle(c + 30, c - 26, 12, YELLOW)
    return svg(90, 90, b, f'a rabbit eye, {pose}')


def mouth(pose):
    cx, cy = 70, 40
    up = -6 if pose == 'up' else 0
    b = path(f'M{cx - 16},{cy + up - 8} q16,-8 32,0 q-6,16 -16,18 q-10,-2 -16,-18 Z', '#ef7f95')  # the nose
    b += ell(cx - 5, cy + up - 8, 5, 3, WHITE, 0.6)
    if pose == 'up':
        b += stroke(f'M{cx - 30},{cy - 16} l-12,-6 M{cx + 30},{cy - 16} l12,-6', '#b8aaa0', 3)
    b += path(f'M{cx - 14},{cy + 22} l28,0 l0,18 q-7,5 -14,0 q-7,5 -14,0 Z', WHITE)  # the teeth
    b += stroke(f'M{cx},{cy + 22} l0,16', '#d8d0c8', 2)
    if pose in ('rest', 'up'):
        b += stroke(f'M{cx - 26},{cy + 20} q12,10 26,0 q14,10 26,0', MOUTH, 5)
    elif pose == 'smile':
        b += stroke(f'M{cx - 34},{cy + 14} q16,22 34,6 q18,16 34,-6', MOUTH, 6)
    else:
        b += path(f'M{cx - 36},{cy + 16} q36,14 72,0 q-6,50 -36,52 q-30,-2 -36,-52 Z', MOUTH)
        b += ell(cx, cy + 52, 18, 10, '#f48a8f')
        b += path(f'M{cx - 14},{cy + 18} l28,0 l0,14 q-7,4 -14,0 q-7,4 -14,0 Z', WHITE)
    return svg(140, 120, b, f'the rabbit\'s nose and mouth, {pose}')


def sore():
    b = circle(40, 40, 30, '#f7b3a8') + circle(40, 40, 22, '#ef6f62') + circle(33, 33, 7, WHITE, 0.6)
    return svg(80, 80, b, 'a sore spot')


PATCH_COLOURS = [('#f6a5b2', RED), ('#fdd55a', ORANGE), ('#9fd6f2', BLUE), ('#b7e39d', '#3d9a5a')]


def patch(i):
    base, dots = PATCH_COLOURS[i]
    b = group(rect(-46, -22, 92, 44, base, 20) + rect(-18, -18, 36, 36, CREAM, 8) +
              ''.join(circle(x, y, 2.5, dots, 0.6) for x in (-34, -26, 26, 34) for y in (-8, 8)) +
              (heart(0, 0, 9, RED) if i % 2 == 0 else star(0, 0, 11, YELLOW)), 'translate(55 30)')
    return svg(110, 60, b, f'a patch {i}')


def box():
    b = rect(10, 20, 600, 110, '#8e7bd8', 36) + rect(26, 32, 568, 80, '#b3a6ec', 28) + shadow(310, 134, 280)
    return svg(620, 150, b, 'the box of patches')


UFO_FRAMES = 12


def ufo(k):
    """k 0 is the empty sky (the saucer not yet come); 1..UFO_FRAMES cross it, left to right, waving."""
    w, h = UFO
    sw, sh = int(w * UFO_STORE), int(h * UFO_STORE)
    if k == 0:
        return svg(sw, sh, group(sparkle(w - 60, 60, 8, WHITE), f'scale({UFO_STORE})'), 'the sky before the saucer')
    t = (k - 1) / (UFO_FRAMES - 1)
    x = -80 + t * (w + 160)
    y = 200 - 110 * math.sin(t * math.pi) + 10 * math.sin(t * 9)
    tilt = 10 * math.sin(t * 7)
    s = ell(0, 40, 60, 18, '#fdd55a', 0.25) if 0.3 < t < 0.7 else ''  # a soft beam when over the rabbit
    s += ell(0, 0, 50, 34, '#bfe6f5', 0.9) + circle(-6, -8, 24, '#7cc35b')  # the dome and its little green pilot
    s += circle(-14, -12, 5, WHITE) + circle(2, -12, 5, WHITE) + circle(-14, -11, 2.5, EYE_DARK) + \
        circle(2, -11, 2.5, EYE_DARK)
    wave = 20 * math.sin(k * 1.6)
    s += stroke(f'M14,-4 l16,{f(-14 + wave * 0.5)}', '#7cc35b', 6)
    s += ell(0, 14, 92, 26, PURPLE) + ell(0, 8, 80, 14, '#b3a6ec')
    for i in range(5):
        s += circle(-60 + i * 30, 18, 6, YELLOW if (i + k) % 2 else ORANGE)
    trail = ''.join(sparkle(x - 90 - j * 50, y + 20 + 8 * math.sin(j + k), 8 - j, WHITE) for j in range(3))
    body = trail + group(s, f'translate({f(x)} {f(y)}) rotate({f(tilt)})')
    return svg(sw, sh, group(body, f'scale({UFO_STORE})'), f'the flying saucer {k}')


# [SECTION] Sounds (sox, as make_sounds.py does)

SOUNDS = {
    'KaninPatchPick': ([(0.1, 'sine', '700-1000', 'fade', 'q', '0.005', '0.1', '0.06')], ['gain', '-n', '-8']),
    'KaninPatchOn': ([(0.22, 'pluck', '659', 'fade', 'q', '0.005', '0.22', '0.15'),
                      (0.22, 'pluck', '988', 'delay', '0.06', 'fade', 'q', '0.005', '0.22', '0.12')],
                     ['gain', '-n', '-7']),
    'KaninPatchMiss': ([(0.22, 'sine', '520-320', 'fade', 'q', '0.005', '0.22', '0.15')], ['gain', '-n', '-10']),
    'KaninHappy': ([(0.7, 'sine', '660-990', 'tremolo', '10', '40', 'fade', 'q', '0.02', '0.7', '0.3'),
                    (0.7, 'pluck', '1319', 'delay', '0.2', 'fade', 'q', '0.005', '0.7', '0.3')], ['gain', '-n', '-8']),
    'KaninUfo': ([(1.6, 'sine', '300-1200', 'tremolo', '8', '60', 'fade', 'q', '0.2', '1.6', '0.5'),
                  (1.6, 'sine', '604-2400', 'tremolo', '8', '60', 'fade', 'q', '0.2', '1.6', '0.5')],
                 ['gain', '-n', '-12']),
}


# [SECTION] The lists

def local(point):
    """A canvas point of the body as a place beside the rabbit's middle, in world units."""
    return [(point[0] - BODY / 2) / PPU, (BODY / 2 - point[1]) / PPU]


def layout():
    return {'rabbit': list(RABBIT_AT), 'eyes': [local(p) for p in EYES], 'mouth': local(MOUTH_AT),
            'spots': [local(p) for p in SPOTS], 'box': list(BOX_AT),
            'patches': [{'x': x, 'y': y, 'angle': a} for x, y, a in PATCH_REST], 'ufo': list(UFO_AT)}


EYE_FRAMES = frames_of(EYE_POSES)
MOUTH_FRAMES = frames_of(MOUTH_POSES)
UFO_RANGE = [('Sky', 0)] + [('Ufo', k) for k in range(1, UFO_FRAMES + 1)]
DATA = [f'{ROOT}/{folder}/Figure.json' for folder in ('Body', 'Eye', 'Mouth', 'Ufo')] + [f'{ROOT}/Layout.json']
PATCHES = len(SPOTS)


def picture_keys():
    keys = [f'{ROOT}/Room/Room.svg', f'{ROOT}/Spots/Sore.svg', f'{ROOT}/Spots/Box.svg']
    keys += [f'{ROOT}/Spots/Patch{i}.svg' for i in range(PATCHES)]
    keys += frame_keys('Body', 1) + frame_keys('Eye', len(EYE_FRAMES)) + frame_keys('Mouth', len(MOUTH_FRAMES))
    keys += frame_keys('Ufo', len(UFO_RANGE))
    return keys


def sound_keys():
    return [f'Audio/Effects/{name}.wav' for name in SOUNDS]


def atlas_frames():
    return sorted(picture_keys())


def assets():
    return sorted(picture_keys() + DATA + sound_keys())


def main(out):
    plain = atlas_meta([0.5, 0.5], PPU)
    write_picture(out, f'{ROOT}/Room/Room.svg', room(), plain)
    write_picture(out, f'{ROOT}/Spots/Sore.svg', sore(), plain)
    write_picture(out, f'{ROOT}/Spots/Box.svg', box(), plain)
    for i in range(PATCHES):
        write_picture(out, f'{ROOT}/Spots/Patch{i}.svg', patch(i), plain)
    figure_meta = atlas_meta([0.5, 0.5])
    write_picture(out, f'{ROOT}/Body/Body_0.svg', body(), figure_meta)
    for k, (_, pose) in enumerate(EYE_FRAMES):
        write_picture(out, f'{ROOT}/Eye/Eye_{k}.svg', eye(pose), figure_meta)
    for k, (_, pose) in enumerate(MOUTH_FRAMES):
        write_picture(out, f'{ROOT}/Mouth/Mouth_{k}.svg', mouth(pose), figure_meta)
    for k, _ in enumerate(UFO_RANGE):
        write_picture(out, f'{ROOT}/Ufo/Ufo_{k}.svg', ufo(k), figure_meta)
    write_json(resource(out, ROOT, 'Body', 'Figure.json'), figure('Body', [('Idle', 0)], (BODY, BODY), 6, ('Idle',)))
    write_json(resource(out, ROOT, 'Eye', 'Figure.json'), figure('Eye', EYE_FRAMES, (90, 90), 10))
    write_json(resource(out, ROOT, 'Mouth', 'Figure.json'), figure('Mouth', MOUTH_FRAMES, (140, 120), 10))
    write_json(resource(out, ROOT, 'Ufo', 'Figure.json'), figure('Ufo', UFO_RANGE, (int(UFO[0] * UFO_STORE), int(UFO[1] * UFO_STORE)), 8, (),
                                                                 UFO_STORE))
    write_json(resource(out, ROOT, 'Layout.json'), layout())
    write_sounds(out, SOUNDS, 'make_treatment_kanin.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_kanin.py <generated content folder>')
    main(sys.argv[1])
