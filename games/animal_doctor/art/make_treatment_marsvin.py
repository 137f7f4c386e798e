#!/usr/bin/env python3
"""Writes the guinea pig's tooth-brushing treatment into the game's resources, below
Treatments/Marsvin/:

- Room/Room.svg: the little bathroom behind it (a mint wall, a round mirror, a cup of brushes on a
  shelf, a wooden floor and a bath mat), drawn at half resolution;
- Body/Body.svg: the tricoloured guinea pig without its eyes, cheeks and mouth, big enough to fill
  the middle of the screen; Eyes/Eyes.svg (both eyes, which follow the finger a little);
  Cheek/CheekLeft.svg and Cheek/CheekRight.svg (the puffy cheeks that pinch the mouth shut);
  Mouth/Mouth.svg (the open mouth with its big front teeth);
- Junk/Junk<k>.svg: the bits of food stuck between the teeth (a leaf, a carrot crumb, a seed, a
  dandelion tuft);
- Tools/: the toothbrush without paste (Brush.svg, the one drawn on the interface) and with it
  (BrushPaste.svg, the real one in the scene), the toothpaste tube whole and squeezed (Tube.svg and
  TubeSqueezed.svg, vertex-coloured meshes: the button swaps one for the other) and the round tray
  the button sits in (Tray.svg);
- Paste/: the paste coming out of the tube onto the drawn brush, as a figure with the range
  "Toothpaste";
- Layout.json: where the pieces sit, in world units (the scene's camera shows 10 units of height),
  and the brush's own points (its drawing, bristles and paste end beside its grip);
- the sounds come from make_sounds_teeth67.py (their names are in SOUNDS there).

Every picture is drawn at 128 pixels a world unit, the room at half that.
make_treatment_marsvin.py <generated content folder>"""
import math
import sys

from make_sounds_teeth67 import MARSVIN_SOUNDS
from pawlo_art import (BLUE, CREAM, GREEN, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, atlas_meta, circle, ell, f,
                       group, heart, mesh_meta, path, poly, rect, resource, shadow, sparkle, star, stroke, svg,
                       write_json, write_picture)
from pawlo_treatment_art import figure, write_figures

PPU = 128
ROOT = 'Treatments/Marsvin'
FUR, FUR_SHADE, FUR_LIGHT = '#e8a25a', '#cf8444', '#f6c68c'
PATCH, PATCH_SHADE = '#8a5a3a', '#744a2e'
BLAZE = '#fffaf2'
EYE_DARK, MOUTH_DARK, GUM = '#2f2340', '#7a2e3b', '#c8485a'

# [SECTION] The layout: canvas points of the body (x right, y down) and world places.

BODY_SIZE = (640, 720)
BODY_AT = (0.0, -0.2)  # the body canvas's middle, in the world
EYES_AT = (320, 262)  # canvas points on the body
MOUTH_AT = (320, 452)
CHEEK_SPREAD = 176  # canvas pixels either side of the mouth (the open pose)
CHEEK_Y = 440
# Junk between the teeth: canvas points beside the mouth's middle (mouth canvas: 256 x 144).
JUNK_AT = [(-62, -4), (64, -2), (-30, 36), (36, 38)]

MOUTH_SIZE = (256, 144)
CHEEK_SIZE = (200, 172)
EYES_SIZE = (300, 120)
JUNK_SIZE = (80, 80)

# The brush: drawn upright on 104 x 300 (head up, bristles facing left); its grip is the point the
# finger holds, the scene's brush object sits there.
BRUSH_SIZE = (104, 300)
BRUSH_GRIP = (60, 210)
BRUSH_TIP = (34, 56)  # the bristles
BRUSH_PASTE = (18, 54)  # the paste end
BRUSH_LYING = -90.0  # degrees: lying on its side in the tray, head to the right
# The tray: the button's local places (units) of the brush's grip, the tube and the paste.
TRAY_BRUSH = (-1.25, -0.05)
TRAY_TUBE = (1.05, 0.0)
TRAY_PASTE = (0.2, 0.2)
TUBE_SIZE = (232, 92)
TRAY_SIZE = (600, 220)
PASTE_SIZE = (200, 80)

