#!/usr/bin/env python3
"""Writes the pictures and clips of the elements lab's title, its back button, its chart and its
congratulations, each a vector SVG that the content build tessellates into a vertex-coloured mesh
(pixelsPerUnit 100, so 100 SVG pixels are one world unit), in the lab's soft, round look:

- Title/: Backdrop (the lab's wall, shelves and flasks behind the title), BackdropUpright (the
  same for an upright screen, its shelf above the creature and crates beside the button), Body (the big friendly
  creature the title's eyes sit on, with its smile), EyeWhite, Pupil, Lid (the body's colour, so
  that a resting lid melts into the body), PlayButton (a green disc with a white triangle),
  ForParents (a small sign with a grown-up and a child), Banner (the congratulations' ribbon of
  stars, without words);
- BackButton/: Front (a cream disc with a coral arrow pointing back) and Back (the flipped face, a
  gold disc with a star, once the creature has evolved);
- Chart/: Chart (the periodic table rolled down from its wooden bar, all 118 cells placed as in
  the real table, coloured by block; pivot at the bar), Handle (the pull knob), Rope;
- Animations/: the back button's nine clips (BackButtonIntro, BackButtonFlipIntro, BackButtonOutro,
  BackButtonFlipOutro, BackButtonHint, BackButtonFlipHint, BackButtonDeactivate,
  BackButtonFlippedDeactivate, BackButtonFlip: its scale, wiggle and which face shows) and the
  title camera's two (StartCamIntro: in from high and far to the title; StartCamLoop: a slow bob
  there), engine.AnimationClip assets;
- Manifests/Title.json: every key this writes, for the content tests.
make_title.py <generated content folder>"""
import os
import sys

from zintra_art import resource, write_json, write_if_changed

VECTOR_MESH = {'vector': {'as': 'mesh', 'pixelsPerUnit': 100}}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def circle(cx, cy, r, fill, opacity=1.0):
    return f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" fill-opacity="{opacity:g}"/>\n'


def ellipse(cx, cy, rx, ry, fill, opacity=1.0):
    return f'  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" fill-opacity="{opacity:g}"/>\n'


def rect(x, y, w, h, r, fill, opacity=1.0):
    return (f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" '
            f'fill-opacity="{opacity:g}"/>\n')


def path(d, fill, opacity=1.0):
    return f'  <path d="{d}" fill="{fill}" fill-opacity="{opacity:g}"/>\n'


def star(cx, cy, outer, inner, fill):
    import math
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return f'  <polygon points="{" ".join(points)}" fill="{fill}"/>\n'


# [SECTION] Pictures

BODY = '#8fd46a'
BODY_SHADE = '#6fb44f'
BODY_LIGHT = '#b7ec95'


def backdrop():
    w, h = 2400, 1400
    body = rect(0, 0, w, h, 0, '#e9f1ea')
    body += rect(0, 980, w, 420, 0, '#c9b8d8')
    body += rect(0, 960, w, 40, 0, '#b3a2c4')
    for x in (180, 1700):
        body += rect(x, 420, 520, 26, 10, '#b07a52')
        body += rect(x, 446, 520, 10, 4, '#8c5e3e')
        for k, (colour, tall) in enumerate([('#8fd0f2', 120), ('#fbc267', 90), ('#b3e58c', 140), ('#f49aad', 100)]):
            cx = x + 70 + k * 125
            body += rect(cx - 40, 420 - tall, 80, tall, 26, colour)
            body += rect(cx - 26, 420 - tall - 24, 52, 30, 8, '#fff4df')
            body += ellipse(cx - 14, 420 - tall + 30, 10, 18, '#ffffff', 0.6)
    for k in range(14):
        body += circle(300 + k * 150, 200 + (k * 37) % 140, 14 + (k * 7) % 12, '#ffffff', 0.45)
    return svg(w, h, body)


def shelf(x, y, width, jars):
    """A wooden shelf with its top at (x, y) and the jars standing on it: (colour, height) each."""
    body = rect(x, y, width, 26, 10, '#b07a52') + rect(x, y + 26, width, 10, 4, '#8c5e3e')
    step = width / len(jars)
    for k, (colour, tall) in enumerate(jars):
        cx = x + step * (k + 0.5)
        body += rect(cx - 40, y - tall, 80, tall, 26, colour)
        body += rect(cx - 26, y - tall - 24, 52, 30, 8, '#fff4df')
        body += ellipse(cx - 14, y - tall + 30, 10, 18, '#ffffff', 0.6)
    return body


