#!/usr/bin/env python3
"""Writes the cat's treatment into the game's resources (below Treatments/Cat/):

- Room/Room.svg: the treatment room behind the cat (a warm wall, a window, a round rug);
- Body/Body.svg: the sitting cat without its face, big enough to fill the lower screen;
- Eyes/ and Whiskers/: the face as two figures (frames plus Figure.json with the named ranges
  "Blink", "Angry0", "Angry1", "Angry2", "Happy0", "Happy1"): worried and blinking, cross when the
  medicine stings, beaming when the patch is on;
- Dirt/: a dirt spot rubbed from muddy (frame 0) to clean (the last frame, empty), range "Clean";
- Wound/Wound_<stage>.svg: the scratch in three stages, from sore to nearly gone;
- Tools/: the cotton pad, the squeeze bottle, the patch; Drop/: a drop of medicine ("Drop") and its
  splash ("Splat"); PatchAnim/: the patch pressed on with sparkles ("Patch");
- the sounds: Audio/Effects/CatTreatment<Name>.wav (the pad's arrival, rubbing loop and leaving, the
  bottle's drip and splash, picks, the patch settling, a cross meow, the toy horn at the end).

Every picture is drawn at 128 pixels a world unit (the scene's camera shows 10 units of height on a
1280-pixel screen), except the room, drawn at half that. The scene places the pieces by the same
numbers (HealCatScene.cpp): the body's canvas centre at (0, -0.6), its face pieces on it.
make_treatment_cat.py <generated content folder>"""
import sys

from pawlo_art import (BLUE, CREAM, INK, ORANGE, PINK, RED, WHITE, YELLOW, atlas_meta, circle, ell, f, heart,
                       path, poly, rect, shadow, sparkle, stroke, svg, write_picture)
from pawlo_treatment_art import fade, figure as treatment_figure, write_figures, write_sounds

PPU = 128
ROOT = 'Treatments/Cat'
BASE, SHADE, LIGHT, STRIPE = ORANGE, '#e08430', '#fbbf6e', '#d9722a'
EYE_DARK, MOUTH = '#2f2340', '#7a2e3b'

# [SECTION] Faces: frames as (mood, openness) and the named ranges over them.

EYE_FRAMES = [
    ('worried', 1.0), ('worried', 0.5), ('worried', 0.0), ('worried', 0.5), ('worried', 1.0),  # Blink 0-4
    ('cross', 0.9), ('cross', 0.6), ('cross', 0.35),  # Angry0 5-7
    ('cross', 0.25), ('cross', 0.4),  # Angry1 8-9
    ('cross', 0.3), ('cross', 0.35),  # Angry2 10-11 (a loop)
    ('happy', 1.0), ('happy', 0.5),  # Happy0 12-13
    ('happy', 0.0), ('joy', 0.0),  # Happy1 14-15 (a loop)
]
FACE_RANGES = [('Blink', 0, 4, False, 14), ('Angry0', 5, 7, False, 8), ('Angry1', 8, 9, False, 6),
               ('Angry2', 10, 11, True, 3), ('Happy0', 12, 13, False, 8), ('Happy1', 14, 15, True, 3)]
WHISKER_FRAMES = [
    'worried', 'worried', 'worried', 'worried', 'worried',
    'hiss', 'hiss', 'hiss',
    'grumble', 'grumble',
    'grumble', 'grumble2',
    'smile', 'smile',
    'grin', 'grin2',
]

EYES_SIZE = (360, 140)
WHISKERS_SIZE = (440, 170)