SPARKLES = [(-1.7, 1.9), (1.6, 1.5), (-1.5, -1.5), (1.5, -1.8), (0.0, 2.6)]
GO_OUT = (4.2, 6.0)


def body_point(p):
    """A canvas point of the body as a world place."""
    return [BODY_AT[0] + (p[0] - BODY_SIZE[0] / 2) / PPU, BODY_AT[1] + (BODY_SIZE[1] / 2 - p[1]) / PPU]


def brush_point(p):
    """A canvas point of the upright brush beside its grip, in units."""
    return [(p[0] - BRUSH_GRIP[0]) / PPU, (BRUSH_GRIP[1] - p[1]) / PPU]


def layout():
    mouth = body_point(MOUTH_AT)
    junk = [[mouth[0] + dx / PPU, mouth[1] - dy / PPU] for dx, dy in JUNK_AT]
    return {
        'marsvin': list(BODY_AT), 'eyes': body_point(EYES_AT), 'mouth': mouth,
        'cheekLeft': body_point((MOUTH_AT[0] - CHEEK_SPREAD, CHEEK_Y)),
        'cheekRight': body_point((MOUTH_AT[0] + CHEEK_SPREAD, CHEEK_Y)),
        'junk': junk,
        'brushDrawing': brush_point((BRUSH_SIZE[0] / 2, BRUSH_SIZE[1] / 2)), 'brushTip': brush_point(BRUSH_TIP),
        'brushPaste': brush_point(BRUSH_PASTE), 'brushLying': {'x': 0, 'y': 0, 'angle': BRUSH_LYING},
        'trayBrush': list(TRAY_BRUSH), 'trayTube': list(TRAY_TUBE), 'trayPaste': list(TRAY_PASTE),
        'sparkles': [list(p) for p in SPARKLES], 'goOut': list(GO_OUT),
    }


# [SECTION] The room

ROOM_SIZE = (400, 680)  # at half resolution: 6.25 x 10.6 units


def room():
    w, h = ROOM_SIZE
    b = rect(0, 0, w, h, '#d3efe6') + rect(0, 0, w, 24, '#bfe5d8')
    for row in range(9):  # little diamonds on the wallpaper
        for col in range(6):
            x, y = 34 + col * 66 + (33 if row % 2 else 0), 56 + row * 46
            b += poly([(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)], '#bfe6d9')
    b += circle(200, 118, 74, WHITE) + circle(200, 118, 64, '#cfeefb')  # the round mirror
    b += path('M160,96 q24,-30 60,-26 q-40,10 -52,40 Z', WHITE, 0.8)
    b += rect(22, 300, 110, 12, '#d99b6a', 5) + rect(44, 252, 44, 48, '#f6a5b2', 10)  # a shelf and a cup
    b += rect(50, 222, 8, 40, BLUE, 4) + rect(66, 216, 8, 46, YELLOW, 4) + rect(76, 228, 8, 34, GREEN, 4)
    b += rect(104, 278, 20, 22, '#8e7bd8', 6)
    b += rect(0, 430, w, h - 430, '#f1c993') + rect(0, 430, w, 12, '#e0b27a')  # the floor
    for x in range(0, w, 80):
        b += rect(x, 442, 3, h - 442, '#e4b984')
    b += ell(200, 600, 180, 54, '#7fd0c4') + ell(200, 596, 160, 44, '#a6e0d6')  # the bath mat
    for i, (x, y) in enumerate([(330, 60), (52, 150), (350, 250), (300, 380)]):
        b += heart(x, y, 9, PINK, 0.6) if i % 2 else sparkle(x, y, 9, WHITE)
    return svg(w, h, b, 'the guinea pig\'s little bathroom')


# [SECTION] The guinea pig

