#!/usr/bin/env python3
"""Writes the dog's flea treatment into the game's resources, below Treatments/Dog/:

- Fur/Back.svg: the dog close up, filling the screen (its warm coat with patches, its head looking
  round from the top with a hopeful, itchy face); Fur/Tuft0..2.svg: the tufts of hair strewn over
  it; Fur/Foot.svg: the hind leg that scratches from the right edge, its hip at the pivot. All
  meshes at 128 pixels a unit (the screen's own scale on the 1280-pixel-high portrait screen);
- Flea/Flea_<frame>.svg (one atlas): a cheeky little flea in four named ranges, "Idle", "Jump",
  "Walk" and "Struggle" (held by a finger), described beside them in Flea/Figure.json;
- Jar/Jar.svg, Jar/Lid.svg, Jar/Sticker.svg (one atlas): the glass jar the fleas are carried into,
  its red lid and the gold sticker it gets when every flea is caught;
- the sounds (Audio/Effects/<name>.wav, by sox): the fleas' giggles, their hop and squeak, the
  plink in the jar, the scratching foot and the lid's pop.
make_treatment_dog.py <generated content folder>"""
import math
import sys

from pawlo_art import (BROWN, CREAM, INK, PINK, RED, TAN, WHITE, YELLOW, atlas_meta, circle, ell, group, path, resource,
                       shadow, sparkle, star, stroke, svg, write_json, write_picture, f)
from pawlo_art import mesh_meta as shared_mesh_meta
from pawlo_faces import cheeks
from pawlo_treatment_art import fade, write_sounds

DOG = 'Treatments/Dog'
PPU = 128
COAT, COAT_SHADE, COAT_LIGHT, PATCH, EAR = '#d79a5e', '#b97a45', '#ecbf86', '#8f5a34', '#6e442a'


def mesh_meta(pivot):
    # (the shared mesh form at the screen's own scale)
    return shared_mesh_meta(pivot, PPU)


# [SECTION] The coat

BACK_W, BACK_H = 768, 1280


def strand(x, y, length, lean, width, fill, op=None):
    """One lock of fur: a slim leaf from its root at (x, y), curving by `lean`."""
    tx, ty = x + lean, y - length
    return path(f'M{f(x - width)},{f(y)} Q{f(x - width + lean * 0.3)},{f(y - length * 0.6)} {f(tx)},{f(ty)} '
                f'Q{f(x + width + lean * 0.5)},{f(y - length * 0.5)} {f(x + width)},{f(y)} Z', fill, op)