def backdrop_upright():
    # The same wall and floor for an upright screen (drawn at a smaller scale, see TitleScene): one
    # shelf high on the left above the creature's head (the sign hangs at its right), the floor
    # below the creature's feet, and a crate of bottles either side of the play button.
    w, h = 1400, 2600
    body = rect(0, 0, w, h, 0, '#e9f1ea')
    body += rect(0, 1550, w, h - 1550, 0, '#c9b8d8')
    body += rect(0, 1530, w, 40, 0, '#b3a2c4')
    body += shelf(350, 830, 410, [('#8fd0f2', 120), ('#fbc267', 90), ('#b3e58c', 140)])
    for x, jars in ((330, [('#f49aad', 100), ('#8fd0f2', 70)]), (910, [('#b3e58c', 80), ('#fbc267', 110)])):
        body += ellipse(x + 80, 1772, 100, 14, '#2a2040', 0.12)
        body += rect(x, 1660, 160, 110, 18, '#d39a6a') + rect(x + 12, 1672, 136, 18, 8, '#e3b48a')
        for k, (colour, tall) in enumerate(jars):
            cx = x + 45 + k * 70
            body += rect(cx - 26, 1660 - tall, 52, tall, 18, colour)
            body += rect(cx - 16, 1660 - tall - 18, 32, 22, 6, '#fff4df')
    for k in range(9):
        body += circle(380 + k * 80, 650 + (k * 53) % 120 - (k % 3) * 40, 12 + (k * 7) % 10, '#ffffff', 0.45)
    return svg(w, h, body)


def creature_body():
    w, h = 560, 520
    body = ellipse(280, 492, 230, 26, '#2a2040', 0.18)
    body += path('M280,30 C430,30 530,150 530,300 C530,430 430,490 280,490 C130,490 30,430 30,300 '
                 'C30,150 130,30 280,30 Z', BODY_SHADE)
    body += path('M280,30 C420,30 510,140 510,285 C510,410 420,466 280,466 C140,466 50,410 50,285 '
                 'C50,140 140,30 280,30 Z', BODY)
    body += ellipse(180, 130, 70, 40, BODY_LIGHT, 0.9)
    body += path('M200,360 C240,410 320,410 360,360 C330,380 230,380 200,360 Z', '#3d2a3a')
    body += ellipse(150, 350, 34, 18, '#f49aad', 0.6) + ellipse(410, 350, 34, 18, '#f49aad', 0.6)
    return svg(w, h, body)


def eye_white():
    return svg(120, 130, ellipse(60, 68, 56, 60, '#d8d2e4') + ellipse(60, 64, 54, 58, '#ffffff'))


def pupil():
    return svg(50, 50, circle(25, 25, 22, '#2e2440') + circle(17, 16, 7, '#ffffff', 0.9))


def lid():
    return svg(130, 70, ellipse(65, 35, 64, 34, BODY))


def play_button():
    body = ellipse(156, 164, 142, 142, '#1a1430', 0.25)
    body += circle(150, 150, 140, '#3f9e4c') + circle(146, 144, 130, '#5cc463')
    body += ellipse(100, 90, 46, 24, '#ffffff', 0.5)
    body += path('M118,84 L222,150 L118,216 Z', '#fffaf0')
    return svg(300, 300, body)


def for_parents():
    body = rect(8, 14, 184, 104, 26, '#1a1430', 0.2)
    body += rect(4, 4, 184, 104, 26, '#fff4df')
    body += circle(70, 40, 17, '#6c8fd6') + rect(48, 60, 44, 40, 18, '#6c8fd6')
    body += circle(128, 56, 12, '#f2665a') + rect(112, 70, 32, 30, 14, '#f2665a')
    return svg(200, 124, body)


def banner():
    body = path('M60,120 L940,120 L900,180 L940,240 L60,240 L100,180 Z', '#e2574c')
    body += rect(120, 90, 760, 170, 40, '#f2665a')
    for k in range(7):
        body += star(190 + k * 103, 175, 42 if k % 2 == 0 else 30, 18 if k % 2 == 0 else 13, '#ffd45a')
    return svg(1000, 300, body)


