#!/usr/bin/env python3
"""Writes the worm's treatment into the game's resources (below Treatments/Worm/):

- Room/Room.svg: the worm's garden bed (soil, grass, a flower pot, a little sun);
- the worm's figures, each numbered frames with a Figure.json beside them:
  Head/ and Tail/ (the upper and the lower half of the body, each meeting the knot at its canvas's
  edge: "Squash" and "Stretch", pushed towards the knot and pulled away from it, shown by the
  stroke's share; the moods "Standard", "Happy", "VeryHappy"; "Idle1" (calm) to "Idle4"
  (squirming); "Angry"; "FullBody" and "Kiss" leave them empty, the freed worm taking their place),
  Knot/ (one range "Knot" of five frames: 0 the tightest, 4 untied), Eyes/ ("Open" shows nothing
  over the head's open eyes, "Blink" the lids) and Fullbody/ (the freed worm: "FullBody", "Kiss");
- Layout.json: where the figures sit, in world units (the design screen is 10 units high).

The sounds (squeaks, cries, the knot loosening, the freed worm, the kiss) are
make_sounds_beak67.py's. Drawn at 128 pixels a unit. make_treatment_worm.py <generated content folder>"""
import sys

from make_treatment_cat import PPU
from make_sounds_beak67 import WORM_SOUNDS
from pawlo_art import (GREEN, PINK, WHITE, YELLOW, atlas_meta, circle, ell, f, group, heart, path, rect, resource,
                       sparkle, stroke, svg, write_json, write_picture)
from pawlo_faces import EYE_DARK, MOUTH, TONGUE
from pawlo_treatment_art import figure as treatment_figure, write_figures

ROOT = 'Treatments/Worm'
BODY, RING, LIGHT, CHEEK = '#f4a2a6', '#e2868c', '#ffd0cc', '#f27c8c'
W, H = 272, 500  # the canvas of each half: the knot's side at one edge
CX = W / 2
SEG = 300  # the half's length along the canvas from the knot's side
THICK = 150
HEAD_R = 112
KNOT_SIZE = (400, 260)
EYES_SIZE = (200, 90)
FULL_SIZE = (400, 1160)
# Where the knot meets each half, and the halves' and the eyes' places (world units).
MEET = 0.9
HEAD_AT = MEET + H / 2 / PPU
TAIL_AT = -MEET - H / 2 / PPU
EYE_Y = H - SEG - 10  # on the head's canvas
EYES_AT = HEAD_AT + (H / 2 - EYE_Y) / PPU

SQUASH = [1.0 - 0.38 * k / 4 for k in range(5)]
STRETCH = [1.0 + 0.2 * k / 4 for k in range(5)]


# [SECTION] The halves

def rings(x, y0, y1, n):
    """Soft rings across the body between y0 and y1."""
    return ''.join(stroke(f'M{f(x - THICK * 0.42)},{f(y0 + (y1 - y0) * (i + 0.5) / n)} '
                          f'q{f(THICK * 0.42)},10 {f(THICK * 0.84)},0', RING, 7, 0.7) for i in range(n))


