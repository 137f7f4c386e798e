#!/usr/bin/env python3
"""Writes the spider's eye-drop treatment into the game's resources: the spider's head that fills
the screen (Treatments/Spider/Head.svg, its eyes left out: each eye is drawn over it from its white,
its lid and the shine on its iris), the eye-drop flask, its drop and the drop's splash, the web behind the head
(Treatments/SpiderBack/Web.svg, a vertex-coloured mesh) and the iris (Treatments/SpiderIris/Iris.svg,
a mesh whose vertex colours the eye tints: sore red, then clear black when healed); and the sounds:
the drop's splash, the last drop's happy chime, the flask's pick-up squeak and the spider's
closing blink at the end. Sprites at 100 pixels a unit. make_treatment_spider.py <generated content folder>"""
import math
import sys

from pawlo_art import (CREAM, INK, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, atlas_meta, circle, ell, f, mesh_meta, path,
                       stroke, svg, write_picture)
from pawlo_faces import cheeks
from pawlo_treatment_art import fade, write_sounds

FOLDER = 'Treatments/Spider'
SPRITES = ['Head', 'EyeWhite', 'Lid', 'Shine', 'Flask', 'Drop', 'Splat']
MESHES = ['Treatments/SpiderIris/Iris.svg', 'Treatments/SpiderBack/Web.svg']
SOUNDS = ['SpiderDrip', 'SpiderLastDrop', 'SpiderFlaskPick', 'SpiderFinish']
BASE, SHADE, LIGHT = PURPLE, '#7462c2', '#b3a6ec'


def head():
    w, h = 620, 720
    b = ''
    for i in range(4):  # the legs reaching out on both sides, in little red shoes
        for side in (-1, 1):
            y0 = 430 + i * 52
            x0 = 310 + side * 200
            x1, y1 = 310 + side * (285 + i * 4), y0 - 70
            x2, y2 = 310 + side * (296 - i * 14), y0 + 60
            b += stroke(f'M{x0},{y0} Q{x1},{y1} {x2},{y2}', SHADE, 30)
            b += ell(x2 + side * 4, y2 + 12, 26, 14, RED)
    b += ell(310, 400, 250, 250, SHADE) + ell(310, 390, 242, 240, BASE)
    b += ell(230, 220, 80, 30, LIGHT, 0.6)
    for k in range(11):  # the fuzz round the top of the head
        a = math.pi * (0.1 + 0.8 * k / 10)
        x, y = 310 - 236 * math.cos(a), 390 - 232 * math.sin(a)
        b += circle(x, y, 20, BASE)
    b += cheeks(310, 500, 150, 26)
    b += stroke('M250,560 q60,50 120,0', INK, 12)  # a hopeful smile
    b += path('M284,582 l10,26 l10,-22 Z', WHITE) + path('M316,582 l10,22 l10,-26 Z', WHITE)  # two soft fangs
    return svg(w, h, b, 'the spider head, eyes drawn over it')


def eye_white():
    return svg(100, 100, circle(50, 50, 49, '#e4ddf4') + circle(50, 48, 46, WHITE), 'an eye white')


def lid():
    # (scaled down from its top edge: a sliver when open, half when tired, all of it closed)
    b = circle(54, 54, 54, SHADE) + circle(54, 50, 52, BASE)
    b += stroke('M12,88 q42,24 84,0', INK, 5, 0.8)
    return svg(108, 108, b, 'a lid')


def shine():
    return svg(40, 40, circle(16, 15, 11, WHITE) + circle(29, 28, 5, WHITE, 0.8), 'the shine of an iris')


def flask():
    b = path('M30,80 q0,-20 20,-20 l40,0 q20,0 20,20 l0,110 q0,30 -40,30 q-40,0 -40,-30 Z', TEAL)
    b += path('M44,96 l0,80 q0,18 14,22', 'none') + stroke('M46,96 l0,80', WHITE, 8, 0.6)
    b += ell(70, 150, 26, 30, '#9fd6f2', 0.8)
    b += path('M40,24 q0,-16 30,-16 q30,0 30,16 l0,36 l-60,0 Z', WHITE)  # the squeeze cap
    b += path('M56,220 l14,24 l14,-24 Z', WHITE)  # the nozzle, pointing down
    b += circle(70, 40, 6, PINK)
    return svg(140, 250, b, 'the eye-drop flask, its nozzle down')