def eye(x, y, r, mood, openness, side):
    if mood in ('happy', 'joy') and openness == 0.0:  # happy arcs, bowed up
        b = stroke(f'M{f(x - r)},{f(y + r * 0.3)} Q{f(x)},{f(y - r)} {f(x + r)},{f(y + r * 0.3)}', EYE_DARK, 9)
        if mood == 'joy':
            b += sparkle(x + side * r * 1.3, y - r * 1.1, 13, YELLOW)
        return b
    if openness <= 0.05:  # shut: a soft arc
        return stroke(f'M{f(x - r)},{f(y)} Q{f(x)},{f(y + r * 0.7)} {f(x + r)},{f(y)}', EYE_DARK, 8)
    b = ell(x, y, r, r * 1.08, WHITE)
    iris = r * 0.68
    b += circle(x, y + r * 0.1, iris, '#5a9a3a') + circle(x, y + r * 0.12, iris * 0.6, EYE_DARK)
    b += circle(x - r * 0.28, y - r * 0.2, r * 0.24, WHITE) + circle(x + r * 0.24, y + r * 0.34, r * 0.1, WHITE)
    lid = 1.0 - openness
    if mood == 'cross':  # a lid slanting down towards the nose
        inner = y - r * 1.15 + lid * r * 2.0 + r * 0.55
        outer = y - r * 1.15 + lid * r * 1.4
        ix, ox = x - side * (r + 4), x + side * (r + 4)
        b += poly([(ox, y - r * 1.1), (ix, y - r * 1.1), (ix, inner), (ox, outer)], BASE)
        b += stroke(f'M{f(ox)},{f(outer - 10)} L{f(ix)},{f(inner - 10)}', INK, 8, 0.9)
    elif lid > 0.0 or mood == 'worried':
        low = y - r * 1.1 + max(lid, 0.22) * r * 2.1
        b += path(f'M{f(x - r - 3)},{f(low)} Q{f(x)},{f(low - r * 0.35)} {f(x + r + 3)},{f(low)} '
                  f'L{f(x + r + 3)},{f(y - r * 1.1)} L{f(x - r - 3)},{f(y - r * 1.1)} Z', BASE)
        if mood == 'worried':  # brows high in the middle
            b += stroke(f'M{f(x + side * r)},{f(y - r * 1.35)} Q{f(x)},{f(y - r * 1.6)} '
                        f'{f(x - side * r * 0.8)},{f(y - r * 1.9)}', INK, 6, 0.8)
    if mood == 'happy':
        b += ell(x, y + r * 1.25, r * 0.9, r * 0.35, BASE)  # cheeks pushing up
    return b


def eyes_frame(mood, openness):
    w, h = EYES_SIZE
    b = ''
    for side in (-1, 1):
        b += eye(w / 2 + side * 78, h / 2 + 8, 40, mood, openness, side)
    return svg(w, h, b, f'the cat\'s eyes: {mood}')


