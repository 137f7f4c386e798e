#!/usr/bin/env python3
"""Writes the frog's treatment into the game's resources (below Treatments/Grodilainen/):

- Room/Room.svg: the pond room behind the frog (a cool wall with reeds, a window, lily pads);
- Body/Body.svg: the big sitting frog without its eyes' balls and lids, its mouth or its spots;
- Eye/Ball.svg and Eye/Lid.svg: one bulging eye and the lid that closes over it from the top (the
  scene scales it: a thin line when open, half way for the contented look, all the way to blink);
- Mouth/: the mouth as a figure (frames plus Figure.json with the named ranges "Annoyed", "Happy",
  "HappyToAnnoyed" and "VeryHappy");
- Stomach/Stomach.svg: the throat pouch that puffs up with the happy croak;
- Spot/Spot.svg: one spot on the frog's skin;
- Tube/Tube.svg and Tube/TubeSqueezed.svg: the cream tube lying on its side, nozzle left, as a
  mesh, whole and squeezed flat in the middle;
- Cream/Cream.svg: a dab of cream;
- Layout.json: where the pieces sit, in world units (the design screen is 10 units high): the frog,
  its eyes, mouth and pouch (from the frog's middle), the spots, the tube's nozzle and rest, and
  where a new dab glides to.

The sounds are make_sounds_frog67.py's. Every picture is drawn at 128 pixels a world unit, the
room at half that. make_treatment_grodilainen.py <generated content folder>"""
import sys

from pawlo_art import (CREAM, GREEN, INK, PINK, RED, WHITE, YELLOW, atlas_meta, circle, ell, f, heart, mesh_meta,
                       path, rect, resource, shadow, sparkle, stroke, svg, write_json, write_picture)
from pawlo_treatment_art import figure, write_figures

import make_sounds_frog67

PPU = 128
ROOT = 'Treatments/Grodilainen'
BASE, SHADE, LIGHT, BELLY = GREEN, '#5fa843', '#a6dc7f', '#f3efb0'
MOUTH_DARK, TONGUE = '#7a2e3b', '#f48a8f'
SPOT, SPOT_RIM = '#b0559e', '#d889c8'

# The frog's canvas and the places on it (pixels, y down); the layout gives them in local units.
BODY_SIZE = (620, 560)
EYES_PX = [(196, 104), (424, 104)]
MOUTH_PX = (310, 236)
STOMACH_PX = (310, 318)
FROG_AT = (0.0, -1.15)
SPOTS_LOCAL = [(-0.45, 1.0), (1.45, 0.78), (-1.72, -0.35), (1.62, -0.78), (-1.05, -1.3), (0.52, -1.58)]
TUBE_SIZE = (320, 150)
TUBE_Y = -4.05
CREAM_GOTO = (0.45, -3.95)


def local(px):
    """A canvas point in the frog's local units (its canvas middle at the origin, y up)."""
    w, h = BODY_SIZE
    return [round((px[0] - w / 2) / PPU, 3), round((h / 2 - px[1]) / PPU, 3)]


# [SECTION] The frog's body and the room

def body():
    w, h = BODY_SIZE
    b = shadow(310, 548, 270)
    for side in (-1, 1):  # the folded hind legs and their wide feet
        x = 310 + side * 200
        b += ell(x, 430, 110, 96, SHADE) + ell(x - side * 8, 420, 96, 80, BASE)
        b += ell(x + side * 40, 528, 96, 26, SHADE)
        for dx in (-50, -14, 22):
            b += circle(x + side * (40 + dx), 536, 15, LIGHT)
    b += ell(310, 340, 236, 200, BASE) + ell(340, 372, 190, 150, SHADE, 0.22)
    b += ell(310, 382, 150, 140, BELLY) + ell(290, 350, 80, 50, WHITE, 0.35)
    for side in (-1, 1):  # the front legs, toes spread on the ground
        x = 310 + side * 100
        b += path(f'M{x - 34},420 q0,-24 34,-24 q34,0 34,24 l0,84 q0,20 -34,20 q-34,0 -34,-20 Z', BASE)
        for dx in (-24, 0, 24):
            b += circle(x + dx, 526, 13, LIGHT)
    # The wide head with the two bulges the eyes sit in.
    b += ell(310, 200, 250, 130, BASE) + ell(330, 226, 210, 90, SHADE, 0.2)
    for x, y in EYES_PX:
        b += circle(x, y, 82, BASE) + circle(x - 12, y - 24, 40, LIGHT, 0.45)
    b += ell(230, 148, 60, 20, LIGHT, 0.6)
    b += ell(150, 262, 40, 22, PINK, 0.7) + ell(470, 262, 40, 22, PINK, 0.7)
    b += circle(280, 196, 6, SHADE) + circle(340, 196, 6, SHADE)  # the nostrils
    return svg(w, h, b, 'the frog at the doctor, sitting')


