#!/usr/bin/env python3
"""Writes the animal doctor's interface pictures into the game's resources:

- Gui/Buttons/<name>.svg, one atlas (100 pixels a unit, pivot in the middle): HomeButton,
  PlayButton, RestartButton, each with a pressed frame <name>_Down (the disc sunk onto its shade);
- the two loaders, Gui/LoaderNoColor/LoaderNoColor_<k>.svg (cream on the closed curtain) and
  Gui/LoaderColor/LoaderColor_<k>.svg (in colour, on the white cover of a fade), an atlas each, with
  Gui/<loader>/Loader.json: the frames and the one range "Load" that the interface controller steps
  a frame at a time as the waiting room's animals appear (a ring of dots fills round a paw);
- the three curtains as meshes (100 pixels a unit): Gui/Curtains/CurtainLeft.svg, CurtainRight.svg,
  CurtainTop.svg (the plain one: two drapes and a pelmet), StarsSheet.svg (a night sky that comes
  down), CloudsLeft.svg and CloudsRight.svg (two banks of cloud that meet), with
  Gui/Curtains/Curtains.json: each curtain's pieces, where they stand closed and open (world units
  from the middle of the screen) and the lengths of its "Close" and "Open" clips;
- the night panel, Gui/NightPanel/NightPanel.svg (a mesh: a sleepy moon over a board with two
  button places), with Gui/NightPanel/NightPanel.json: the button places and the "ResetButtonEnter"
  and "ResetButtonAway" clips (keys of the panel's height over the bottom of the screen).
make_gui.py <generated content folder>"""
import math
import sys

from pawlo_art import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, atlas_meta, circle,
                       ell, mesh_meta, path, poly, rect, resource, star, stroke, svg, write_json, write_picture,
                       f)

# [SECTION] Buttons

BUTTON = 220


def house(c):
    return (poly([(c - 52, c - 2), (c, c - 50), (c + 52, c - 2)], WHITE) + rect(c - 38, c - 10, 76, 58, WHITE, 8) +
            rect(c - 12, c + 12, 24, 36, '#f0a59b', 6) + rect(c + 22, c - 48, 14, 26, WHITE, 4))


def play(c):
    return path(f'M{c - 26},{c - 46} Q{c - 34},{c - 52} {c - 34},{c - 40} L{c - 34},{c + 40} Q{c - 34},{c + 52} '
                f'{c - 26},{c + 46} L{c + 44},{c + 8} Q{c + 54},{c} {c + 44},{c - 8} Z', WHITE)


def restart(c):
    r = 40
    a0, a1 = math.radians(-60), math.radians(230)
    d = (f'M{f(c + r * math.cos(a0))},{f(c + r * math.sin(a0))} '
         f'A{r},{r} 0 1 1 {f(c + r * math.cos(a1))},{f(c + r * math.sin(a1))}')
    tip = (c + r * math.cos(a0), c + r * math.sin(a0))
    head = [(tip[0] - 22, tip[1] - 24), (tip[0] + 26, tip[1] - 10), (tip[0] - 4, tip[1] + 22)]
    return stroke(d, WHITE, 18) + poly(head, WHITE)


BUTTONS = {
    # name: (base, shade, picture)
    'HomeButton': (RED, '#cf4e40', house),
    'PlayButton': (GREEN, '#3d9a5a', play),
    'RestartButton': (BLUE, '#2f7fc0', restart),
}


def button(base, shade, picture, down):
    c = BUTTON / 2
    sink = 10 if down else 0
    body = ell(c, c + 14, 96, 90, INK, 0.14) + circle(c, c + 8, 96, shade)
    top = c - 2 + sink
    body += circle(c, top, 96, base) + ell(c - 34, top - 50, 32, 16, WHITE, 0.3)
    return svg(BUTTON, BUTTON + 8, body + f'<g transform="translate(0 {top - c})">{picture(c)}</g>')


# [SECTION] Loaders

LOADER_FRAMES = 8
LOADER = 240


def loader(k, colour):
    c = LOADER / 2
    lit = [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK] if colour else [CREAM] * 8
    dim = '#efe4d2' if colour else WHITE
    dim_op = 1 if colour else 0.35
    paw = ORANGE if colour else CREAM
    body = ''
    for i in range(LOADER_FRAMES):
        a = -math.pi / 2 + i * 2 * math.pi / LOADER_FRAMES
        x, y = c + 92 * math.cos(a), c + 92 * math.sin(a)
        body += circle(x, y, 15 if i <= k else 12, lit[i] if i <= k else dim, 1 if i <= k else dim_op)
    bob = -6 * math.sin(k * math.pi / 2)
    body += f'<g transform="translate(0 {f(bob)})">'
    body += ell(c, c + 22, 34, 28, paw) + circle(c - 34, c - 14, 14, paw) + circle(c - 12, c - 34, 14, paw)
    body += circle(c + 12, c - 34, 14, paw) + circle(c + 34, c - 14, 14, paw)
    body += ell(c - 10, c + 12, 12, 7, WHITE, 0.45) + '</g>'
    return svg(LOADER, LOADER, body, f'loader, frame {k}')