def whiskers_frame(mood):
    w, h = WHISKERS_SIZE
    cx, cy = w / 2, 58
    b = ''
    lift = {'hiss': -16, 'grumble': -10, 'grumble2': -12}.get(mood, 0)
    for side in (-1, 1):
        for dy in (-8, 10):
            b += stroke(f'M{f(cx + side * 80)},{f(cy + dy)} l{side * 120},{f(dy * 0.9 - 8 + lift)}', WHITE, 5, 0.95)
    b += path(f'M{f(cx - 18)},{f(cy - 18)} q18,-8 36,0 q-6,16 -18,18 q-12,-2 -18,-18 Z', '#e8737f')  # the nose
    b += ell(cx - 6, cy - 16, 6, 3, WHITE, 0.6)
    if mood == 'worried':
        b += stroke(f'M{f(cx - 34)},{f(cy + 30)} Q{f(cx - 16)},{f(cy + 16)} {f(cx)},{f(cy + 24)} '
                    f'Q{f(cx + 16)},{f(cy + 16)} {f(cx + 34)},{f(cy + 30)}', MOUTH, 6)
    elif mood == 'hiss':
        b += ell(cx, cy + 34, 26, 20, MOUTH) + poly([(cx - 16, cy + 18), (cx - 10, cy + 32), (cx - 4, cy + 18)], WHITE)
        b += poly([(cx + 4, cy + 18), (cx + 10, cy + 32), (cx + 16, cy + 18)], WHITE)
    elif mood.startswith('grumble'):
        wob = 5 if mood == 'grumble2' else 0
        b += stroke(f'M{f(cx - 30)},{f(cy + 34)} Q{f(cx - 15)},{f(cy + 22 + wob)} {f(cx)},{f(cy + 32)} '
                    f'Q{f(cx + 15)},{f(cy + 22 - wob)} {f(cx + 30)},{f(cy + 34)}', MOUTH, 7)
    else:  # a smile, wider when it grins
        big = mood.startswith('grin')
        d = 30 if big else 20
        b += path(f'M{f(cx - 44)},{f(cy + 16)} Q{f(cx)},{f(cy + 26)} {f(cx + 44)},{f(cy + 16)} '
                  f'Q{f(cx + 36)},{f(cy + 16 + d * 2)} {f(cx)},{f(cy + 16 + d * 2)} '
                  f'Q{f(cx - 36)},{f(cy + 16 + d * 2)} {f(cx - 44)},{f(cy + 16)} Z', MOUTH)
        b += ell(cx, cy + 16 + d * 1.4, 20, d * 0.45, '#f48a8f')
        if mood == 'grin2':
            b += heart(cx + 120, cy - 30, 14, PINK) + heart(cx - 124, cy - 24, 11, PINK)
    b += ell(cx - 118, cy + 34, 30, 18, PINK, 0.7) + ell(cx + 118, cy + 34, 30, 18, PINK, 0.7)
    return svg(w, h, b, f'the cat\'s whiskers and mouth: {mood}')


# [SECTION] The cat's body and the room

BODY_SIZE = (576, 704)


def body():
    w, h = BODY_SIZE
    b = shadow(288, 690, 230)
    b += path('M420,640 q120,-10 120,-130 q0,-70 -44,-100 q20,50 6,110 q-14,70 -96,84 Z', SHADE)  # the tail
    b += path('M520,430 q22,20 18,52 q-10,-20 -30,-24 Z', STRIPE)
    b += ell(288, 520, 178, 170, BASE) + ell(310, 540, 126, 130, SHADE, 0.3) + ell(288, 548, 110, 120, CREAM)
    for x in (196, 380):  # the front legs
        b += path(f'M{x - 40},560 q0,-24 40,-24 q40,0 40,24 l0,90 q0,24 -40,24 q-40,0 -40,-24 Z', BASE)
        b += ell(x, 668, 46, 24, CREAM)
        for dx in (-18, 0, 18):
            b += stroke(f'M{x + dx},660 l0,12', SHADE, 4)
    # The head (the face is drawn by the eyes and whiskers).
    hx, hy = 288, 238
    for side in (-1, 1):
        ex = hx + side * 124
        b += poly([(ex - side * 70, hy - 100), (ex + side * 36, hy - 210), (ex + side * 70, hy - 36)], BASE)
        b += poly([(ex - side * 36, hy - 100), (ex + side * 26, hy - 176), (ex + side * 46, hy - 62)], PINK)
    b += ell(hx, hy, 214, 172, BASE) + ell(hx + 30, hy + 40, 170, 110, SHADE, 0.22)
    b += ell(hx - 80, hy - 100, 64, 24, LIGHT, 0.7)
    b += path(f'M{hx - 22},{hy - 170} l11,56 l11,-56 Z M{hx - 74},{hy - 160} l18,48 l10,-52 Z '
              f'M{hx + 50},{hy - 162} l8,52 l18,-48 Z', STRIPE)
    b += ell(hx, hy + 82, 104, 66, CREAM)
    return svg(w, h, b, 'the cat at the doctor, sitting still')


ROOM_SIZE = (400, 680)  # at half resolution: 6.25 x 10.6 units


