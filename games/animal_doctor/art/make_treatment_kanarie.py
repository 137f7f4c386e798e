#!/usr/bin/env python3
"""Writes the canary's treatment into the game's resources (below Treatments/Kanarie/):

- Room/Room.svg: the bird's corner (a sky-blue wall, a window with clouds, a perch's stand);
- Bird/Body.svg: the round canary without its eyes and beak, its feet at the bottom middle (the
  body sways about them);
- Eyes/ (frames plus Figure.json: "Icebag", "Blink", "LookUp", "BlinkLookUp", "Finish") and Beak/
  ("Dizzy", "Icebag", "LookUp", "Finish"); Bird/Dizzy.svg: the spiral eyes of the start;
- Bird/Bump.svg: the bump on its head; Bird/Prick.svg: the little stars that twinkle round it;
- Tools/IceBag.svg: the ice bag; Tools/BandAidFlying.svg: the band-aid on its way in;
  BandAid/: the band-aid laid on ("Start") and smoothed down ("Full");
- the sounds: Audio/Effects/CanaryTreatment<Name>.wav (the bird's chirp, the ice bag's pick, its
  cold settling and its cancel, the band-aid's arrival, rubbing loop and finish).

Drawn at 128 pixels a world unit; the scene (HealKanarieScene.cpp) places the pieces by the same
numbers: the body's feet at (0, -3.9), the face and the bump on it.
make_treatment_kanarie.py <generated content folder>"""
import math
import sys

from make_treatment_cat import PPU
from pawlo_art import (BLUE, ORANGE, PINK, WHITE, YELLOW, atlas_meta, circle, ell, f, heart, path, poly, rect,
                       shadow, sparkle, star, stroke, svg, write_picture)
from pawlo_treatment_art import fade, figure as treatment_figure, write_figures, write_sounds

ROOT = 'Treatments/Kanarie'
BASE, SHADE, LIGHT, BEAK = YELLOW, '#f0b93a', '#fff0a0', ORANGE
EYE_DARK = '#2f2340'

# [SECTION] The face

# Eye frames: (look, openness): 'plain' ahead, 'up' rolled up to the band-aid, 'happy' arcs.
EYE_FRAMES = [
    ('plain', 0.2), ('plain', 0.5), ('plain', 0.8), ('plain', 1.0),  # Icebag 0-3: coming round
    ('plain', 1.0), ('plain', 0.0), ('plain', 1.0),  # Blink 4-6
    ('up', 1.0), ('up', 1.0), ('up', 1.0),  # LookUp 7-9
    ('up', 1.0), ('up', 0.0), ('up', 1.0),  # BlinkLookUp 10-12
    ('happy', 1.0), ('happy', 0.0), ('joy', 0.0),  # Finish 13-15
]
EYE_RANGES = [('Icebag', 0, 3, False, 6), ('Blink', 4, 6, False, 12), ('LookUp', 7, 9, False, 8),
              ('BlinkLookUp', 10, 12, False, 12), ('Finish', 13, 15, False, 6)]
BEAK_FRAMES = ['wobble', 'wobble2', 'oh', 'oh', 'shut', 'up', 'up', 'smile', 'song', 'song']
BEAK_RANGES = [('Dizzy', 0, 1, True, 4), ('Icebag', 2, 4, False, 6), ('LookUp', 5, 6, False, 6),
               ('Finish', 7, 9, False, 6)]
EYES_SIZE = (320, 130)
BEAK_SIZE = (150, 130)


def eye(x, y, r, look, openness, side):
    if look in ('happy', 'joy') and openness == 0.0:
        b = stroke(f'M{f(x - r)},{f(y + r * 0.3)} Q{f(x)},{f(y - r)} {f(x + r)},{f(y + r * 0.3)}', EYE_DARK, 8)
        if look == 'joy':
            b += sparkle(x + side * r * 1.4, y - r, 12, WHITE)
        return b
    if openness <= 0.05:
        return stroke(f'M{f(x - r)},{f(y)} Q{f(x)},{f(y + r * 0.7)} {f(x + r)},{f(y)}', EYE_DARK, 7)
    b = circle(x, y, r, WHITE)
    py = y - r * 0.35 if look == 'up' else y + r * 0.05
    b += circle(x, py, r * 0.62, EYE_DARK) + circle(x - r * 0.22, py - r * 0.24, r * 0.22, WHITE)
    if openness < 1.0:  # heavy lids as it comes round
        low = y - r + (1.0 - openness) * r * 1.6
        b += path(f'M{f(x - r - 3)},{f(low)} Q{f(x)},{f(low - r * 0.3)} {f(x + r + 3)},{f(low)} '
                  f'L{f(x + r + 3)},{f(y - r - 4)} L{f(x - r - 3)},{f(y - r - 4)} Z', BASE)
    if look == 'happy':
        b += ell(x, y + r * 1.2, r * 0.9, r * 0.35, BASE)
    return b