LOADERS = {'LoaderNoColor': False, 'LoaderColor': True}


def loader_description(name):
    return {'name': name, 'atlas': f'Gui/{name}/{name}.atlas',
            'frames': [f'Gui/{name}/{name}_{k}.svg' for k in range(LOADER_FRAMES)], 'pixelsPerUnit': 1,
            'size': [LOADER, LOADER], 'pivot': [0.5, 0.5],
            'ranges': [{'AnimationName': 'Load', 'AnimStartFrame': 0, 'AnimEndFrame': LOADER_FRAMES - 1,
                        'AnimLoop': True, 'AnimFPS': 8}]}


# [SECTION] Curtains (100 pixels a unit; every piece a little larger than the tallest screen)

DRAPE_W, DRAPE_H = 440, 1120


def drape(left):
    w, h = DRAPE_W, DRAPE_H
    body = rect(0, 0, w, h, '#c8463c')
    for i in range(5):  # soft folds
        x = 30 + i * 88
        body += rect(x, 0, 40, h, '#dc5a4c') + rect(x + 8, 0, 10, h, '#ea7366', 0.7)
    edge = 0 if not left else w - 26
    body += rect(edge, 0, 26, h, YELLOW) + rect(edge + 6, 0, 6, h, '#fff0a0', 0.8)
    body += rect(0, h - 40, w, 40, '#b33c33')
    for x in range(20, w, 50):
        body += circle(x + 12, h - 10, 10, YELLOW)
    return w, h + 10, body


def pelmet():
    w, h = 860, 150
    body = rect(0, 0, w, 100, '#b33c33')
    for x in range(0, w, 86):
        body += path(f'M{x},96 q43,60 86,0 Z', '#c8463c')
    body += rect(0, 0, w, 18, YELLOW) + rect(0, 90, w, 10, YELLOW, 4, 0.9)
    return w, h, body


def stars_sheet():
    w, h = 860, 1160
    body = rect(0, 0, w, h - 60, '#2e3470')
    for x in range(0, w, 86):
        body += path(f'M{x},{h - 62} q43,70 86,0 Z', '#2e3470')
    body += circle(620, 300, 80, '#fff3c4') + circle(660, 270, 70, '#2e3470')  # a crescent moon
    spots = [(120, 140, 26), (300, 220, 18), (460, 120, 22), (760, 160, 16), (200, 420, 20), (420, 520, 28),
             (700, 520, 18), (120, 700, 22), (330, 800, 16), (560, 760, 24), (760, 880, 20), (220, 980, 18),
             (480, 1000, 16), (640, 660, 12), (90, 520, 12), (380, 360, 12)]
    for i, (x, y, r) in enumerate(spots):
        body += star(x, y, r, YELLOW if i % 3 else '#fff3c4', turn=0.2 * i)
    for x, y in [(250, 600), (560, 420), (720, 1060), (80, 900), (400, 120)]:
        body += circle(x, y, 5, WHITE, 0.8)
    return w, h, body


def clouds(left):
    w, h = 500, 1120
    edge = w - 70 if left else 70
    body = rect(0 if left else 70, 0, w - 70, h, '#eaf1fd')
    for i, y in enumerate(range(-20, h + 60, 110)):
        r = 80 + (i % 3) * 14
        x = edge + (-10 if i % 2 else 10)
        body += circle(x, y + 10, r, '#cdd9f2') + circle(x, y, r, '#eaf1fd')
        body += circle(x + (-20 if left else 20), y - 24, r * 0.5, WHITE, 0.9)
    for i, y in enumerate(range(60, h, 220)):
        body += ell(160 if left else 340, y, 120, 40, WHITE, 0.9)
    return w, h, body


CURTAIN_PIECES = {
    'CurtainLeft': (lambda: drape(True), [1.0, 0.5]),
    'CurtainRight': (lambda: drape(False), [0.0, 0.5]),
    'CurtainTop': (pelmet, [0.5, 1.0]),
    'StarsSheet': (stars_sheet, [0.5, 0.0]),
    'CloudsLeft': (lambda: clouds(True), [1.0, 0.5]),
    'CloudsRight': (lambda: clouds(False), [0.0, 0.5]),
}
CLIP_SECONDS = 0.8  # the length of every curtain's "Close" and "Open"


def piece(name, closed, opened, depth=0.0):
    return {'picture': f'Gui/Curtains/{name}.svg', 'closed': closed, 'open': opened, 'depth': depth}