def back_front():
    body = ellipse(68, 72, 60, 60, '#1a1430', 0.3)
    body += circle(65, 65, 60, '#e9dcc0') + circle(62, 62, 55, '#fff4df')
    body += path('M34,62 L70,30 L70,50 L98,50 L98,74 L70,74 L70,94 Z', '#f2665a')
    return svg(130, 130, body)


def back_back():
    body = ellipse(68, 72, 60, 60, '#1a1430', 0.3)
    body += circle(65, 65, 60, '#e0a93a') + circle(62, 62, 55, '#ffd45a')
    body += star(62, 64, 36, 16, '#fff4df')
    return svg(130, 130, body)


# The real table's places: (period, group) of each atomic number, the lanthanides and actinides
# in rows 9 and 10 under it.
def table_places():
    places = {1: (1, 1), 2: (1, 18)}
    number = 3
    for period in (2, 3):
        for group in (1, 2, 13, 14, 15, 16, 17, 18):
            places[number] = (period, group)
            number += 1
    for period in (4, 5):
        for group in range(1, 19):
            places[number] = (period, group)
            number += 1
    for period, row in ((6, 9), (7, 10)):
        places[number] = (period, 1)
        places[number + 1] = (period, 2)
        number += 2
        for k in range(15):
            places[number] = (row, 3 + k)
            number += 1
        for group in range(4, 19):
            places[number] = (period, group)
            number += 1
    assert len(places) == 118
    return places


def block_colour(number, period, group):
    if period >= 9:
        return '#c7a6e8'
    if group == 18:
        return '#a8b8f0'
    if group <= 2 and number != 1:
        return '#f7a08c'
    if 3 <= group <= 12:
        return '#f8d27a'
    return '#9ed88a'


CELL, GAP, MARGIN = 80, 8, 60
CHART_W = MARGIN * 2 + 18 * (CELL + GAP) - GAP
CHART_H = 1150
BAR = 40