def back():
    w, h = BACK_W, BACK_H
    b = path(f'M0,0 L{w},0 L{w},{h} L0,{h} Z', COAT)
    # Big soft patches and the lighter belly along the bottom.
    b += ell(150, 720, 210, 170, PATCH, 0.55) + ell(620, 980, 190, 150, PATCH, 0.5) + ell(560, 520, 120, 90, PATCH,
                                                                                          0.45)
    b += ell(384, 1330, 560, 300, COAT_LIGHT) + ell(384, 1360, 460, 230, CREAM, 0.7)
    b += ell(250, 560, 240, 120, COAT_LIGHT, 0.35) + ell(520, 820, 200, 100, COAT_SHADE, 0.25)
    # Fur all over: short locks in rows, a little darker and lighter than the coat.
    k = 0
    for row in range(9):
        for col in range(7):
            x = 40 + col * 112 + (56 if row % 2 else 0) + 18 * math.sin(k * 1.7)
            y = 330 + row * 108 + 14 * math.cos(k * 2.3)
            b += strand(x, y, 34 + 8 * math.sin(k), 10 * math.sin(k * 0.9), 6, COAT_SHADE if k % 3 else COAT_LIGHT,
                        0.7)
            k += 1
    # The head, looking round from the top: droopy ears, a worried but friendly face, an itch.
    hx, hy = 384, 150
    for side in (-1, 1):
        b += path(f'M{hx + side * 120},{hy - 70} q{side * 90},-10 {side * 96},{110} q0,90 {-side * 50},{96} '
                  f'q{-side * 50},-40 {-side * 60},{-170} Z', EAR)
    b += ell(hx, hy, 190, 170, COAT) + ell(hx + 30, hy + 40, 150, 110, COAT_SHADE, 0.25)
    b += ell(hx - 80, hy - 90, 60, 26, COAT_LIGHT, 0.7) + ell(hx + 70, hy - 30, 52, 44, COAT_LIGHT, 0.8)
    b += ell(hx, hy + 80, 104, 74, TAN)
    b += ell(hx, hy + 40, 34, 24, INK) + ell(hx - 10, hy + 32, 10, 6, WHITE, 0.6)
    for side in (-1, 1):  # eyes looking down at the fleas, brows up
        ex = hx + side * 76
        b += ell(ex, hy - 24, 32, 36, WHITE) + ell(ex + side * 2, hy - 12, 19, 22, INK) + circle(ex + side * 2 - 6,
                                                                                                   hy - 20, 7, WHITE)
        b += stroke(f'M{ex - side * 30},{hy - 74} q{side * 30},-22 {side * 56},{-4}', EAR, 9)
    b += cheeks(hx, hy + 60, 128, 26)
    b += stroke(f'M{hx - 40},{hy + 110} q20,16 40,0 q20,16 40,0', INK, 8)
    b += path(f'M{hx + 4},{hy + 114} q0,40 20,40 q20,0 20,-40 Z', '#f48a8f')
    # Little itch marks by the head.
    for x, y in ((120, 330), (650, 300), (600, 420)):
        b += stroke(f'M{x - 16},{y} l10,-14 l10,14 l10,-14', '#f26b5b', 5, 0.7)
    return svg(w, h, b, 'the dog close up, its coat filling the screen, looking round hopefully')


TUFTS = 3
TUFT = 128


def tuft(k):
    c = TUFT / 2
    b = ''
    locks = 5 + k
    for i in range(locks):
        a = (i - (locks - 1) / 2) * (0.9 / locks) * 2
        length = 46 + 14 * math.cos(i * 1.3 + k)
        b += group(strand(c, c + 40, length, 22 * math.sin(a + k), 9, COAT_SHADE if (i + k) % 2 else EAR),
                   f'rotate({f(math.degrees(a) * 0.6)} {f(c)} {f(c + 40)})')
    b += strand(c - 4, c + 38, 40, -12, 5, COAT_LIGHT, 0.8) + strand(c + 8, c + 38, 36, 14, 4, COAT_LIGHT, 0.6)
    return svg(TUFT, TUFT, b, f'a tuft of the dog\'s hair, {k}')


FOOT_W, FOOT_H = 360, 330
FOOT_PIVOT = [300 / FOOT_W, 1 - 80 / FOOT_H]  # the hip, near the top right (y from the bottom)


def foot():
    b = path('M330,20 q40,60 10,140 q-30,70 -120,90 l-130,40 q-40,8 -44,-24 q0,-30 40,-40 l110,-40 '
             'q40,-20 46,-70 q10,-70 88,-96 Z', COAT_SHADE)
    b += path('M320,40 q24,50 0,110 q-26,56 -100,74 l-40,12 q60,-40 80,-90 q22,-60 60,-106 Z', COAT, 0.9)
    # The paw with its toes and pads, scratching.
    b += ell(70, 270, 66, 44, COAT) + ell(60, 284, 50, 28, COAT_LIGHT)
    for i in range(3):
        b += ell(24 + i * 30, 296, 15, 12, CREAM)
    b += ell(54, 268, 18, 12, PINK, 0.8)
    for x, y in ((10, 220), (0, 250), (4, 300)):
        b += stroke(f'M{x},{y} l-18,-6', INK, 4, 0.35)
    return svg(FOOT_W, FOOT_H, b, 'the dog\'s hind leg, scratching')