def room():
    w, h = ROOM_SIZE
    b = rect(0, 0, w, h, '#cdeee0') + rect(0, 0, w, 26, '#b6e2d0')
    for x in range(20, w, 60):  # soft stripes on the wallpaper
        b += rect(x, 26, 18, 420, '#c2e8d8')
    b += rect(0, 440, w, 240, '#f4cf9e') + rect(0, 440, w, 14, '#e2b47c')
    b += rect(258, 70, 110, 130, WHITE, 18) + rect(266, 78, 94, 114, '#bfe6fb', 14)
    b += circle(334, 110, 16, YELLOW) + ell(290, 160, 26, 10, WHITE, 0.9)
    b += rect(306, 78, 6, 114, WHITE)
    b += ell(200, 580, 190, 60, '#f6a5b2', 0.8) + ell(200, 580, 150, 44, '#f8bcc6', 0.8)
    for i, (x, y) in enumerate([(40, 90), (90, 250), (350, 320), (60, 380)]):
        b += heart(x, y, 10, PINK, 0.6) if i % 2 else sparkle(x, y, 10, WHITE)
    b += rect(20, 300, 70, 10, '#d99b6a', 4) + rect(28, 262, 22, 38, BLUE, 6) + rect(56, 274, 26, 26, RED, 8)
    return svg(w, h, b, 'the cat\'s treatment room')


# [SECTION] Dirt, wound, tools

DIRT_FRAMES = 6
DIRT = '#8a6a4f'


def dirt(k):
    left = 1.0 - k / (DIRT_FRAMES - 1)
    b = ''
    if left > 0:
        for i, (x, y, r) in enumerate([(75, 75, 44), (48, 60, 22), (104, 92, 24), (70, 110, 18), (110, 50, 14)]):
            if i / 5 < left + 0.2:
                rr = r * (0.55 + 0.45 * left)
                b += path(f'M{f(x - rr)},{f(y)} q0,-{f(rr)} {f(rr)},-{f(rr)} q{f(rr * 1.2)},0 {f(rr)},{f(rr)} '
                          f'q0,{f(rr * 0.9)} -{f(rr)},{f(rr * 0.8)} q-{f(rr * 1.1)},0 -{f(rr)},-{f(rr * 0.8)} Z',
                          DIRT, 0.85 * (0.4 + 0.6 * left))
    elif k == DIRT_FRAMES - 1:
        b += ell(75, 75, 1, 1, WHITE, 0.01)  # clean: nothing to see
    return svg(150, 150, b, f'a dirt spot, {int(left * 100)} % left')


WOUND_STAGES = 3


def wound(stage):
    reds = [RED, '#f08a8a', '#f6b7b7']
    width = [9, 7, 5][stage]
    b = ''
    for i in range(3 - (1 if stage == 2 else 0)):
        y = 24 + i * 20
        b += stroke(f'M{30 + i * 8},{y + 18} q40,-14 {100 - i * 10},-{10 + i * 2}', reds[stage], width)
    if stage == 0:
        b += ell(90, 52, 70, 36, RED, 0.15)
    return svg(180, 100, b, f'the scratch, stage {stage}')


def cotton():
    b = shadow(90, 120, 70, 0.12)
    for x, y, r in [(50, 70, 38), (90, 56, 44), (130, 70, 38), (70, 88, 36), (112, 90, 36)]:
        b += circle(x, y, r, WHITE)
    b += ell(76, 52, 22, 10, '#eef7ff', 0.9) + ell(110, 96, 40, 14, '#e7e1ee', 0.6)
    return svg(180, 130, b, 'the cotton pad')


def flask():
    b = rect(48, 20, 44, 34, RED, 12) + rect(56, 0, 28, 30, '#f59f3f', 10)  # the squeeze cap and nozzle
    b += path('M70,250 l-10,18 l20,0 Z', '#f59f3f')
    b += rect(24, 50, 92, 190, '#bfe6fb', 30) + rect(30, 112, 80, 122, '#7cc35b', 24)
    b += rect(34, 60, 16, 160, WHITE, 8, 0.55) + rect(40, 136, 60, 46, WHITE, 10)
    b += path('M70,146 l0,26 M57,159 l26,0', RED) + stroke('M70,146 l0,26 M57,159 l26,0', RED, 8)
    b += rect(58, 236, 24, 20, '#bfe6fb', 6)
    return svg(140, 270, b, 'the squeeze bottle of medicine')


