#!/usr/bin/env python3
"""Writes the pigeon's treatment into the game's resources, below Treatments/Duva/:

- Room/Room.svg: the treatment room behind it all (a warm wall, a window, the table with a towel);
- Pigeon/: the pigeon on the table, its left wing folded and its right wing left out (that wing is a
  picture of its own), as a figure (Figure.json) with the ranges "Idle" (breathing, a blink) and
  "Happy" (beaming, after the flap);
- Wing/: the outstretched right wing with its three bone slots (Wing.svg, pivot at the shoulder),
  the broken bit in each slot (Broken0..2.svg, crooked and cracked), the whole bones the child puts
  in (Bone0..2.svg) and the tray they wait on (Tray.svg);
- Bandage/: the bandage wound round the wing as a figure: "Start" (it unrolls onto the wing) and
  "Full" (rubbed on, frame by frame, from loose to snug with a bow), and the roll that flies in
  (Roll.svg);
- Layout.json: where the pieces sit, in world units (the design screen is 10 units high), so that
  the scene is built on the very points the pictures were drawn round;
- the sounds: Audio/Effects/DuvaBonePick, DuvaBoneIn, DuvaBoneMiss, DuvaCrack, DuvaWingMove,
  DuvaBandageIn, DuvaRub (a loop), DuvaBandageDone and DuvaCoo.
make_treatment_duva.py <generated content folder>"""
import math
import sys

from pawlo_art import (BLUE, CREAM, INK, ORANGE, PINK, RED, TAN, TEAL, WHITE, YELLOW, atlas_meta, circle, ell, f, group,
                       heart, path, rect, resource, shadow, sparkle, stroke, svg, write_json, write_picture)
from pawlo_faces import cheeks, eyes
from pawlo_treatment_art import ranges, write_sounds

ROOT = 'Treatments/Duva'
# Design pixels a world unit: the design screen is 1136 pixels and 10 units high.
PPU = 113.6
SCREEN = (640, 1136)
FIGURE = 560
BONES = 3

# Where the pieces stand (world units; the camera looks at the origin).
PIGEON_AT = (-1.0, -0.35)
# The wing's shoulder on the pigeon's canvas (x right, y down from its middle), in pixels.
SHOULDER = (84, 30)
WING_SIZE = (300, 220)
# The slots along the wing's bone line, in the wing's canvas (x right, y down; the shoulder at (0, 110)).
SLOTS = [(62, 112, -8), (142, 96, -16), (222, 74, -24)]
TRAY_AT = (0.0, -3.55)
BONE_REST = [(-1.45, -3.45, 28), (0.05, -3.35, -14), (1.5, -3.5, 40)]

BASE, SHADE, LIGHT, NECK, NECK2 = '#a9b3d1', '#8b95b9', '#cfd6ea', '#6fbf9c', '#9a86d6'
BONE, BONE_SHADE, SORE = '#fffaf0', '#e8dcc8', '#f58a7a'


def sound_keys():
    return [f'Audio/Effects/{name}.wav' for name in SOUNDS]


def pigeon_frames():
    """(range, pose) in playing order: pose = (breath, blink, happy)."""
    idle = [('Idle', (0, False, False)), ('Idle', (3, False, False)), ('Idle', (4, False, False)),
            ('Idle', (2, True, False))]
    happy = [('Happy', (0, False, True)), ('Happy', (10, True, True)), ('Happy', (4, False, True))]
    return idle + happy


def bandage_frames():
    return [('Start', k) for k in range(3)] + [('Full', k) for k in range(9)]


def frame_keys(folder, name, count):
    return [f'{ROOT}/{folder}/{name}_{k}.svg' for k in range(count)]


def figure(name, folder, count, rng, size):
    return {'name': name, 'healed': False, 'atlas': f'{ROOT}/{folder}/{folder}.atlas',
            'frames': frame_keys(folder, name, count), 'pixelsPerUnit': 1, 'size': [size[0], size[1]],
            'pivot': [0.5, 0.5], 'ranges': rng}


# [SECTION] Pictures