def chart():
    w, h = CHART_W, CHART_H
    body = rect(12, 0, w - 24, h - BAR // 2, 18, '#e8dcc4')
    body += rect(20, 0, w - 40, h - BAR // 2 - 10, 14, '#fffaf0')
    top = 110
    for number, (period, group) in table_places().items():
        row = period - 1 if period < 9 else period - 1 + 0.4
        x = MARGIN + (group - 1) * (CELL + GAP)
        y = top + row * (CELL + GAP)
        body += rect(x + 3, y + 4, CELL, CELL, 14, '#1a1430', 0.12)
        body += rect(x, y, CELL, CELL, 14, block_colour(number, period, group))
        body += ellipse(x + 24, y + 18, 14, 8, '#ffffff', 0.55)
    body += rect(0, h - BAR, w, BAR, BAR // 2, '#8c5e3e')
    body += rect(6, h - BAR + 4, w - 12, BAR // 2 - 4, 8, '#b07a52')
    return svg(w, h, body)


def handle():
    return svg(70, 70, circle(37, 38, 30, '#1a1430', 0.25) + circle(35, 35, 30, '#b07a52') +
               circle(32, 32, 24, '#d39a6a') + ellipse(26, 24, 9, 6, '#ffffff', 0.5))


def rope():
    return svg(8, 100, rect(0, 0, 8, 100, 4, '#c9a27a'))


PICTURES = {
    'Title/Backdrop.svg': (backdrop, 'Center'),
    'Title/BackdropUpright.svg': (backdrop_upright, 'Center'),
    'Title/Body.svg': (creature_body, 'Center'),
    'Title/EyeWhite.svg': (eye_white, 'Center'),
    'Title/Pupil.svg': (pupil, 'Center'),
    'Title/Lid.svg': (lid, 'Center'),
    'Title/PlayButton.svg': (play_button, 'Center'),
    'Title/ForParents.svg': (for_parents, 'Center'),
    'Title/Banner.svg': (banner, 'Center'),
    'BackButton/Front.svg': (back_front, 'Center'),
    'BackButton/Back.svg': (back_back, 'Center'),
    # (the chart's origin is the middle of its wooden bar, the rope's top is its origin)
    'Chart/Chart.svg': (chart, [0.5, BAR / 2 / CHART_H]),
    'Chart/Handle.svg': (handle, 'Center'),
    'Chart/Rope.svg': (rope, 'TopCenter'),
}


# [SECTION] Clips: curves over the button's own scale and rotation and its faces' visibility

def curve(path_, prop, keys, interpolation='smooth'):
    return {'path': path_, 'property': prop, 'interpolation': interpolation, 'keys': keys}


def scale(keys):
    return [curve('', f'localScale.{a}', keys) for a in 'xyz']


def faces(flipped, length):
    front, back = (0, 1) if flipped else (1, 0)
    return [curve('Front', 'm_IsActive', [[0, front], [length, front]], 'constant'),
            curve('Back', 'm_IsActive', [[0, back], [length, back]], 'constant')]


def clip(length, curves, wrap='Once'):
    return {'$type': 'engine.AnimationClip', 'length': length, 'wrapMode': wrap, 'curves': curves}


def wiggle():
    keys = [[0, 0], [0.1, 14], [0.25, -12], [0.4, 9], [0.55, -6], [0.7, 3], [0.8, 0]]
    return [curve('', 'localEulerAngles.z', keys)]


def back_button_clips():
    intro = [[0, 0], [0.25, 1.15], [0.4, 0.95], [0.5, 1]]
    outro = [[0, 1], [0.1, 1.12], [0.3, 0]]
    off = [[0, 1], [0.25, 0]]
    flip = [[0, 1], [0.15, 0], [0.3, 1]]
    clips = {}
    for flipped, suffix in ((False, ''), (True, 'Flip')):
        clips[f'BackButton{suffix}Intro'] = clip(0.5, scale(intro) + faces(flipped, 0.5))
        clips[f'BackButton{suffix}Outro'] = clip(0.3, scale(outro) + faces(flipped, 0.3))
        clips[f'BackButton{suffix}Hint'] = clip(0.8, wiggle() + faces(flipped, 0.8))
    clips['BackButtonDeactivate'] = clip(0.25, scale(off) + faces(False, 0.25))
    clips['BackButtonFlippedDeactivate'] = clip(0.25, scale(off) + faces(True, 0.25))
    clips['BackButtonFlip'] = clip(0.3, [curve('', 'localScale.x', flip)] + [
        curve('Front', 'm_IsActive', [[0, 1], [0.15, 0], [0.3, 0]], 'constant'),
        curve('Back', 'm_IsActive', [[0, 0], [0.15, 1], [0.3, 1]], 'constant')])
    return clips


# The title camera: in from high and far away to the title in 2.4 s, then bobbing there.
TITLE_CAMERA_AT = (0.0, 0.4, -12.0)


def title_camera_clips():
    x, y, z = TITLE_CAMERA_AT
    intro = [curve('', 'localPosition.x', [[0, x], [2.4, x]]),
             curve('', 'localPosition.y', [[0, y + 2.0], [2.4, y]]),
             curve('', 'localPosition.z', [[0, z - 5.0], [2.4, z]])]
    loop = [curve('', 'localPosition.x', [[0, x], [3, x + 0.15], [6, x]]),
            curve('', 'localPosition.y', [[0, y], [1.5, y + 0.12], [3, y], [4.5, y - 0.12], [6, y]]),
            curve('', 'localPosition.z', [[0, z], [6, z]])]
    return {'StartCamIntro': clip(2.4, intro), 'StartCamLoop': clip(6.0, loop, 'Loop')}


def main(out):
    keys = []
    for key, (make, pivot) in PICTURES.items():
        path_ = resource(out, key)
        write_if_changed(path_, make())
        meta = {'vector': dict(VECTOR_MESH['vector'], pivot=pivot)}
        write_json(path_ + '.meta', meta)
        keys.append(key)
    clips = dict(back_button_clips(), **title_camera_clips())
    for name, value in clips.items():
        key = f'Animations/{name}.asset'
        write_json(resource(out, key + '.json'), value)
        keys.append(key)
    write_json(resource(out, 'Manifests', 'Title.json'), {'keys': keys})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_title.py <generated content folder>')
    main(sys.argv[1])