def body():
    w, h = BODY_SIZE
    cx = w / 2
    b = shadow(cx, 700, 240)
    b += ell(cx, 560, 262, 150, FUR) + ell(cx + 40, 590, 200, 110, FUR_SHADE, 0.35)  # the round body
    b += ell(cx - 150, 540, 110, 100, PATCH) + ell(cx + 140, 600, 90, 70, BLAZE)
    for x in (cx - 110, cx + 110):  # little front paws
        b += ell(x, 676, 46, 26, FUR_LIGHT) + ell(x, 684, 30, 14, '#f3b585')
        for dx in (-16, 0, 16):
            b += stroke(f'M{f(x + dx)},{f(676)} l0,10', FUR_SHADE, 3)
    for side in (-1, 1):  # round petal ears
        ex = cx + side * 190
        b += ell(ex, 132, 62, 50, FUR_SHADE) + ell(ex + side * 4, 138, 42, 32, PINK)
    b += ell(cx, 330, 250, 214, FUR) + ell(cx + 40, 380, 200, 150, FUR_SHADE, 0.22)  # the head
    # A brown patch over one side of the head, kept inside the head's round.
    b += (f'<defs><clipPath id="head"><ellipse cx="{f(cx)}" cy="330" rx="250" ry="214"/></clipPath></defs>'
          f'<g clip-path="url(#head)">{ell(cx - 150, 250, 150, 190, PATCH)}</g>')
    b += ell(cx - 120, 170, 70, 22, '#a06c48', 0.6)
    b += ell(cx + 80, 150, 80, 24, FUR_LIGHT, 0.7)
    b += path(f'M{cx - 54},120 q54,-24 108,0 q-6,150 -8,220 q-46,30 -92,0 q-2,-70 -8,-220 Z', BLAZE)  # the blaze
    b += ell(cx, 420, 150, 86, BLAZE)  # the muzzle round the mouth
    b += path(f'M{cx - 26},{372} q26,-14 52,0 q-8,22 -26,26 q-18,-4 -26,-26 Z', '#ef7f95')  # the nose
    b += ell(cx - 8, 370, 9, 5, WHITE, 0.6)
    b += stroke(f'M{cx},{396} l0,16', '#d9a0a0', 4)
    for side in (-1, 1):  # whiskers
        for dy in (-8, 12):
            b += stroke(f'M{f(cx + side * 120)},{f(408 + dy)} l{side * 110},{f(dy * 0.8 - 10)}', '#fff6ea', 4, 0.9)
    return svg(w, h, b, 'the guinea pig at the doctor, its mouth open for brushing')


def eyes():
    w, h = EYES_SIZE
    b = ''
    for side in (-1, 1):
        x, y = w / 2 + side * 96, h / 2
        b += ell(x, y, 40, 44, EYE_DARK) + circle(x - 12, y - 14, 13, WHITE) + circle(x + 12, y + 14, 5, WHITE)
        b += stroke(f'M{f(x - 36)},{f(y - 56)} q36,-18 72,0', '#5a3a26', 7, 0.8)
    return svg(w, h, b, 'the guinea pig\'s shiny eyes')


def mouth():
    w, h = MOUTH_SIZE
    cx, cy = w / 2, h / 2
    b = ell(cx, cy + 6, 120, 62, MOUTH_DARK) + ell(cx, cy + 22, 104, 40, GUM, 0.6)
    b += ell(cx, cy + 36, 60, 22, '#f48a8f')  # the tongue
    for side in (-1, 1):  # the big front teeth
        x = cx + side * 22
        b += rect(x - 20, cy - 52, 40, 62, WHITE, 10) + rect(x - 14, cy - 46, 10, 40, '#f3efe8', 4)
    for i in range(5):  # a row of small teeth below
        x = cx - 72 + i * 36
        b += rect(x - 13, cy + 38, 26, 20, WHITE, 7)
    return svg(w, h, b, 'the guinea pig\'s open mouth and its big front teeth')