def room():
    w, h = SCREEN
    b = rect(0, 0, w, h, '#fbe7c6') + rect(0, 0, w, 90, '#f7d9a8')
    for i in range(9):  # soft wallpaper dots
        for j in range(7):
            b += circle(40 + i * 72 + (j % 2) * 36, 150 + j * 90, 7, '#f5cf96', 0.6)
    b += rect(380, 150, 200, 230, WHITE, 24) + rect(394, 164, 172, 202, '#bfe6f5', 16)  # the window
    b += ell(450, 300, 60, 26, WHITE, 0.9) + ell(500, 290, 40, 20, WHITE, 0.9) + circle(530, 210, 22, YELLOW)
    b += rect(476, 164, 8, 202, WHITE) + rect(394, 262, 172, 8, WHITE)
    b += rect(60, 170, 120, 150, '#fdf3e1', 16) + heart(120, 235, 26, RED) + rect(112, 286, 16, 20, PINK, 4)
    b += rect(0, 760, w, h - 760, '#e9b87f') + rect(0, 760, w, 26, '#f5c891')  # the floor
    b += rect(30, 560, w - 60, 300, '#6fc3b6', 40) + rect(30, 560, w - 60, 60, '#8fd6ca', 40)  # the table
    b += rect(60, 600, w - 120, 230, '#f9fbff', 30) + rect(60, 600, w - 120, 20, '#e8eefc', 10)  # the towel
    for x in range(90, w - 90, 60):
        b += rect(x, 612, 24, 200, '#dfe9fb', 10, 0.7)
    b += rect(70, 860, 40, 200, '#5bb0a4', 14) + rect(w - 110, 860, 40, 200, '#5bb0a4', 14)
    return svg(w, h, b, 'the pigeon treatment room')


def pigeon(breath, blink, happy):
    c = FIGURE / 2
    b = shadow(c, c + 200, 150)
    lift = -breath
    body = ''
    for x in (c - 26, c + 26):
        body += stroke(f'M{x},{c + 160} l0,34 M{x - 14},{c + 198} l14,-7 l14,7', '#f08a9a', 10)
    body += path(f'M{c},{c + 176} q-70,14 -80,-20 l160,0 q-10,34 -80,20 Z', SHADE)
    body += ell(c, c + 70, 128, 116, BASE) + ell(c + 18, c + 88, 98, 86, SHADE, 0.3) + ell(c, c + 100, 78, 70, LIGHT)
    body += ell(c, c - 22, 92, 40, NECK) + ell(c, c - 10, 80, 26, NECK2, 0.7)
    # The folded left wing (the right one, on the viewer's right, is the picture of its own).
    body += ell(c - 124, c + 64, 36, 76, SHADE) + ell(c - 130, c + 92, 20, 40, '#78829f', 0.5)
    hx, hy = c, c - 104
    body += ell(hx, hy, 100, 90, BASE) + ell(hx + 18, hy + 20, 78, 64, SHADE, 0.25)
    body += ell(hx - 38, hy - 50, 34, 14, LIGHT, 0.8)
    body += eyes(hx, hy - 10, 44, 26, happy, blink, happy, lid=BASE)
    body += cheeks(hx, hy + 30, 66, 15)
    body += path(f'M{hx - 18},{hy + 24} q18,-12 36,0 q-8,28 -18,32 q-10,-4 -18,-32 Z', '#5b5870')
    body += ell(hx, hy + 22, 15, 8, '#e9e6f0')
    if happy:
        body += stroke(f'M{hx - 28},{hy + 66} q28,20 56,0', '#7a2e3b', 6)
        extra = sparkle(80, 90, 20, YELLOW) + heart(480, 110, 18, PINK) + sparkle(470, 300, 14, YELLOW)
    else:
        body += stroke(f'M{hx - 18},{hy + 70} q18,-10 36,0', '#7a2e3b', 5)
        extra = ''
    b += group(body, f'translate(0 {f(lift)})') + extra
    return svg(FIGURE, FIGURE, b, 'the pigeon on the table' + (', beaming' if happy else ', hoping'))


def bone_shape(cx, cy, length, r, fill, shade_fill):
    half = length / 2
    b = rect(cx - half, cy - r * 0.55, length, r * 1.1, fill, r * 0.5)
    for side in (-1, 1):
        x = cx + side * half
        b += circle(x, cy - r * 0.55, r * 0.72, fill) + circle(x, cy + r * 0.55, r * 0.72, fill)
    b += rect(cx - half * 0.8, cy + r * 0.15, length * 0.8, r * 0.3, shade_fill, r * 0.15)
    return b


def wing():
    w, h = WING_SIZE
    sy = h / 2
    b = path(f'M0,{sy - 40} C80,{sy - 90} 200,{sy - 120} {w - 10},{sy - 100} C{w - 40},{sy - 60} {w - 60},{sy - 30} '
             f'{w - 90},{sy - 10} C{w - 110},{sy + 30} {w - 160},{sy + 70} 120,{sy + 80} C70,{sy + 84} 20,{sy + 50} '
             f'0,{sy + 40} Z', SHADE)
    for i in range(5):  # feathers along the lower edge
        x = 40 + i * 46
        b += ell(x, sy + 54 - i * 16, 26, 14, BASE) + ell(x + 4, sy + 60 - i * 16, 16, 8, LIGHT, 0.7)
    b += path(f'M0,{sy - 34} C80,{sy - 74} 190,{sy - 100} {w - 30},{sy - 92}', BASE, 0.6)
    for x, y, a in SLOTS:  # the slots the bones go into
        b += group(rect(-34, -13, 68, 26, '#6d7699', 13, 0.55), f'translate({x} {y}) rotate({a})')
    return svg(w, h, b, 'the pigeon\'s outstretched wing with three bone slots')