ROOM_SIZE = (400, 680)  # at half resolution: 6.25 x 10.6 units


def room():
    w, h = ROOM_SIZE
    b = rect(0, 0, w, h, '#d6f0ee') + rect(0, 0, w, 24, '#bfe6e2')
    for i, x in enumerate(range(14, w, 46)):  # reeds along the wall
        top = 260 + (i % 3) * 34
        b += stroke(f'M{x},470 Q{x + 10},{top + 60} {x + 4},{top}', '#9fd2a2', 8)
        b += ell(x + 4, top + 10, 7, 22, '#c49a6c')
    b += rect(250, 60, 120, 136, WHITE, 18) + rect(258, 68, 104, 120, '#bfe6fb', 14)
    b += circle(330, 104, 16, YELLOW) + ell(286, 150, 26, 10, WHITE, 0.9) + rect(306, 68, 6, 120, WHITE)
    b += rect(0, 460, w, 220, '#9fd6e6') + rect(0, 460, w, 12, '#86c6da')
    for x, y, r in [(70, 560, 46), (320, 610, 52), (210, 520, 30), (40, 650, 34)]:  # lily pads on the water
        b += path(f'M{x},{y} L{x + r},{y - r * 0.2} A{r},{r * 0.55} 0 1 1 {x + r * 0.8},{y + r * 0.35} Z', '#7cc35b')
    b += heart(340, 560, 12, PINK, 0.8) + sparkle(130, 600, 10, WHITE) + sparkle(60, 90, 10, WHITE)
    return svg(w, h, b, 'the frog\'s pond room')


# [SECTION] Eyes, pouch, spots

EYE_SIZE = (150, 150)


def ball():
    w, h = EYE_SIZE
    b = circle(75, 75, 62, WHITE) + circle(80, 82, 34, '#2f2340')
    b += circle(68, 68, 12, WHITE) + circle(92, 96, 6, WHITE)
    return svg(w, h, b, 'one of the frog\'s eyes')


def lid():
    # The lid hangs from its top edge (its pivot): scaled down, it is a thin green arc over the eye;
    # half way, a sleepy, contented lid; whole, the eye is shut.
    w, h = 150, 140
    b = ell(75, 70, 70, 68, BASE) + ell(62, 36, 40, 18, LIGHT, 0.5)
    b += stroke('M16,100 Q75,146 134,100', SHADE, 7, 0.9)
    return svg(w, h, b, 'the frog\'s eyelid')


def stomach():
    b = ell(110, 80, 104, 74, BELLY) + ell(92, 56, 50, 22, WHITE, 0.6) + ell(130, 108, 60, 28, '#e4dc8a', 0.5)
    return svg(220, 160, b, 'the frog\'s throat pouch, puffed up')


SPOT_SIZE = 90


def spot():
    # A soft blotch, a little darker inside, with two small freckles.
    b = path('M12,46 Q10,14 42,12 Q70,6 80,32 Q90,60 70,76 Q44,88 24,74 Q12,64 12,46 Z', SPOT_RIM, 0.75)
    b += path('M22,46 Q22,24 44,22 Q64,20 70,38 Q74,58 60,66 Q40,74 28,64 Q22,58 22,46 Z', SPOT, 0.9)
    b += circle(40, 38, 7, WHITE, 0.35) + circle(80, 74, 5, SPOT, 0.8) + circle(12, 24, 4, SPOT, 0.7)
    return svg(SPOT_SIZE, SPOT_SIZE, b, 'a spot on the frog\'s skin')