def patch():
    b = shadow(90, 104, 70, 0.12)
    b += rect(10, 26, 160, 64, '#f6c9a0', 30) + rect(58, 30, 64, 56, '#fde6cf', 14)
    for x in (26, 40, 140, 154):
        b += circle(x, 48, 3, '#e2a878') + circle(x, 68, 3, '#e2a878')
    b += heart(90, 58, 14, PINK)
    return svg(180, 112, b, 'the patch')


DROP_FRAMES = [('drop', 0), ('drop', 1), ('splat', 0), ('splat', 1), ('splat', 2), ('splat', 3)]


def drop(kind, k):
    if kind == 'drop':
        b = path(f'M40,{10 + k * 2} q18,26 18,40 a18,18 0 0 1 -36,0 q0,-14 18,-40 Z', '#8be07a')
        b += ell(34, 48, 5, 8, WHITE, 0.8)
    else:
        op = 1.0 - k * 0.22
        spread = 14 + k * 9
        b = ell(40, 64, spread, 6 + k, '#8be07a', op)
        for i in range(5):
            x = 40 + (i - 2) * (spread * 0.55)
            b += circle(x, 56 - abs(i - 2) * 5 - k * 5, 4 + (2 - abs(i - 2)), '#b7f0a9', op)
    return svg(80, 80, b, f'a drop of medicine: {kind} {k}')


PATCH_FRAMES = 8


def patch_anim(k):
    t = k / (PATCH_FRAMES - 1)
    squash = 1.0 + 0.25 * (1.0 - t) * (1.0 if k % 2 else 0.5)
    b = f'<g transform="translate(130 80) scale({squash:.3f} {2 - squash:.3f}) translate(-90 -58)">'
    b += rect(10, 26, 160, 64, '#f6c9a0', 30) + rect(58, 30, 64, 56, '#fde6cf', 14) + heart(90, 58, 14, PINK)
    b += '</g>'
    for i, (x, y) in enumerate([(24, 30), (236, 40), (40, 140), (220, 136), (130, 8)]):
        if (i + k) % 3 != 0 or k >= PATCH_FRAMES - 2:
            r = 8 + 10 * t
            b += sparkle(x, y, r, YELLOW) if i % 2 == 0 else heart(x, y, r * 0.8, PINK)
    return svg(260, 160, b, f'the patch pressed on, frame {k}')


# [SECTION] Sounds: name -> (layers, effects), synthesized by sox like the game's other effects.

SOUNDS = {
    'CatTreatmentPop': ([(0.18, 'sine', '300-900', *fade(0.18, 0.12))], ['gain', '-n', '-8']),
    'CatTreatmentRub': ([(1.0, 'pinknoise', 'bandpass', '2400', '1800', 'tremolo', '9', '60')],
                        ['gain', '-n', '-14']),
    'CatTreatmentWhoosh': ([(0.35, 'pinknoise', 'bandpass', '1400', '900', *fade(0.35, 0.25, 0.1))],
                           ['gain', '-n', '-10']),
    'CatTreatmentPick': ([(0.1, 'sine', '500-700', *fade(0.1, 0.06))], ['gain', '-n', '-8']),
    'CatTreatmentCancel': ([(0.2, 'sine', '600-300', *fade(0.2, 0.12))], ['gain', '-n', '-9']),
    'CatTreatmentDrip': ([(0.12, 'sine', '1200-500', *fade(0.12, 0.08))], ['gain', '-n', '-10']),
    'CatTreatmentSplash': ([(0.2, 'pinknoise', 'bandpass', '3000', '2000', *fade(0.2, 0.16)),
                            (0.2, 'sine', '900-1500', *fade(0.2, 0.15))], ['gain', '-n', '-11']),
    'CatTreatmentPlace': ([(0.4, 'pluck', '784', *fade(0.4, 0.3)), (0.4, 'pluck', '1175', 'delay', '0.08',
                                                                     *fade(0.4, 0.3))], ['gain', '-n', '-8']),
    # A cross little meow: a bent tone with a breathy edge.
    'CatTreatmentAngry': ([(0.55, 'sawtooth', '520-360', 'lowpass', '1800', *fade(0.55, 0.3, 0.05)),
                           (0.55, 'pinknoise', 'highpass', '3000', *fade(0.55, 0.4, 0.05))],
                          ['tremolo', '14', '30', 'gain', '-n', '-9']),
    # A toy car's horn: two honks.
    'CatTreatmentHorn': ([(0.7, 'square', '392', 'lowpass', '1400', 'tremolo', '3', '95'),
                          (0.7, 'square', '494', 'lowpass', '1400', 'tremolo', '3', '95')],
                         ['fade', 'q', '0.01', '0.7', '0.1', 'gain', '-n', '-10']),
}