def curtains():
    # Positions of each piece's pivot; the pelmet stays where it is, hanging from the top.
    return {
        'clips': {'Close': CLIP_SECONDS, 'Open': CLIP_SECONDS},
        'curtains': {
            'Curtain': [piece('CurtainLeft', [0.3, 0], [-4.4, 0]), piece('CurtainRight', [-0.3, 0], [4.4, 0]),
                        piece('CurtainTop', [0, 5.6], [0, 7.2], -0.1)],
            'Stars': [piece('StarsSheet', [0, -5.6], [0, 6.0])],
            'Clouds': [piece('CloudsLeft', [0.4, 0], [-5.6, 0]), piece('CloudsRight', [-0.4, 0], [5.6, 0])],
        },
    }


# [SECTION] The night panel

PANEL_W, PANEL_H = 560, 460


def night_panel():
    body = ell(280, 412, 250, 14, INK, 0.2) + rect(20, 120, 520, 290, '#2f3a7a', 60) + rect(20, 110, 520, 286,
                                                                                         '#3f4c94', 60)
    body += rect(60, 128, 300, 24, '#5a68b0', 12, 0.8)
    for x, y in [(120, 300), (440, 300)]:  # the two button places
        body += circle(x, y + 6, 86, '#26306a')
    body += circle(280, 110, 92, '#fff3c4') + circle(280, 110, 92, '#fde7a0', 0.5)  # a sleepy moon
    body += circle(250, 80, 16, '#f5dc8a') + circle(318, 150, 12, '#f5dc8a') + circle(300, 66, 8, '#f5dc8a')
    body += stroke('M232,118 q16,12 32,0', INK, 6) + stroke('M296,118 q16,12 32,0', INK, 6)
    body += ell(240, 146, 16, 10, PINK, 0.7) + ell(320, 146, 16, 10, PINK, 0.7) + stroke('M268,156 q12,6 24,0', INK, 5)
    for i, (x, y, s) in enumerate([(396, 74, 28), (436, 40, 20), (466, 16, 14)]):
        body += stroke(f'M{x},{y} l{s},0 l{-s},{s} l{s},0', WHITE, 5 - i)
    for x, y in [(70, 60), (140, 24), (500, 110), (60, 380), (520, 370)]:
        body += star(x, y, 14, YELLOW)
    return svg(PANEL_W, PANEL_H, f'<g transform="translate(0 40)">{body}</g>', 'night panel')


def night_panel_description():
    # The panel's middle over the bottom of the screen, in world units, at each key of its clips.
    return {
        'picture': 'Gui/NightPanel/NightPanel.svg',
        'buttons': {'FlerpHomeButton': {'picture': 'Gui/Buttons/HomeButton.svg', 'position': [-1.6, -0.9]},
                    'FlerpRestartButton': {'picture': 'Gui/Buttons/RestartButton.svg', 'position': [1.6, -0.9]}},
        'clips': {
            'ResetButtonEnter': {'seconds': 1.0, 'keys': [[0, -3.0], [0.7, 3.4], [0.85, 2.9], [1.0, 3.0]]},
            'ResetButtonAway': {'seconds': 0.6, 'keys': [[0, 3.0], [0.2, 3.3], [0.6, -3.0]]},
        },
    }


def assets():
    keys = []
    for name in BUTTONS:
        keys += [f'Gui/Buttons/{name}.svg', f'Gui/Buttons/{name}_Down.svg']
    for name in LOADERS:
        keys += [f'Gui/{name}/{name}_{k}.svg' for k in range(LOADER_FRAMES)] + [f'Gui/{name}/Loader.json']
    keys += [f'Gui/Curtains/{name}.svg' for name in CURTAIN_PIECES] + ['Gui/Curtains/Curtains.json']
    return keys + ['Gui/NightPanel/NightPanel.svg', 'Gui/NightPanel/NightPanel.json']


def main(out):
    for name, (base, shade, picture) in BUTTONS.items():
        for suffix, down in (('', False), ('_Down', True)):
            write_picture(out, f'Gui/Buttons/{name}{suffix}.svg', button(base, shade, picture, down),
                          atlas_meta([0.5, 0.5], 100))
    for name, colour in LOADERS.items():
        for k in range(LOADER_FRAMES):
            write_picture(out, f'Gui/{name}/{name}_{k}.svg', loader(k, colour), atlas_meta([0.5, 0.5]))
        write_json(resource(out, 'Gui', name, 'Loader.json'), loader_description(name))
    for name, (draw, pivot) in CURTAIN_PIECES.items():
        w, h, body = draw()
        write_picture(out, f'Gui/Curtains/{name}.svg', svg(w, h, body, name), mesh_meta(pivot))
    write_json(resource(out, 'Gui', 'Curtains', 'Curtains.json'), curtains())
    write_picture(out, 'Gui/NightPanel/NightPanel.svg', night_panel(), mesh_meta([0.5, 0.5]))
    write_json(resource(out, 'Gui', 'NightPanel', 'NightPanel.json'), night_panel_description())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_gui.py <generated content folder>')
    main(sys.argv[1])