def eyes_frame(look, openness):
    w, h = EYES_SIZE
    b = ''.join(eye(w / 2 + side * 70, h / 2, 36, look, openness, side) for side in (-1, 1))
    return svg(w, h, b, f'the canary\'s eyes: {look}')


def beak_frame(mood):
    w, h = BEAK_SIZE
    cx, cy = w / 2, 44
    b = ''
    if mood.startswith('wobble'):  # a crooked little beak, dazed
        t = 6 if mood == 'wobble2' else -6
        b += poly([(cx - 34, cy), (cx + 34, cy + t * 0.5), (cx + t, cy + 44)], BEAK)
        b += poly([(cx - 34, cy), (cx + 34, cy + t * 0.5), (cx, cy + 14)], '#ffb861')
    elif mood == 'oh':
        b += poly([(cx - 36, cy), (cx + 36, cy), (cx, cy + 36)], BEAK)
        b += poly([(cx - 26, cy + 14), (cx + 26, cy + 14), (cx, cy + 58)], '#e5812e')
        b += ell(cx, cy + 20, 12, 6, '#7a2e3b')
    elif mood == 'shut':
        b += poly([(cx - 36, cy), (cx + 36, cy), (cx, cy + 46)], BEAK)
        b += stroke(f'M{cx - 30},{cy + 6} l60,0', '#e5812e', 4)
    elif mood == 'up':
        b += poly([(cx - 36, cy + 6), (cx + 36, cy + 6), (cx, cy - 24)], BEAK)
        b += poly([(cx - 30, cy + 8), (cx + 30, cy + 8), (cx, cy + 30)], '#e5812e')
    else:  # a smile, then singing
        song = mood == 'song'
        b += poly([(cx - 38, cy), (cx + 38, cy), (cx, cy + 30)], BEAK)
        b += poly([(cx - 30, cy + (22 if song else 10)), (cx + 30, cy + (22 if song else 10)), (cx, cy + 56)],
                  '#e5812e')
        if song:
            b += ell(cx, cy + 20, 16, 8, '#7a2e3b')
            b += stroke(f'M{cx + 50},{cy - 20} l0,-26 l14,6', '#8e7bd8', 5) + circle(cx + 46, cy - 18, 7, '#8e7bd8')
    b += ell(cx - 60, cy + 30, 16, 10, PINK, 0.8) + ell(cx + 60, cy + 30, 16, 10, PINK, 0.8)
    return svg(w, h, b, f'the canary\'s beak: {mood}')


def dizzy():
    w, h = EYES_SIZE
    b = ''
    for side in (-1, 1):
        x, y = w / 2 + side * 70, h / 2
        b += circle(x, y, 36, WHITE)
        b += stroke(f'M{x},{y} m-4,0 a4,4 0 1 1 8,0 a10,10 0 1 1 -18,0 a16,16 0 1 1 30,0 a22,22 0 1 1 -40,2',
                    EYE_DARK, 5)
    b += star(w / 2 - 120, 18, 13, YELLOW) + star(w / 2 + 124, 16, 11, YELLOW) + star(w / 2, 10, 9, WHITE)
    return svg(w, h, b, 'the canary\'s dizzy eyes')


# [SECTION] The body, the bump and the room

BODY_SIZE = (512, 640)