# [SECTION] Keys and writing

def figure(folder, frames, spec, size):
    return treatment_figure(folder, frames, spec, size, PPU)


FIGURES = {
    f'{ROOT}/Eyes': (len(EYE_FRAMES), FACE_RANGES, EYES_SIZE),
    f'{ROOT}/Whiskers': (len(WHISKER_FRAMES), FACE_RANGES, WHISKERS_SIZE),
    f'{ROOT}/Dirt': (DIRT_FRAMES, [('Clean', 0, DIRT_FRAMES - 1, False, 8)], (150, 150)),
    f'{ROOT}/Drop': (len(DROP_FRAMES), [('Drop', 0, 1, True, 8), ('Splat', 2, 5, False, 12)], (80, 80)),
    f'{ROOT}/PatchAnim': (PATCH_FRAMES, [('Patch', 0, PATCH_FRAMES - 1, False, 10)], (260, 160)),
}
PICTURES = [f'{ROOT}/Room/Room.svg', f'{ROOT}/Body/Body.svg'] + \
    [f'{ROOT}/Wound/Wound_{s}.svg' for s in range(WOUND_STAGES)] + \
    [f'{ROOT}/Tools/{n}.svg' for n in ('Cotton', 'Flask', 'Patch')]


def atlas_frames():
    keys = list(PICTURES)
    for folder, (frames, spec, size) in FIGURES.items():
        keys += figure(folder, frames, spec, size)[0]
    return keys


def assets():
    return atlas_frames() + [f'{d}/Figure.json' for d in FIGURES] + \
        [f'Audio/Effects/{n}.wav' for n in SOUNDS]


def main(out):
    centre = atlas_meta([0.5, 0.5], PPU)
    write_picture(out, f'{ROOT}/Room/Room.svg', room(), atlas_meta([0.5, 0.5], PPU // 2))
    write_picture(out, f'{ROOT}/Body/Body.svg', body(), centre)
    for s in range(WOUND_STAGES):
        write_picture(out, f'{ROOT}/Wound/Wound_{s}.svg', wound(s), centre)
    for name, draw in (('Cotton', cotton), ('Flask', flask), ('Patch', patch)):
        write_picture(out, f'{ROOT}/Tools/{name}.svg', draw(), centre)
    draws = {
        f'{ROOT}/Eyes': lambda k: eyes_frame(*EYE_FRAMES[k]),
        f'{ROOT}/Whiskers': lambda k: whiskers_frame(WHISKER_FRAMES[k]),
        f'{ROOT}/Dirt': dirt,
        f'{ROOT}/Drop': lambda k: drop(*DROP_FRAMES[k]),
        f'{ROOT}/PatchAnim': patch_anim,
    }
    write_figures(out, FIGURES, draws, centre, PPU)
    write_sounds(out, SOUNDS, 'make_treatment_cat.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_cat.py <generated content folder>')
    main(sys.argv[1])