def drop():
    b = path('M20,2 q-16,22 -16,30 q0,14 16,14 q16,0 16,-14 q0,-8 -16,-30 Z', '#6cc4f0')
    b += ell(14, 32, 4, 6, WHITE, 0.8)
    return svg(40, 48, b, 'a drop of eye drops')


def splat():
    b = ell(30, 30, 22, 10, '#6cc4f0', 0.9)
    for x, y, r in [(8, 18, 5), (52, 16, 6), (30, 10, 4), (18, 40, 3), (44, 42, 4)]:
        b += circle(x, y, r, '#6cc4f0', 0.9)
    return svg(60, 50, b + ell(24, 27, 6, 3, WHITE, 0.8), 'a drop splashing')


def iris():
    return svg(60, 60, circle(30, 30, 29, WHITE), 'an iris (its colour is the eye\'s tint)')


def web():
    w, h = 900, 1400
    b = f'<rect x="0" y="0" width="{w}" height="{h}" fill="#f6e9d6"/>'
    b += f'<rect x="0" y="{h * 0.62}" width="{w}" height="{h * 0.38}" fill="#ecd9bf"/>'
    cx, cy = 450, 560
    for k in range(12):
        a = 2 * math.pi * k / 12
        b += stroke(f'M{cx},{cy} L{f(cx + 900 * math.cos(a))},{f(cy + 900 * math.sin(a))}', '#e2cba9', 6)
    for r in range(120, 900, 120):
        pts = [(cx + r * math.cos(2 * math.pi * k / 12), cy + r * math.sin(2 * math.pi * k / 12)) for k in range(13)]
        d = 'M' + ' '.join(f'{f(x)},{f(y)}' for x, y in pts)
        b += stroke(d, '#e2cba9', 5)
    for x, y in [(120, 160), (780, 240), (140, 1200), (760, 1150)]:
        b += circle(x, y, 16, YELLOW, 0.7) + circle(x, y, 8, CREAM)
    return svg(w, h, b, 'the web behind the spider')


PIVOTS = {'Lid': [0.5, 1.0]}
DRAW = {'Head': head, 'EyeWhite': eye_white, 'Lid': lid, 'Shine': shine, 'Flask': flask, 'Drop': drop, 'Splat': splat}

EFFECTS = {
    'SpiderDrip': ([(0.18, 'sine', '900-300', *fade(0.18, 0.12)), (0.18, 'pluck', '1320', *fade(0.18, 0.1))],
                   ['gain', '-n', '-8']),
    'SpiderLastDrop': ([(0.6, 'pluck', '1047', *fade(0.6, 0.4)), (0.6, 'pluck', '1319', 'delay', '0.1', *fade(0.6, 0.3)),
                        (0.6, 'pluck', '1568', 'delay', '0.2', *fade(0.6, 0.3))], ['gain', '-n', '-7']),
    'SpiderFlaskPick': ([(0.15, 'sine', '500-900', *fade(0.15, 0.08))], ['gain', '-n', '-9']),
    'SpiderFinish': ([(0.5, 'sine', '660-990', *fade(0.5, 0.3)), (0.5, 'pluck', '1760', 'delay', '0.15',
                                                                    *fade(0.5, 0.3))], ['gain', '-n', '-8']),
}


def atlas_frames():
    return [f'{FOLDER}/{name}.svg' for name in SPRITES]


def assets():
    return atlas_frames() + MESHES + [f'Audio/Effects/{name}.wav' for name in SOUNDS]


def main(out):
    for name in SPRITES:
        write_picture(out, f'{FOLDER}/{name}.svg', DRAW[name](), atlas_meta(PIVOTS.get(name, [0.5, 0.5]), 100))
    write_picture(out, MESHES[0], iris(), mesh_meta([0.5, 0.5]))
    write_picture(out, MESHES[1], web(), mesh_meta([0.5, 0.5]))
    write_sounds(out, EFFECTS, 'make_treatment_spider.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_spider.py <generated content folder>')
    main(sys.argv[1])