def body():
    b = shadow(256, 628, 170)
    for x in (216, 296):  # the feet
        b += stroke(f'M{x},560 l0,54 M{x - 18},622 l18,-10 l18,10', BEAK, 10)
    b += ell(256, 430, 204, 186, BASE) + ell(280, 460, 150, 140, SHADE, 0.3) + ell(256, 470, 130, 120, '#fff3c2')
    for side in (-1, 1):
        b += ell(256 + side * 196, 430, 50, 96, SHADE) + ell(256 + side * 204, 460, 30, 52, '#e6a52e', 0.6)
    b += path('M226,600 q-30,30 -60,30 l40,-40 Z M286,600 q30,30 60,30 l-40,-40 Z', SHADE)
    b += circle(256, 228, 156, BASE) + ell(290, 262, 120, 100, SHADE, 0.18) + ell(196, 150, 50, 22, LIGHT, 0.8)
    b += path('M246,80 q-30,-50 -6,-70 q10,30 16,68 Z M262,78 q14,-56 44,-60 q-16,30 -34,64 Z', SHADE)  # the tuft
    return svg(*BODY_SIZE, b, 'the canary, dazed, without its face')


def bump():
    b = ell(60, 60, 46, 40, '#f7a07a') + ell(60, 62, 34, 28, '#f58a6a') + ell(48, 46, 14, 8, WHITE, 0.6)
    return svg(120, 110, b, 'the bump')


def prick():
    b = ''
    for i in range(6):
        a = i * math.pi / 3
        x, y = 100 + 76 * math.cos(a), 100 + 76 * math.sin(a)
        b += star(x, y, 14 if i % 2 else 10, YELLOW if i % 2 else WHITE)
    return svg(200, 200, b, 'little stars round the bump')


def room():
    w, h = 400, 680
    b = rect(0, 0, w, h, '#cfe6fb') + rect(0, 470, w, 210, '#f9e0b5') + rect(0, 470, w, 12, '#e9c68c')
    b += rect(220, 70, 140, 150, WHITE, 20) + rect(230, 80, 120, 130, '#a9dcf7', 14)
    b += ell(270, 130, 30, 14, WHITE) + ell(298, 126, 22, 12, WHITE) + circle(330, 100, 12, YELLOW)
    b += rect(60, 300, 12, 180, '#c98d5a', 5) + rect(10, 300, 110, 12, '#c98d5a', 6)
    b += ell(66, 486, 44, 10, '#b07848')
    for i, (x, y) in enumerate([(160, 80), (370, 250), (150, 330), (340, 400)]):
        b += heart(x, y, 10, PINK, 0.6) if i % 2 else sparkle(x, y, 11, WHITE)
    b += ell(200, 600, 180, 50, '#a8d8b9', 0.7)
    return svg(w, h, b, 'the canary\'s treatment corner')


# [SECTION] Tools

def ice_bag():
    b = shadow(90, 134, 60, 0.12)
    b += path('M30,70 q0,-44 60,-44 q60,0 60,44 q0,56 -60,56 q-60,0 -60,-56 Z', BLUE)
    b += path('M44,72 q0,-30 46,-30 q46,0 46,30', '#7fc0ec')
    b += rect(72, 6, 36, 30, '#f26b5b', 10) + rect(66, 26, 48, 10, '#d9544a', 5)
    for x, y in [(66, 84), (108, 90), (88, 104)]:
        b += rect(x - 10, y - 10, 20, 20, WHITE, 5, 0.75)
    b += ell(56, 60, 10, 18, WHITE, 0.5)
    return svg(180, 150, b, 'the ice bag')


def band_aid(on=1.0, glow=0.0):
    """The band-aid: `on` how smoothly it lies (0 curled at the ends, 1 flat); glow for the sparkle."""
    curl = (1.0 - on) * 26
    b = f'<path d="M14,{f(50 - curl)} q0,-{f(22 - curl * 0.4)} 30,-22 l92,0 q30,0 30,22 l0,16 q0,22 -30,22 ' \
        f'l-92,0 q-30,0 -30,-22 Z" fill="#f6c9a0"/>'
    b += rect(56, 30, 48, 56, '#fde6cf', 10)
    for x in (30, 42, 118, 130):
        b += circle(x, 48, 3, '#e2a878') + circle(x, 66, 3, '#e2a878')
    if glow > 0:
        b += sparkle(12, 14, 10 * glow, YELLOW) + sparkle(150, 16, 12 * glow, YELLOW) + heart(80, 58, 10 * glow, PINK)
    return svg(160, 100, b, f'the band-aid, {int(on * 100)} % smooth')


START_FRAMES = 3
FULL_FRAMES = 16


