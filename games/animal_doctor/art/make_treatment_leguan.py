#!/usr/bin/env python3
"""Writes the iguana's treatment into the game's resources (below Treatments/Leguan/):

- Room/Room.svg: the warm terrarium room behind the iguana (sand, a rock, leaves, a lamp);
- Body/Body.svg: the iguana lying along its branch, head up at the right, without the head itself;
- Face/: the head as a figure (frames plus Figure.json with the named ranges "Idle", "Open",
  "OpenToIdle", "Spit", "SpitToIdle" and "Smile"): the jaw opens for a fly held near, the cheeks
  puff and spit, the eye shuts with a happy grin at the end;
- Fly/: one buzzing fly, its wings beating ("Fly", a loop);
- Layout.json: where the pieces sit, in world units (the design screen is 10 units high): the
  iguana, its head (from the iguana's middle) and mouth (from the head's), the flies' starts, the
  blocker and the fly trigger (middle and size) and the screen's walls.

The sounds are make_sounds_frog67.py's. Every picture is drawn at 128 pixels a world unit, the
room at half that. make_treatment_leguan.py <generated content folder>"""
import sys

from pawlo_art import (GREEN, INK, PINK, WHITE, YELLOW, atlas_meta, circle, ell, f, group, heart, path, poly, rect,
                       resource, sparkle, stroke, svg, write_json, write_picture)
from pawlo_treatment_art import figure, write_figures

import make_sounds_frog67

PPU = 128
ROOT = 'Treatments/Leguan'
BASE, SHADE, LIGHT, BELLY, CREST = '#6cc08a', '#4f9f6d', '#a8e0b6', '#e6f2b4', '#f59f3f'
MOUTH_DARK, TONGUE, EYE_DARK = '#7a2e3b', '#f48a8f', '#2f2340'

BODY_SIZE = (700, 460)
HEAD_PX = (560, 170)  # where the face figure's middle sits on the body's canvas
FACE_SIZE = (320, 280)
MOUTH_FACE_PX = (262, 168)  # the mouth's corner on the face's canvas
LEGUAN_AT = (-0.8, -2.5)
FLY_STARTS = [(-1.6, 3.3), (0.2, 3.7), (1.6, 2.9), (-1.2, 1.5), (1.1, 1.0), (-0.2, 2.3)]


def body_local(px):
    w, h = BODY_SIZE
    return [round((px[0] - w / 2) / PPU, 3), round((h / 2 - px[1]) / PPU, 3)]


def face_local(px):
    w, h = FACE_SIZE
    return [round((px[0] - w / 2) / PPU, 3), round((h / 2 - px[1]) / PPU, 3)]


# [SECTION] The body on its branch, and the room

def body():
    w, h = BODY_SIZE
    b = path('M0,400 Q240,340 700,300 L700,336 Q260,378 0,440 Z', '#b5784c')  # the branch
    b += path('M0,418 Q260,370 700,322', '#9c643c', 0.0) + stroke('M40,420 Q260,372 660,326', '#9c643c', 5, 0.7)
    b += ell(150, 392, 22, 10, '#7cc35b') + ell(600, 318, 26, 11, '#7cc35b')
    # The tail curling down round the branch's end.
    b += path('M230,320 Q120,330 70,380 Q30,430 80,448 Q120,456 120,420 Q100,434 86,424 Q70,400 110,372 '
              'Q160,344 240,348 Z', BASE)
    b += ell(350, 300, 190, 66, BASE) + ell(360, 326, 160, 34, BELLY, 0.8) + ell(330, 270, 120, 22, LIGHT, 0.5)
    for i in range(9):  # the crest along the back
        x = 200 + i * 36
        y = 244 - 10 * (1 - abs(i - 4) / 4)
        b += poly([(x - 14, y + 10), (x, y - 22 - (6 if i % 2 else 0)), (x + 14, y + 10)], CREST)
    for x in (240, 440):  # legs gripping the branch
        b += path(f'M{x - 22},320 q-6,30 -20,44 l44,0 q-4,-20 12,-44 Z', SHADE)
        for dx in (-24, -8, 8):
            b += circle(x + dx, 366, 7, SHADE)
    # The neck rising to the head (the face figure draws the head itself).
    b += path('M470,270 Q520,200 560,180 L600,214 Q560,250 540,310 Z', BASE)
    b += path('M488,286 Q520,236 560,214 L574,232 Q546,260 532,306 Z', BELLY, 0.7)
    b += poly([(500, 226), (520, 190), (530, 232)], CREST) + poly([(528, 200), (548, 168), (556, 206)], CREST)
    for x, y in [(300, 290), (380, 300), (330, 316), (420, 286)]:
        b += circle(x, y, 8, SHADE, 0.7)
    return svg(w, h, b, 'the iguana on its branch')