def broken(i):
    b = group(bone_shape(-14, 4, 26, 12, BONE_SHADE, SORE) + bone_shape(16, -4, 26, 12, BONE_SHADE, SORE),
              'rotate(18)')
    b += stroke('M-2,-14 l6,8 l-6,6 l6,8', RED, 4)
    return svg(90, 60, group(b, 'translate(45 30)'), f'broken bone {i}')


def bone(i):
    length = 52 + 4 * i
    b = bone_shape(0, 0, length, 16, BONE, BONE_SHADE) + circle(-length / 2 - 4, -12, 4, WHITE, 0.9)
    return svg(110, 60, group(b, 'translate(55 30)'), f'a whole bone {i}')


def tray():
    b = rect(10, 20, 560, 100, '#8fd6ca', 40) + rect(24, 30, 532, 70, '#bfeae2', 30)
    return svg(580, 140, b + shadow(290, 124, 260), 'the bone tray')


def bandage(stage, k):
    """The bandage round the wing: Start unrolls it (k of 3), Full pulls it snug (k of 9)."""
    w, h = WING_SIZE
    sy = h / 2
    b = ''
    if stage == 'Start':
        share = (k + 1) / 3
        turns = 1 + k
        looseness = 1.0
    else:
        share = 1.0
        turns = 3
        looseness = 1.0 - k / 8
    x0, x1 = 30, 30 + share * 230
    for t in range(turns):
        x = x0 + (x1 - x0) * (t + 0.5) / max(turns, 1)
        wob = 18 * looseness
        b += group(rect(-26 - wob * 0.4, -40 - wob, 52 + wob * 0.8, 88 + wob * 2, '#f7f7fb', 16) +
                   rect(-26, -40 - wob, 10, 88 + wob * 2, '#e3e6f2', 5), f'translate({f(x)} {sy - 10 - t * 14}) '
                   f'rotate({f(-12 - t * 6 + 10 * looseness * math.sin(t + k))})')
    if stage == 'Full':
        tail = 60 * looseness
        b += stroke(f'M{f(x1)},{sy} q{f(20 + tail)},{f(30 + tail)} {f(10 + tail * 1.4)},{f(60 + tail)}', '#f7f7fb', 16)
        if k >= 8:  # snug: a little red bow and a sparkle
            b += ell(x1 - 20, sy - 40, 16, 10, RED) + ell(x1 + 8, sy - 40, 16, 10, RED) + circle(x1 - 6, sy - 40, 7,
                                                                                               '#d9504a')
            b += sparkle(x1 + 30, sy - 80, 14, YELLOW)
    return svg(w, h, b, f'the bandage, {stage} {k}')


def roll():
    b = circle(60, 60, 50, '#f7f7fb') + circle(60, 60, 34, '#e3e6f2') + circle(60, 60, 16, TAN)
    b += path('M100,80 q40,10 60,50 l-20,10 q-16,-30 -44,-40 Z', '#f7f7fb')
    return svg(170, 150, b, 'a bandage roll')


# [SECTION] Sounds (sox, as make_sounds.py does)

SOUNDS = {
    'DuvaBonePick': ([(0.12, 'sine', '600-900', 'fade', 'q', '0.005', '0.12', '0.08')], ['gain', '-n', '-8']),
    'DuvaBoneIn': ([(0.2, 'pluck', '784', 'fade', 'q', '0.005', '0.2', '0.15'),
                    (0.2, 'sine', '1175', 'fade', 'q', '0.005', '0.2', '0.18')], ['gain', '-n', '-7']),
    'DuvaBoneMiss': ([(0.22, 'sine', '500-300', 'fade', 'q', '0.005', '0.22', '0.15')], ['gain', '-n', '-10']),
    'DuvaCrack': ([(0.18, 'brownnoise', 'highpass', '900', 'fade', 'q', '0.001', '0.18', '0.16'),
                   (0.18, 'square', '180-90', 'fade', 'q', '0.001', '0.18', '0.16')], ['gain', '-n', '-9']),
    'DuvaWingMove': ([(0.45, 'pinknoise', 'bandpass', '900', '700', 'tremolo', '9', '80', 'fade', 'q', '0.05',
                       '0.45', '0.2')], ['gain', '-n', '-10']),
    'DuvaBandageIn': ([(0.5, 'pinknoise', 'bandpass', '2400', '1800', 'fade', 'q', '0.1', '0.5', '0.3'),
                       (0.5, 'sine', '330-660', 'fade', 'q', '0.05', '0.5', '0.3')], ['gain', '-n', '-10']),
    'DuvaRub': ([(1.0, 'pinknoise', 'bandpass', '1600', '1200', 'tremolo', '6', '50')], ['gain', '-n', '-12']),
    'DuvaBandageDone': ([(0.5, 'pluck', '1047', 'fade', 'q', '0.005', '0.5', '0.3'),
                         (0.5, 'pluck', '1319', 'delay', '0.08', 'fade', 'q', '0.005', '0.5', '0.3'),
                         (0.5, 'pluck', '1568', 'delay', '0.16', 'fade', 'q', '0.005', '0.5', '0.3')],
                        ['gain', '-n', '-7']),
    'DuvaCoo': ([(0.6, 'sine', '420-360', 'tremolo', '7', '60', 'fade', 'q', '0.05', '0.6', '0.3'),
                 (0.6, 'sine', '840-720', 'tremolo', '7', '60', 'fade', 'q', '0.05', '0.6', '0.3')],
                ['gain', '-n', '-9']),
}