# [SECTION] The flea

FLEA = 128
FLEA_PIVOT = [0.5, 0.12]
# (lift, squash, legs spread, eyes: 'open', 'blink', 'wide', 'worried')
FLEA_FRAMES = [
    (0, 1.0, 0.0, 'open'), (2, 1.03, 0.1, 'blink'),  # Idle
    (0, 0.85, 0.9, 'wide'), (10, 1.12, 1.0, 'wide'),  # Jump
    (2, 1.0, 0.5, 'open'), (0, 0.98, -0.5, 'open'),  # Walk
    (4, 1.05, 1.0, 'worried'), (6, 0.95, -1.0, 'worried'),  # Struggle
]
FLEA_RANGES = [
    {'AnimationName': 'Idle', 'AnimStartFrame': 0, 'AnimEndFrame': 1, 'AnimLoop': True, 'AnimFPS': 3},
    {'AnimationName': 'Jump', 'AnimStartFrame': 2, 'AnimEndFrame': 3, 'AnimLoop': False, 'AnimFPS': 8},
    {'AnimationName': 'Walk', 'AnimStartFrame': 4, 'AnimEndFrame': 5, 'AnimLoop': True, 'AnimFPS': 8},
    {'AnimationName': 'Struggle', 'AnimStartFrame': 6, 'AnimEndFrame': 7, 'AnimLoop': True, 'AnimFPS': 10},
]
FLEA_BODY, FLEA_SHADE, FLEA_LIGHT = '#6b4a8a', '#4e3468', '#9a7bc0'


def flea(lift, squash, spread, look):
    c, ground = FLEA / 2, FLEA * (1 - FLEA_PIVOT[1])
    by = ground - 40 - lift
    b = shadow(c, ground, 36 * (1 - lift / 40))
    legs = ''
    for side in (-1, 1):
        for i, dx in enumerate((-16, 0, 16)):
            kick = spread * (8 if i != 1 else 4) * (1 if (i + (side > 0)) % 2 else -1)
            x0 = c + dx * 0.8 + side * 14
            legs += stroke(f'M{f(x0)},{f(by + 10)} q{f(side * 14)},{f(4)} {f(side * 18 + kick)},{f(28 + lift * 0.6)}',
                           FLEA_SHADE, 5)
    b += legs
    body = ell(c, by, 36, 30, FLEA_BODY) + ell(c + 8, by + 8, 26, 20, FLEA_SHADE, 0.4) + ell(c - 12, by - 14, 14, 7,
                                                                                             FLEA_LIGHT, 0.8)
    # The antennae, and the face.
    body += stroke(f'M{c - 10},{by - 26} q-10,-18 -20,-16', FLEA_SHADE, 4) + circle(c - 30, by - 42, 5, YELLOW)
    body += stroke(f'M{c + 10},{by - 26} q10,-18 20,-16', FLEA_SHADE, 4) + circle(c + 30, by - 42, 5, YELLOW)
    for side in (-1, 1):
        ex, ey = c + side * 13, by - 6
        if look == 'blink':
            body += stroke(f'M{ex - 8},{ey} q8,6 16,0', WHITE, 4)
            continue
        r = 11 if look == 'wide' else 10
        body += circle(ex, ey, r, WHITE) + circle(ex + side * 1.5, ey + (2 if look != 'worried' else -2), 5, INK)
        if look == 'worried':
            body += stroke(f'M{ex - side * 9},{ey - 16} l{side * 14},4', WHITE, 3)
    if look == 'worried':
        body += ell(c, by + 14, 7, 5, INK)
    else:
        body += stroke(f'M{c - 10},{by + 10} q10,10 20,0', WHITE, 3.5)
    body += ell(c - 24, by + 6, 6, 4, PINK, 0.8) + ell(c + 24, by + 6, 6, 4, PINK, 0.8)
    stretch = 1 / squash if squash > 1 else 1 + (1 - squash) * 0.6
    b += group(body, f'translate({c} {f(by)}) scale({stretch:.3f} {squash:.3f}) translate({-c} {f(-by)})')
    return svg(FLEA, FLEA, b, f'a cheeky flea, {look}')