# [SECTION] The mouth: frames as (curve: -1 frown .. 1 smile, openness 0..1, wobble)

MOUTH_SIZE = (360, 170)
MOUTH_FRAMES = [
    (-0.6, 0.0, 0), (-0.85, 0.0, 1), (-0.7, 0.0, -1), (-0.85, 0.0, 1), (-0.65, 0.0, 0),  # Annoyed 0-4
    (-0.2, 0.0, 0), (0.4, 0.0, 0), (0.8, 0.15, 0),  # Happy 5-7
    (0.5, 0.0, 0), (0.0, 0.0, 0), (-0.4, 0.0, 0), (-0.6, 0.0, 0),  # HappyToAnnoyed 8-11
    (1.0, 0.5, 0), (1.0, 0.85, 0), (1.0, 0.6, 0), (1.0, 0.95, 0), (1.0, 0.75, 0),  # VeryHappy 12-16
]
MOUTH_RANGES = [('Annoyed', 0, 4, False, 8), ('Happy', 5, 7, False, 12), ('HappyToAnnoyed', 8, 11, False, 10),
                ('VeryHappy', 12, 16, False, 8)]


def mouth_frame(k):
    curve, openness, wobble = MOUTH_FRAMES[k]
    w, h = MOUTH_SIZE
    cx, cy = w / 2, 50
    half = 150
    corner = cy - curve * 26
    mid = cy + curve * 30
    b = ''
    if openness > 0.05:
        depth = 30 + openness * 70
        b += path(f'M{f(cx - half)},{f(corner)} Q{f(cx)},{f(mid)} {f(cx + half)},{f(corner)} '
                  f'Q{f(cx + half * 0.7)},{f(mid + depth)} {f(cx)},{f(mid + depth)} '
                  f'Q{f(cx - half * 0.7)},{f(mid + depth)} {f(cx - half)},{f(corner)} Z', MOUTH_DARK)
        b += ell(cx, mid + depth * 0.72, 56, depth * 0.26, TONGUE)
    w1 = wobble * 8
    b += stroke(f'M{f(cx - half)},{f(corner)} Q{f(cx - half / 2)},{f((corner + mid) / 2 + w1)} {f(cx)},{f(mid)} '
                f'Q{f(cx + half / 2)},{f((corner + mid) / 2 - w1)} {f(cx + half)},{f(corner)}', INK, 9)
    if curve < -0.3:  # puffed, grumpy cheeks
        b += ell(cx - half - 4, corner + 8, 18, 12, SHADE, 0.6) + ell(cx + half + 4, corner + 8, 18, 12, SHADE, 0.6)
    if curve > 0.7:
        b += ell(cx - half + 10, corner - 16, 24, 14, PINK, 0.8) + ell(cx + half - 10, corner - 16, 24, 14, PINK, 0.8)
    return svg(w, h, b, f'the frog\'s mouth, frame {k}')


# [SECTION] Tube and cream

def tube(squeezed):
    w, h = TUBE_SIZE
    pinch = 34 if squeezed else 0
    top, bottom = 30 + pinch * 0.2, 120 - pinch * 0.2
    b = rect(6, 60, 40, 30, RED, 8) + rect(30, 52, 40, 46, '#f59f3f', 12)  # the cap and the nozzle
    b += path(f'M66,{f(top)} Q160,{f(top + pinch)} 280,{f(top - 6)} L300,{f(top - 10)} L300,{f(bottom + 10)} '
              f'L280,{f(bottom + 6)} Q160,{f(bottom - pinch)} 66,{f(bottom)} Z', WHITE)
    b += path(f'M80,{f(top + 18)} Q160,{f(top + 18 + pinch * 0.8)} 270,{f(top + 10)} L270,{f(top + 26)} '
              f'Q160,{f(top + 34 + pinch * 0.8)} 80,{f(top + 34)} Z', '#bfe6fb', 0.8)
    b += rect(296, 20, 18, 110, '#d8d0c8', 5)  # the crimped end
    for y in range(28, 128, 14):
        b += rect(298, y, 14, 4, '#bdb3a8')
    b += circle(180, 84 - pinch * 0.1, 26 - pinch * 0.2, GREEN)  # the label: a green drop with a cross
    b += rect(176, 68, 8, 32, WHITE, 3) + rect(164, 80, 32, 8, WHITE, 3)
    return svg(w, h, b, 'the cream tube' + (', squeezed' if squeezed else ''))