def face(mood, k):
    """The worm's face on its head (centre at CX, EYE_Y + 10): mood and frame k of its range."""
    cx, ey = CX, EYE_Y
    b = ''
    eyes_open = mood not in ('squash',)
    for side in (-1, 1):
        ex = cx + side * 42
        if eyes_open:
            b += circle(ex, ey, 30, WHITE)
            look = 4 * side if mood == 'idle2' and k % 2 else 0
            b += circle(ex + look, ey + 4, 19, EYE_DARK) + circle(ex + look - 6, ey - 3, 6, WHITE)
        else:  # squeezed shut with effort
            b += stroke(f'M{ex - 22},{ey - 6} l22,8 l-22,8' if side < 0 else f'M{ex + 22},{ey - 6} l-22,8 l22,8',
                        EYE_DARK, 7)
        if mood in ('standard', 'stretch', 'idle3', 'idle4'):  # worried brows
            b += stroke(f'M{ex - side * 24},{ey - 40} q{side * 20},-14 {side * 44},4', RING, 8)
        elif mood == 'angry':
            b += stroke(f'M{ex - side * 26},{ey - 48} l{side * 44},14', '#c0565f', 9)
        elif mood == 'idle2':
            b += stroke(f'M{ex - 22},{ey - 46 - 6 * (k % 2)} q22,-12 44,0', RING, 7)
    r = 22 if mood in ('veryhappy', 'angry') else 16
    b += ell(cx - 70, ey + 44, r * 1.3, r * 0.8, CHEEK if mood != 'angry' else '#ef5a6a', 0.75)
    b += ell(cx + 70, ey + 44, r * 1.3, r * 0.8, CHEEK if mood != 'angry' else '#ef5a6a', 0.75)
    my = ey + 56
    if mood in ('happy', 'idle1'):
        wide = 30 + (6 if mood == 'idle1' and k == 1 else 0)
        b += stroke(f'M{cx - wide},{my - 6} q{wide},{f(wide * 0.9)} {wide * 2},0', MOUTH, 8)
    elif mood == 'veryhappy':
        b += path(f'M{cx - 36},{my - 10} q36,54 72,0 Z', MOUTH) + ell(cx, my + 12, 16, 8, TONGUE)
    elif mood == 'angry':
        b += stroke(f'M{cx - 22},{my + 8} q22,-18 44,0', MOUTH, 8)
    elif mood in ('stretch', 'idle4'):
        b += ell(cx, my + 4, 18, 22 if mood == 'stretch' else 14 + 4 * (k % 2), MOUTH)
    elif mood == 'squash':
        b += ell(cx, my, 26, 10, MOUTH) + ell(cx - 80, ey - 10, 10, 14, '#9fd6f2', 0.8)
    else:  # standard and idle3: a small wobbly mouth
        b += stroke(f'M{cx - 20},{my + 4} q10,-8 20,0 q10,8 20,0', MOUTH, 7)
    if mood in ('standard', 'idle3'):  # a sweat drop, sliding down in idle3
        y = ey - 30 + (12 * k if mood == 'idle3' else 0)
        b += path(f'M{cx + 96},{y} q-10,16 0,22 q10,-6 0,-22 Z', '#9fd6f2')
    return b


def half(head, mood, k, scale=1.0):
    """One half of the worm on its canvas, knot side at the bottom (head) or the top (tail)."""
    if mood == 'blank':
        return svg(W, H, circle(CX, H / 2, 1, BODY, 0.02), 'nothing: the freed worm stands in for it')
    wag = {'idle1': [0, 6, -6], 'idle2': [0, -8, 8], 'idle3': [0, 4, 8], 'idle4': [0, -14, 14],
           'angry': [-10, 10]}.get(mood, [0])
    sway = wag[k % len(wag)] if not head else 0
    b = stroke(f'M{CX},{H} L{CX},{H - SEG}', BODY, THICK) + rings(CX, H - SEG * 0.9, H - 20, 4)
    b += stroke(f'M{CX - THICK * 0.28},{H - 20} L{CX - THICK * 0.28},{H - SEG + 30}', LIGHT, 16, 0.6)
    if head:
        b += circle(CX, H - SEG, HEAD_R, BODY) + ell(CX - 32, H - SEG - 64, 40, 18, LIGHT, 0.8)
        b += face(mood, k)
    else:  # the tail's round tip, swaying a little
        b += path(f'M{CX - THICK / 2},{H - SEG} q{f(sway)},90 {THICK / 2 + sway},100 '
                  f'q{f(THICK / 2 - sway)},-10 {THICK / 2 - sway},-100 Z', BODY)
        if mood in ('happy', 'veryhappy'):
            b += heart(CX + 90, H - SEG - 20, 16, PINK)
    sx = 1 / scale ** 0.3
    t = f'translate({CX} {H}) scale({sx:.3f} {scale:.3f}) translate({-CX} {-H})'
    b = group(b, t)
    if not head:  # the tail is the same drawing turned over, its knot side at the top
        b = group(b, f'translate(0 {H}) scale(1 -1)')
    return svg(W, H, b, f'the worm\'s {"head" if head else "tail"}: {mood} {k}')