def cheek(side):
    w, h = CHEEK_SIZE
    base = PATCH if side < 0 else FUR
    shade = PATCH_SHADE if side < 0 else FUR_SHADE
    b = ell(w / 2, h / 2, 96, 82, base) + ell(w / 2 + side * 20, h / 2 + 14, 70, 56, shade, 0.35)
    b += ell(w / 2 - side * 20, h / 2 + 6, 54, 40, BLAZE, 0.85)
    b += ell(w / 2 - side * 14, h / 2 - 6, 34, 20, PINK, 0.75)
    for dx, dy in ((-24, 14), (0, 22), (22, 10)):
        b += circle(w / 2 - side * 20 + dx, h / 2 + dy, 4, '#e9cdb0')
    return svg(w, h, b, f'the guinea pig\'s {"left" if side < 0 else "right"} cheek')


# Bits of food: (name, drawing).
def leaf(w, h):
    return (path(f'M8,{h - 10} q10,-40 48,-48 q-4,40 -48,48 Z', '#7cc35b') +
            stroke(f'M10,{h - 12} q18,-18 40,-40', '#3d9a5a', 3))


def carrot(w, h):
    return poly([(10, 20), (54, 28), (30, 56)], ORANGE) + stroke('M16,24 l30,8 M22,36 l16,4', '#e0822a', 3)


def seed(w, h):
    return ell(32, 32, 16, 26, '#c98a4e') + ell(32, 32, 10, 20, '#e9b87f') + ell(28, 22, 5, 9, WHITE, 0.7)


def tuft(w, h):
    b = ''
    for i in range(7):
        a = -1.3 + i * 0.43
        b += stroke(f'M32,52 l{f(24 * math.sin(a))},{f(-38 * math.cos(a))}', '#fdf3e1', 3)
    return b + circle(32, 52, 6, YELLOW)


JUNK = [leaf, carrot, seed, tuft]


def junk(k):
    w, h = JUNK_SIZE
    # (drawn on a 64-pixel square, shown a little bigger)
    body = group(JUNK[k](64, 64), f'translate({(w - 64 * 1.2) / 2:.1f} {(h - 64 * 1.2) / 2:.1f}) scale(1.2)')
    return svg(w, h, body, f'a bit of food stuck between the teeth ({JUNK[k].__name__})')


# [SECTION] The brush, the tube, the tray and the paste

def brush(with_paste):
    w, h = BRUSH_SIZE
    gx = BRUSH_GRIP[0]
    b = rect(gx - 16, 110, 32, 180, BLUE, 16) + rect(gx - 10, 120, 8, 150, '#8ecbf4', 4, 0.8)  # the handle
    b += rect(gx - 14, 200, 28, 40, '#3f86c2', 12)  # the grip
    b += rect(gx - 8, 76, 16, 50, BLUE, 8)  # the neck
    b += rect(gx - 18, 20, 34, 72, BLUE, 14)  # the head
    for i in range(5):  # the bristles, facing left
        b += rect(22, 26 + i * 13, 24, 10, WHITE if i % 2 else '#bfe6f5', 4)
    if with_paste:
        b += path('M4,40 q6,-16 20,-10 q10,4 6,16 q10,6 4,18 q-8,10 -20,4 q-14,-8 -10,-28 Z', WHITE)
        b += stroke('M10,40 q8,6 14,2 M8,54 q8,6 16,0', '#7fd0c4', 4)
    return svg(w, h, b, 'the toothbrush' + (' with paste' if with_paste else ''))


def tube(squeezed):
    w, h = TUBE_SIZE
    pinch = 22 if squeezed else 0
    # Lying with its nozzle to the left; squeezed, its middle is pressed in.
    d = (f'M40,{26} L200,{8} q20,0 20,12 L220,{h - 20} q0,12 -20,12 L40,{h - 26} '
         f'q-10,-{f(20 - pinch * 0.3)} 0,-{f(h - 52)} Z')
    b = path(d, WHITE)
    if squeezed:
        b = path(f'M40,26 L200,8 q20,0 20,12 L220,{h - 20} q0,12 -20,12 L40,{h - 26} Z', WHITE)
        b += ell(130, h / 2, 50, pinch, '#e8eef2')
    b += rect(204, 6, 18, h - 12, TEAL, 6)  # the crimped end
    b += rect(80, 32, 100, 28, RED, 12, 0.9) + path('M116,38 q14,-6 28,0 q0,18 -8,20 l-6,-8 l-6,8 q-8,-2 -8,-20 Z',
                                                      WHITE)
    b += rect(12, 34, 30, 24, TEAL, 6) + rect(2, 40, 14, 12, '#4aa596', 4)  # the nozzle
    return svg(w, h, b, 'the toothpaste tube' + (', squeezed' if squeezed else ''))