def flea_keys():
    return [f'{DOG}/Flea/Flea_{k}.svg' for k in range(len(FLEA_FRAMES))]


def flea_description():
    return {'name': 'Flea', 'healed': False, 'atlas': f'{DOG}/Flea/Flea.atlas', 'frames': flea_keys(),
            'pixelsPerUnit': 1, 'size': [FLEA, FLEA], 'pivot': FLEA_PIVOT, 'ranges': FLEA_RANGES}


# [SECTION] The jar

JAR_W, JAR_H = 240, 260
GLASS, GLASS_SHADE = '#bfe6f2', '#8fcbe0'


def jar():
    b = shadow(JAR_W / 2, JAR_H - 8, 100)
    b += path('M40,40 q-8,0 -8,14 l0,160 q0,36 40,36 l96,0 q40,0 40,-36 l0,-160 q0,-14 -8,-14 Z', GLASS, 0.75)
    b += path('M52,60 l0,150 q0,22 24,24 l8,0 q-16,-6 -16,-28 l0,-146 Z', WHITE, 0.5)
    b += path('M188,70 l0,140 q0,24 -20,26 q8,-10 8,-30 l0,-136 Z', GLASS_SHADE, 0.6)
    b += path('M34,40 l172,0 q8,0 8,10 l0,10 l-188,0 l0,-10 q0,-10 8,-10 Z', GLASS_SHADE, 0.9)
    # A paper label with a paw on it.
    b += path('M62,118 l116,0 q6,0 6,6 l0,60 q0,6 -6,6 l-116,0 q-6,0 -6,-6 l0,-60 q0,-6 6,-6 Z', CREAM)
    b += ell(120, 160, 16, 13, BROWN) + ''.join(ell(102 + i * 12, 138 + (6 if i in (0, 3) else 0), 6, 7, BROWN)
                                                 for i in range(4))
    b += sparkle(70, 90, 10) + sparkle(176, 214, 7)
    return svg(JAR_W, JAR_H, b, 'the flea jar')


def lid():
    b = path('M18,30 q0,-22 22,-22 l160,0 q22,0 22,22 l0,12 q0,10 -10,10 l-184,0 q-10,0 -10,-10 Z', RED)
    b += path('M30,16 l120,0 q8,0 8,6 l-134,0 q0,-6 6,-6 Z', '#f8a092', 0.8)
    b += path('M14,42 l212,0 l0,6 q0,6 -6,6 l-200,0 q-6,0 -6,-6 Z', '#c94c3f')
    b += ell(120, 8, 18, 8, '#c94c3f')
    return svg(240, 60, b, 'the jar\'s red lid')


def sticker():
    b = star(70, 70, 64, '#f0b93a', inner=0.62) + star(70, 70, 54, YELLOW, inner=0.62)
    b += circle(52, 62, 7, INK) + circle(88, 62, 7, INK) + circle(50, 59, 2.5, WHITE) + circle(86, 59, 2.5, WHITE)
    b += stroke('M50,82 q20,18 40,0', INK, 6) + ell(40, 80, 8, 5, PINK) + ell(100, 80, 8, 5, PINK)
    b += sparkle(118, 20, 12)
    return svg(140, 140, b, 'the gold sticker of a job well done')


def jar_keys():
    return [f'{DOG}/Jar/{name}.svg' for name in ('Jar', 'Lid', 'Sticker')]


# [SECTION] Sounds: name -> (layers, effects after the mix), as make_sounds.py makes them