# [SECTION] The lists

def layout():
    w, h = WING_SIZE
    shoulder = [PIGEON_AT[0] + SHOULDER[0] / PPU, PIGEON_AT[1] - SHOULDER[1] / PPU]
    slots = [{'x': x / PPU, 'y': (h / 2 - y) / PPU, 'angle': -a} for x, y, a in SLOTS]
    return {'pigeon': list(PIGEON_AT), 'shoulder': shoulder, 'slots': slots, 'tray': list(TRAY_AT),
            'bones': [{'x': x, 'y': y, 'angle': a} for x, y, a in BONE_REST], 'wingSize': [w / PPU, h / PPU]}


def pictures():
    """key -> (svg text, pivot)."""
    out = {f'{ROOT}/Room/Room.svg': (room(), [0.5, 0.5])}
    for k, (_, pose) in enumerate(pigeon_frames()):
        out[f'{ROOT}/Pigeon/Pigeon_{k}.svg'] = (pigeon(*pose), [0.5, 0.5])
    out[f'{ROOT}/Wing/Wing.svg'] = (wing(), [0.0, 0.5])
    for i in range(BONES):
        out[f'{ROOT}/Wing/Broken{i}.svg'] = (broken(i), [0.5, 0.5])
        out[f'{ROOT}/Wing/Bone{i}.svg'] = (bone(i), [0.5, 0.5])
    out[f'{ROOT}/Wing/Tray.svg'] = (tray(), [0.5, 0.5])
    for k, (stage, j) in enumerate(bandage_frames()):
        out[f'{ROOT}/Bandage/Bandage_{k}.svg'] = (bandage(stage, j), [0.0, 0.5])
    out[f'{ROOT}/Bandage/Roll.svg'] = (roll(), [0.5, 0.5])
    return out


DATA = [f'{ROOT}/Pigeon/Figure.json', f'{ROOT}/Bandage/Figure.json', f'{ROOT}/Layout.json']


def atlas_frames():
    return sorted(pictures_keys())


def pictures_keys():
    keys = [f'{ROOT}/Room/Room.svg', f'{ROOT}/Wing/Wing.svg', f'{ROOT}/Wing/Tray.svg', f'{ROOT}/Bandage/Roll.svg']
    keys += frame_keys('Pigeon', 'Pigeon', len(pigeon_frames())) + frame_keys('Bandage', 'Bandage',
                                                                              len(bandage_frames()))
    keys += [f'{ROOT}/Wing/{kind}{i}.svg' for i in range(BONES) for kind in ('Broken', 'Bone')]
    return keys


def assets():
    return sorted(pictures_keys() + DATA + sound_keys())


def main(out):
    for key, (text, pivot) in pictures().items():
        meta = atlas_meta(pivot, PPU) if key.endswith('Room.svg') or '/Wing/' in key or key.endswith('Roll.svg') \
            else atlas_meta(pivot)
        write_picture(out, key, text, meta)
    write_json(resource(out, ROOT, 'Pigeon', 'Figure.json'),
               figure('Pigeon', 'Pigeon', len(pigeon_frames()), ranges(pigeon_frames(), 6, ('Idle',)),
                      (FIGURE, FIGURE)))
    write_json(resource(out, ROOT, 'Bandage', 'Figure.json'),
               figure('Bandage', 'Bandage', len(bandage_frames()), ranges(bandage_frames(), 8), WING_SIZE))
    write_json(resource(out, ROOT, 'Layout.json'), layout())
    write_sounds(out, SOUNDS, 'make_treatment_duva.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_duva.py <generated content folder>')
    main(sys.argv[1])