def tray():
    w, h = TRAY_SIZE
    b = rect(6, 10, w - 12, h - 20, WHITE, 90, 0.55) + rect(20, 24, w - 40, h - 48, '#e7f6f2', 80, 0.6)
    return svg(w, h, b, 'the tray the toothpaste waits in')


PASTE_FRAMES = 8


def paste(k):
    """The paste ribbon from the nozzle (the right end) onto the bristles (the left), growing."""
    w, h = PASTE_SIZE
    t = k / (PASTE_FRAMES - 1)
    reach = 30 + 150 * min(1.0, t * 1.3)
    b = ell(w - 20, 40, 1, 1, WHITE, 0.01)  # (nothing out yet: a speck nobody sees)
    if k > 0:
        x0 = w - 20
        d = f'M{f(x0)},40 q{f(-reach * 0.5)},-{f(10 + 14 * t)} {f(-reach)},{f(4 * t)}'
        b += stroke(d, WHITE, 16) + stroke(d, '#7fd0c4', 5, 0.9)
    if t > 0.7:
        b += sparkle(30, 18, 8 + 10 * (t - 0.7), YELLOW)
    return svg(w, h, b, f'the paste coming out, frame {k}')


FIGURES = {
    f'{ROOT}/Paste': (PASTE_FRAMES, [('Toothpaste', 0, PASTE_FRAMES - 1, False, 12)], PASTE_SIZE),
}
PICTURES = {
    f'{ROOT}/Body/Body.svg': body, f'{ROOT}/Eyes/Eyes.svg': eyes, f'{ROOT}/Mouth/Mouth.svg': mouth,
    f'{ROOT}/Cheek/CheekLeft.svg': lambda: cheek(-1), f'{ROOT}/Cheek/CheekRight.svg': lambda: cheek(1),
    f'{ROOT}/Tools/Brush.svg': lambda: brush(False), f'{ROOT}/Tools/BrushPaste.svg': lambda: brush(True),
    f'{ROOT}/Tools/Tray.svg': tray,
}
for _k in range(len(JUNK)):
    PICTURES[f'{ROOT}/Junk/Junk{_k}.svg'] = (lambda k: lambda: junk(k))(_k)
MESHES = {f'{ROOT}/Tube/Tube.svg': lambda: tube(False), f'{ROOT}/Tube/TubeSqueezed.svg': lambda: tube(True)}
ROOM = f'{ROOT}/Room/Room.svg'
LAYOUT = f'{ROOT}/Layout.json'


def atlas_frames():
    keys = [ROOM] + list(PICTURES)
    for folder, (frames, spec, size) in FIGURES.items():
        keys += figure(folder, frames, spec, size, PPU)[0]
    return keys


def assets():
    return sorted(atlas_frames() + list(MESHES) + [f'{d}/Figure.json' for d in FIGURES] + [LAYOUT] +
                  [f'Audio/Effects/{n}.wav' for n in MARSVIN_SOUNDS])


def main(out):
    centre = atlas_meta([0.5, 0.5], PPU)
    write_picture(out, ROOM, room(), atlas_meta([0.5, 0.5], PPU // 2))
    for key, draw in PICTURES.items():
        write_picture(out, key, draw(), centre)
    for key, draw in MESHES.items():
        write_picture(out, key, draw(), mesh_meta([0.5, 0.5], PPU))
    write_figures(out, FIGURES, {f'{ROOT}/Paste': paste}, centre, PPU)
    write_json(resource(out, LAYOUT), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_marsvin.py <generated content folder>')
    main(sys.argv[1])