def band_aid_frame(k):
    if k < START_FRAMES:
        return band_aid(0.0 + 0.1 * k)
    t = (k - START_FRAMES) / (FULL_FRAMES - 1)
    return band_aid(0.2 + 0.8 * t, glow=max(0.0, t * 2 - 1))


SOUNDS = {
    # A bright chirp, twice.
    'CanaryTreatmentChirp': ([(0.5, 'sine', '2200-3400', 'tremolo', '18', '70', *fade(0.5, 0.3)),
                              (0.5, 'sine', '2600-3000', 'delay', '0.22', *fade(0.5, 0.2))],
                             ['gain', '-n', '-10']),
    'CanaryTreatmentPick': ([(0.1, 'sine', '500-700', *fade(0.1, 0.06))], ['gain', '-n', '-8']),
    'CanaryTreatmentCool': ([(0.5, 'pinknoise', 'highpass', '4000', *fade(0.5, 0.4, 0.02)),
                             (0.5, 'pluck', '1319', *fade(0.5, 0.4))], ['gain', '-n', '-10']),
    'CanaryTreatmentCancel': ([(0.2, 'sine', '600-300', *fade(0.2, 0.12))], ['gain', '-n', '-9']),
    'CanaryTreatmentPop': ([(0.18, 'sine', '300-900', *fade(0.18, 0.12))], ['gain', '-n', '-8']),
    'CanaryTreatmentRub': ([(1.0, 'pinknoise', 'bandpass', '2000', '1500', 'tremolo', '8', '60')],
                           ['gain', '-n', '-14']),
    'CanaryTreatmentDone': ([(0.6, 'pluck', '1047', *fade(0.6, 0.4)), (0.6, 'pluck', '1319', 'delay', '0.1',
                                                                       *fade(0.6, 0.4)),
                             (0.6, 'pluck', '1568', 'delay', '0.2', *fade(0.6, 0.4))], ['gain', '-n', '-8']),
}

FIGURES = {
    f'{ROOT}/Eyes': (len(EYE_FRAMES), EYE_RANGES, EYES_SIZE),
    f'{ROOT}/Beak': (len(BEAK_FRAMES), BEAK_RANGES, BEAK_SIZE),
    f'{ROOT}/BandAid': (START_FRAMES + FULL_FRAMES, [('Start', 0, START_FRAMES - 1, False, 8),
                                                     ('Full', START_FRAMES, START_FRAMES + FULL_FRAMES - 1, False,
                                                      12)], (160, 100)),
}
PICTURES = {
    f'{ROOT}/Bird/Body.svg': body, f'{ROOT}/Bird/Dizzy.svg': dizzy, f'{ROOT}/Bird/Bump.svg': bump,
    f'{ROOT}/Bird/Prick.svg': prick, f'{ROOT}/Tools/IceBag.svg': ice_bag,
    f'{ROOT}/Tools/BandAidFlying.svg': lambda: band_aid(0.3),
}


def figure(folder, frames, spec, size):
    return treatment_figure(folder, frames, spec, size, PPU)


def atlas_frames():
    keys = [f'{ROOT}/Room/Room.svg'] + list(PICTURES)
    for folder, (frames, spec, size) in FIGURES.items():
        keys += figure(folder, frames, spec, size)[0]
    return keys


def assets():
    return atlas_frames() + [f'{d}/Figure.json' for d in FIGURES] + [f'Audio/Effects/{n}.wav' for n in SOUNDS]


def main(out):
    centre = atlas_meta([0.5, 0.5], PPU)
    write_picture(out, f'{ROOT}/Room/Room.svg', room(), atlas_meta([0.5, 0.5], PPU // 2))
    for key, draw in PICTURES.items():
        pivot = [0.5, 0.0] if key.endswith('Body.svg') else [0.5, 0.5]
        write_picture(out, key, draw(), atlas_meta(pivot, PPU))
    draws = {
        f'{ROOT}/Eyes': lambda k: eyes_frame(*EYE_FRAMES[k]),
        f'{ROOT}/Beak': lambda k: beak_frame(BEAK_FRAMES[k]),
        f'{ROOT}/BandAid': band_aid_frame,
    }
    write_figures(out, FIGURES, draws, centre, PPU)
    write_sounds(out, SOUNDS, 'make_treatment_kanarie.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_kanarie.py <generated content folder>')
    main(sys.argv[1])