ROOM_SIZE = (400, 680)


def room():
    w, h = ROOM_SIZE
    b = rect(0, 0, w, h, '#fbe7c6') + rect(0, 0, w, 26, '#f5d6a4')
    b += circle(320, 90, 46, '#fff2b0', 0.8) + circle(320, 90, 30, YELLOW) + rect(312, 0, 16, 46, '#e2b47c')
    for i, x in enumerate(range(-20, w, 70)):  # broad leaves along the wall
        top = 300 + (i % 2) * 40
        b += path(f'M{x + 30},520 Q{x - 10},{top + 60} {x + 30},{top} Q{x + 70},{top + 60} {x + 30},520 Z', '#9fd6a2',
                  0.8)
    b += rect(0, 500, w, 180, '#f2cf8e') + rect(0, 500, w, 12, '#e2b47c')
    b += ell(300, 560, 80, 40, '#d8c3a8') + ell(290, 548, 60, 24, '#e8d8c2')  # a warm rock
    for x, y in [(60, 610), (140, 560), (230, 640), (360, 620)]:
        b += circle(x, y, 4, '#d9a766')
    b += sparkle(60, 120, 10, WHITE) + heart(200, 70, 10, PINK, 0.6)
    return svg(w, h, b, 'the iguana\'s terrarium room')


# [SECTION] The face: frames as (jaw 0..1, eye, cheeks 0..1)

FACE_FRAMES = [
    (0.0, 'open', 0), (0.0, 'open', 0), (0.0, 'open', 0), (0.0, 'half', 0), (0.0, 'shut', 0), (0.0, 'open', 0),
    (0.35, 'open', 0), (0.7, 'open', 0), (1.0, 'wide', 0),  # Open 6-8
    (0.7, 'open', 0), (0.35, 'open', 0), (0.0, 'open', 0),  # OpenToIdle 9-11
    (0.2, 'shut', 0.5), (0.0, 'shut', 1.0), (0.0, 'squint', 1.0), (0.5, 'open', 0.3), (0.8, 'open', 0.0),  # Spit
    (0.4, 'open', 0), (0.0, 'open', 0),  # SpitToIdle 17-18
    (0.25, 'happy', 0), (0.4, 'happy', 0), (0.45, 'happy', 0), (0.4, 'happy', 0),  # Smile 19-22
]
FACE_RANGES = [('Idle', 0, 5, True, 6), ('Open', 6, 8, False, 12), ('OpenToIdle', 9, 11, False, 12),
               ('Spit', 12, 16, False, 8), ('SpitToIdle', 17, 18, False, 8), ('Smile', 19, 22, False, 6)]


def face_frame(k):
    jaw, eye, cheeks = FACE_FRAMES[k]
    w, h = FACE_SIZE
    b = ''
    # The lower jaw, turned down about its hinge by the jaw's openness.
    hinge = (110, 160)
    angle = 28 * jaw
    inside = path('M110,150 Q200,150 266,166 Q210,196 110,190 Z', MOUTH_DARK) if jaw > 0.05 else ''
    lower = path('M96,160 Q190,168 268,170 Q250,206 170,214 Q110,214 96,190 Z', BASE)
    lower += path('M120,190 Q180,200 240,184 Q220,206 170,208 Q130,208 120,190 Z', BELLY, 0.8)
    if jaw > 0.3:
        lower += ell(200, 178, 40, 10, TONGUE)
    b += inside + group(lower, f'rotate({f(angle)} {hinge[0]} {hinge[1]})')
    # The head with its upper jaw.
    b += path('M60,170 Q50,70 150,54 Q240,44 282,120 Q296,150 270,166 Q190,160 96,166 Q70,176 60,170 Z', BASE)
    b += path('M90,80 Q150,60 214,72 Q160,70 110,92 Z', LIGHT, 0.7)
    b += ell(250, 118, 6, 4, SHADE)  # the nostril
    b += circle(96, 150, 15, '#f0c93e') + circle(92, 146, 5, WHITE, 0.5)  # the cheek scale
    if cheeks > 0:
        b += ell(200, 152, 40 + 26 * cheeks, 22 + 18 * cheeks, BASE) + ell(190, 140, 24, 10, LIGHT, 0.6)
    ex, ey, r = 170, 104, 24
    if eye in ('open', 'wide'):
        rr = r * (1.15 if eye == 'wide' else 1.0)
        b += circle(ex, ey, rr + 6, SHADE) + circle(ex, ey, rr, '#f6e27a') + circle(ex + 4, ey, rr * 0.5, EYE_DARK)
        b += circle(ex - 6, ey - 8, rr * 0.22, WHITE)
    elif eye == 'half':
        b += circle(ex, ey, r + 6, SHADE) + path(f'M{ex - r},{ey} A{r},{r} 0 0 0 {ex + r},{ey} Z', '#f6e27a')
        b += stroke(f'M{ex - r},{ey} L{ex + r},{ey}', EYE_DARK, 5)
    elif eye == 'happy':
        b += stroke(f'M{ex - r},{ey + 6} Q{ex},{ey - r} {ex + r},{ey + 6}', EYE_DARK, 7)
        b += ell(ex + 10, ey + 40, 22, 12, PINK, 0.8)
        b += sparkle(280, 50, 14, YELLOW) + heart(40, 60, 12, PINK)
    else:  # shut or squinting
        lift = -6 if eye == 'squint' else 0
        b += circle(ex, ey, r + 6, SHADE) + stroke(f'M{ex - r},{ey + lift} Q{ex},{ey + 12} {ex + r},{ey + lift}',
                                                   EYE_DARK, 6)
    if eye == 'happy' or (eye == 'open' and jaw == 0 and cheeks == 0 and k < 6):
        b += stroke('M200,158 Q236,170 262,160', SHADE, 4)  # a small content mouth line
    if cheeks > 0.9:
        for i in range(3):
            b += circle(292, 146 + i * 14, 5, WHITE, 0.8)
    return svg(w, h, b, f'the iguana\'s head, frame {k}')