def cream():
    b = ell(75, 104, 64, 20, '#cfe9d8', 0.7)
    b += path('M14,96 Q10,64 44,60 Q40,30 76,28 Q112,30 106,60 Q140,64 136,96 Q120,112 75,112 Q30,112 14,96 Z', WHITE)
    b += path('M46,60 Q76,46 104,62 Q80,52 58,66 Z', '#e4f4ec') + path('M70,28 Q82,10 92,18 Q80,22 78,30 Z', WHITE)
    b += ell(52, 80, 14, 8, '#eaf8f0') + sparkle(112, 44, 10, '#fff7c2')
    return svg(150, 130, b, 'a dab of cream')


# [SECTION] Layout and writing

def layout():
    return {
        'frog': list(FROG_AT),
        'eyes': [local(p) for p in EYES_PX],
        'mouth': local(MOUTH_PX),
        'stomach': local(STOMACH_PX),
        'spots': [[round(FROG_AT[0] + x, 3), round(FROG_AT[1] + y, 3)] for x, y in SPOTS_LOCAL],
        'tube': [0.0, TUBE_Y],
        'tubeSize': [TUBE_SIZE[0] / PPU, TUBE_SIZE[1] / PPU],
        'nozzle': [round(-TUBE_SIZE[0] / 2 / PPU, 3), 0.0],
        'creamGoTo': list(CREAM_GOTO),
        'spotRadius': [round(SPOT_SIZE / 2 / PPU, 3)] * 2,
    }


FIGURES = {f'{ROOT}/Mouth': (len(MOUTH_FRAMES), MOUTH_RANGES, MOUTH_SIZE)}
PICTURES = {
    'Room/Room.svg': room, 'Body/Body.svg': body, 'Eye/Ball.svg': ball, 'Stomach/Stomach.svg': stomach,
    'Spot/Spot.svg': spot, 'Cream/Cream.svg': cream,
}
MESHES = {'Tube/Tube.svg': lambda: tube(False), 'Tube/TubeSqueezed.svg': lambda: tube(True)}


def atlas_frames():
    keys = [f'{ROOT}/{k}' for k in PICTURES] + [f'{ROOT}/Eye/Lid.svg']
    for folder, (frames, spec, size) in FIGURES.items():
        keys += figure(folder, frames, spec, size, PPU)[0]
    return keys


def assets():
    return atlas_frames() + [f'{ROOT}/{k}' for k in MESHES] + [f'{d}/Figure.json' for d in FIGURES] + \
        [f'{ROOT}/Layout.json'] + make_sounds_frog67.assets('Grodilainen')


def main(out):
    centre = atlas_meta([0.5, 0.5], PPU)
    for key, draw in PICTURES.items():
        meta = atlas_meta([0.5, 0.5], PPU // 2) if key.startswith('Room') else centre
        write_picture(out, f'{ROOT}/{key}', draw(), meta)
    write_picture(out, f'{ROOT}/Eye/Lid.svg', lid(), atlas_meta([0.5, 1.0], PPU))
    for key, draw in MESHES.items():
        write_picture(out, f'{ROOT}/{key}', draw(), mesh_meta([0.5, 0.5], PPU))
    write_figures(out, FIGURES, {f'{ROOT}/Mouth': mouth_frame}, centre, PPU)
    write_json(resource(out, ROOT, 'Layout.json'), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_grodilainen.py <generated content folder>')
    main(sys.argv[1])