# Each half's frames: (range, mood, frame of the range, scale).
def half_frames():
    frames = [('Squash', 'squash', k, s) for k, s in enumerate(SQUASH)]
    frames += [('Stretch', 'stretch', k, s) for k, s in enumerate(STRETCH)]
    frames += [('Standard', 'standard', 0, 1.0), ('Happy', 'happy', 0, 1.0), ('VeryHappy', 'veryhappy', 0, 1.0)]
    for n in range(1, 5):
        frames += [(f'Idle{n}', f'idle{n}', k, 1.0) for k in range(3)]
    frames += [('Angry', 'angry', k, 1.0) for k in range(2)]
    # (one empty frame that "FullBody" and "Kiss" both show: the atlas keeps within its size)
    frames += [('FullBody', 'blank', 0, 1.0)]
    return frames


HALF_FRAMES = half_frames()
HALF_FPS = {'Squash': 24, 'Stretch': 24, 'Idle1': 6, 'Idle2': 6, 'Idle3': 6, 'Idle4': 8, 'Angry': 8}


def half_spans():
    spans, start = [], 0
    names = [n for n, *_ in HALF_FRAMES]
    for name in dict.fromkeys(names):
        count = names.count(name)
        spans.append((name, start, start + count - 1, name == 'Angry', HALF_FPS.get(name, 8)))
        start += count
    spans.append(('Kiss', start - 1, start - 1, False, 8))
    return spans


# [SECTION] The knot, the eyes and the freed worm

def knot(k):
    w, h = KNOT_SIZE
    b = stroke(f'M200,0 L200,{h}', BODY, THICK)
    if k < 4:
        r = 52 + 16 * k
        b += ell(200, h / 2, r + THICK * 0.32, r * 0.78 + THICK * 0.3, BODY)
        b += ell(200, h / 2, r, r * 0.72, RING if k == 0 else '#eb9398')
        b += stroke(f'M{200 - r - 20},{h / 2 + 6} q{r + 20},{44 - 8 * k} {2 * r + 40},0', RING, 10)
        b += ell(200 - r * 0.6, h / 2 - r * 0.6, 18, 8, LIGHT, 0.8)
        if k == 0:  # pulled tight: it hurts a little
            for x, y in [(70, 50), (330, 60), (80, 210)]:
                b += stroke(f'M{x - 10},{y} l20,0 M{x},{y - 10} l0,20', '#ef5a6a', 6)
    else:  # untied
        b += rings(200, 20, h - 20, 3) + sparkle(110, 70, 18, YELLOW) + sparkle(300, 190, 14, YELLOW)
    return svg(w, h, b, f'the knot: {k} (0 the tightest, 4 untied)')


EYE_LIDS = [0.0, 0.55, 1.0, 0.55, 0.0]


def eyes(k):
    w, h = EYES_SIZE
    lid = EYE_LIDS[k]
    if lid == 0:
        return svg(w, h, circle(100, 45, 1, BODY, 0.02), 'the eyes open: nothing over them')
    b = ''
    for side in (-1, 1):
        ex, ey = 100 + side * 42, 45
        b += path(f'M{ex - 32},{ey - 32} L{ex + 32},{ey - 32} L{ex + 32},{f(ey - 32 + 64 * lid)} '
                  f'Q{ex},{f(ey - 32 + 64 * lid + 14)} {ex - 32},{f(ey - 32 + 64 * lid)} Z', BODY)
        if lid >= 1:
            b += stroke(f'M{ex - 24},{ey + 2} q24,16 48,0', EYE_DARK, 6)
    return svg(w, h, b, f'the eyes, lids {int(lid * 100)} % down')


def fullbody(name, k):
    w, h = FULL_SIZE
    curl = [30, 14, 0, 0][k] if name == 'FullBody' else 0
    b = ell(200, h - 20, 120, 16, '#3a2d48', 0.12)
    b += stroke(f'M200,{h - 95} C{200 + curl},{h * 0.7} {200 - curl},{h * 0.35} 200,260', BODY, THICK)
    b += rings(200, 420, h - 80, 9)
    b += circle(200, 220, HEAD_R + 6, BODY) + ell(166, 150, 42, 18, LIGHT, 0.8)
    cx, ey = 200, 210
    for side in (-1, 1):
        ex = cx + side * 44
        b += stroke(f'M{ex - 22},{ey + 6} q22,-24 44,0', EYE_DARK, 8)
        b += ell(cx + side * 74, ey + 44, 28, 17, CHEEK, 0.8)
    if name == 'Kiss':
        b += ell(cx, ey + 60, 16 + 2 * (k % 2), 20, '#e0506a') + ell(cx, ey + 60, 6, 8, MOUTH)
        for i in range(k + 1):
            b += heart(cx + 90 + 20 * i, ey - 20 - 50 * i, 20 + 4 * i, PINK)
    else:
        b += path(f'M{cx - 40},{ey + 46} q40,{40 + 6 * k} 80,0 Z', MOUTH) + ell(cx, ey + 66, 16, 7, TONGUE)
        if k >= 2:
            b += sparkle(80, 120, 18, YELLOW) + sparkle(330, 180, 14, YELLOW)
    return svg(w, h, b, f'the freed worm: {name} {k}')