SOUNDS = {
    # Two fleas' giggles: quick high "hee-hee-hee"s.
    'DogFleaLaugh0': ([(0.5, 'sine', '1300-1500', 'tremolo', '9', '90', *fade(0.5, 0.15))], ['gain', '-n', '-10']),
    'DogFleaLaugh1': ([(0.45, 'square', '1500-1250', 'tremolo', '11', '95', 'lowpass', '3000', *fade(0.45, 0.15))],
                      ['gain', '-n', '-13']),
    # A tiny hop: a springy rising boing.
    'DogFleaJump0': ([(0.16, 'sine', '380-980', *fade(0.16, 0.08))], ['gain', '-n', '-9']),
    'DogFleaJump1': ([(0.18, 'sine', '460-1200', 'tremolo', '30', '40', *fade(0.18, 0.1))], ['gain', '-n', '-9']),
    # Caught: a small squeak.
    'DogFleaCatch': ([(0.16, 'sine', '900-1500', *fade(0.16, 0.06)), (0.16, 'sine', '1800-2400', *fade(0.16, 0.06))],
                     ['gain', '-n', '-10']),
    # Into the jar: a glassy plink.
    'DogFleaJar0': ([(0.5, 'pluck', '1568', *fade(0.5, 0.4)), (0.5, 'sine', '3136', *fade(0.5, 0.45))],
                    ['gain', '-n', '-8']),
    'DogFleaJar1': ([(0.5, 'pluck', '1760', *fade(0.5, 0.4)), (0.5, 'sine', '2637', *fade(0.5, 0.45))],
                    ['gain', '-n', '-8']),
    # The hind foot scratching: soft rapid rubs.
    'DogScratch': ([(0.7, 'brownnoise', 'bandpass', '900', '700', 'tremolo', '12', '100', *fade(0.7, 0.2))],
                   ['gain', '-n', '-10']),
    # The lid lifting off: a round pop.
    'DogJarOpen': ([(0.2, 'sine', '220-640', *fade(0.2, 0.12)), (0.2, 'pluck', '1047', *fade(0.2, 0.15))],
                   ['gain', '-n', '-8']),
}


# [SECTION] Writing

def fur_keys():
    return [f'{DOG}/Fur/Back.svg', f'{DOG}/Fur/Foot.svg'] + [f'{DOG}/Fur/Tuft{k}.svg' for k in range(TUFTS)]


def atlas_frames():
    return flea_keys() + jar_keys()


def assets():
    """Every asset this writes, by its scoped key."""
    return (fur_keys() + atlas_frames() + [f'{DOG}/Flea/Figure.json'] +
            [f'Audio/Effects/{name}.wav' for name in SOUNDS])


def main(out):
    write_picture(out, f'{DOG}/Fur/Back.svg', back(), mesh_meta([0.5, 0.5]))
    write_picture(out, f'{DOG}/Fur/Foot.svg', foot(), mesh_meta(FOOT_PIVOT))
    for k in range(TUFTS):
        write_picture(out, f'{DOG}/Fur/Tuft{k}.svg', tuft(k), mesh_meta([0.5, 0.5]))
    for k, frame in enumerate(FLEA_FRAMES):
        write_picture(out, f'{DOG}/Flea/Flea_{k}.svg', flea(*frame), atlas_meta(FLEA_PIVOT))
    write_json(resource(out, DOG, 'Flea', 'Figure.json'), flea_description())
    for name, picture, pivot in (('Jar', jar(), [0.5, 0.5]), ('Lid', lid(), [0.5, 0.5]),
                                 ('Sticker', sticker(), [0.5, 0.5])):
        write_picture(out, f'{DOG}/Jar/{name}.svg', picture, atlas_meta(pivot, PPU))
    write_sounds(out, SOUNDS, 'make_treatment_dog.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_treatment_dog.py <generated content folder>')
    main(sys.argv[1])