# [SECTION] The fly

FLY_SIZE = (96, 96)
FLY_FRAMES = 3


def fly(k):
    lift = [-20, 0, 20][k]
    b = ''
    for side in (-1, 1):  # the wings, beating
        b += group(ell(48 + side * 20, 34, 16, 26, '#cfe9fb', 0.8), f'rotate({side * (30 + lift)} 48 48)')
    b += ell(48, 56, 22, 24, '#4b4a8a') + ell(48, 66, 16, 12, '#6f6db0') + ell(42, 46, 8, 4, WHITE, 0.4)
    for side in (-1, 1):
        b += circle(48 + side * 11, 44, 9, WHITE) + circle(48 + side * 11, 46, 4.5, EYE_DARK)
    b += stroke('M40,66 Q48,72 56,66', WHITE, 3, 0.8)
    return svg(*FLY_SIZE, b, f'a fly, wings {k}')


# [SECTION] Layout and writing

def layout():
    head = body_local(HEAD_PX)
    return {
        'leguan': list(LEGUAN_AT),
        'head': head,
        'mouth': face_local(MOUTH_FACE_PX),
        'flies': [list(p) for p in FLY_STARTS],
        'flyRadius': [round(FLY_SIZE[0] * 0.24 / PPU, 3)] * 2,
        'blocker': {'x': LEGUAN_AT[0], 'y': -3.65, 'angle': 0},
        'blockerSize': [6.4, 2.0],
        'flytrigger': {'x': LEGUAN_AT[0], 'y': -3.5, 'angle': 0},
        'flytriggerSize': [6.8, 2.5],
        'walls': [{'x': -3.3, 'y': 0.0, 'angle': 0}, {'x': 3.3, 'y': 0.0, 'angle': 0},
                  {'x': 0.0, 'y': 5.5, 'angle': 90}, {'x': 0.0, 'y': -5.5, 'angle': 90}],
        'wallSize': [1.0, 12.0],
    }


FIGURES = {f'{ROOT}/Face': (len(FACE_FRAMES), FACE_RANGES, FACE_SIZE),
           f'{ROOT}/Fly': (FLY_FRAMES, [('Fly', 0, FLY_FRAMES - 1, True, 24)], FLY_SIZE)}
PICTURES = {'Room/Room.svg': room, 'Body/Body.svg': body}


def atlas_frames():
    keys = [f'{ROOT}/{k}' for k in PICTURES]
    for folder, (frames, spec, size) in FIGURES.items():
        keys += figure(folder, frames, spec, size, PPU)[0]
    return keys


def assets():
    return atlas_frames() + [f'{d}/Figure.json' for d in FIGURES] + [f'{ROOT}/Layout.json'] + \
        make_sounds_frog67.assets('Leguan')


def main(out):
    centre = atlas_meta([0.5, 0.5], PPU)
    write_picture(out, f'{ROOT}/Room/Room.svg', room(), atlas_meta([0.5, 0.5], PPU // 2))
    write_picture(out, f'{ROOT}/Body/Body.svg', body(), centre)
    write_figures(out, FIGURES, {f'{ROOT}/Face': face_frame, f'{ROOT}/Fly': fly}, centre, PPU)
    write_json(resource(out, ROOT, 'Layout.json'), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_leguan.py <generated content folder>')
    main(sys.argv[1])