def room():
    w, h = 400, 680
    b = rect(0, 0, w, h, '#fde9c9') + circle(330, 80, 44, YELLOW) + circle(330, 80, 30, '#ffe58a')
    b += rect(0, 470, w, 210, '#a8744e') + rect(0, 470, w, 14, '#8a5a3a')
    for i in range(14):  # the grass along the bed's edge
        x = 14 + i * 28
        b += path(f'M{x},474 q6,-34 14,-40 q-2,22 2,40 Z', GREEN)
    for x, y, r in [(60, 560, 10), (150, 620, 7), (300, 590, 9), (360, 650, 6), (230, 540, 5)]:
        b += circle(x, y, r, '#8a5a3a')
    b += rect(30, 380, 80, 92, '#e07b55', 12) + rect(22, 372, 96, 20, '#c9643f', 8)
    b += circle(70, 340, 26, PINK) + circle(70, 340, 10, YELLOW) + stroke('M70,366 l0,10', GREEN, 6)
    for i, (x, y) in enumerate([(70, 120), (370, 300), (40, 260), (210, 70)]):
        b += heart(x, y, 10, PINK, 0.6) if i % 2 else sparkle(x, y, 11, WHITE)
    return svg(w, h, b, 'the worm\'s garden bed')


FIGURES = {
    f'{ROOT}/Head': (len(HALF_FRAMES), half_spans(), (W, H)),
    f'{ROOT}/Tail': (len(HALF_FRAMES), half_spans(), (W, H)),
    f'{ROOT}/Knot': (5, [('Knot', 0, 4, False, 8)], KNOT_SIZE),
    f'{ROOT}/Eyes': (len(EYE_LIDS), [('Open', 0, 0, False, 8), ('Blink', 1, 4, False, 16)], EYES_SIZE),
    f'{ROOT}/Fullbody': (8, [('FullBody', 0, 3, False, 6), ('Kiss', 4, 7, False, 6)], FULL_SIZE),
}
DRAWS = {
    f'{ROOT}/Head': lambda k: half(True, HALF_FRAMES[k][1], HALF_FRAMES[k][2], HALF_FRAMES[k][3]),
    f'{ROOT}/Tail': lambda k: half(False, HALF_FRAMES[k][1], HALF_FRAMES[k][2], HALF_FRAMES[k][3]),
    f'{ROOT}/Knot': knot,
    f'{ROOT}/Eyes': eyes,
    f'{ROOT}/Fullbody': lambda k: fullbody('FullBody' if k < 4 else 'Kiss', k % 4),
}


def layout():
    return {'head': [0.0, HEAD_AT], 'tail': [0.0, TAIL_AT], 'knot': [0.0, 0.0], 'eyes': [0.0, EYES_AT],
            'fullbody': [0.0, 0.0], 'hearts': [0.0, HEAD_AT + 0.4]}


def atlas_frames():
    keys = [f'{ROOT}/Room/Room.svg']
    for folder, (frames, spec, size) in FIGURES.items():
        keys += treatment_figure(folder, frames, spec, size, PPU)[0]
    return keys


def assets():
    return (atlas_frames() + [f'{d}/Figure.json' for d in FIGURES] + [f'{ROOT}/Layout.json'] +
            [f'Audio/Effects/{n}.wav' for n in WORM_SOUNDS])


def main(out):
    write_picture(out, f'{ROOT}/Room/Room.svg', room(), atlas_meta([0.5, 0.5], PPU // 2))
    write_figures(out, FIGURES, DRAWS, atlas_meta([0.5, 0.5], PPU), PPU)
    write_json(resource(out, ROOT, 'Layout.json'), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_worm.py <generated content folder>')
    main(sys.argv[1])
