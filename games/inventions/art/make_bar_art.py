#!/usr/bin/env python3
"""Writes the main scene's bar art into a generated content folder: the sprites of one atlas,
"BarAtlas", under Assets/Games/Tinkra/_Resources_/TinkraBar/ (the row's toggle, a portrait per
machine, the marker of the chosen one, the paint, photo and close buttons, the colour wheel's base,
swatches and marker, the photo's border); the wheel's swatch templates GUI/ColorWheelOuter and
GUI/ColorWheelInner; and the logotype stamped on photos, kept under the key
"Textures/ScreenshotLogotype.psd". House style: round layered shapes with base, shade and light, a
soft shadow under what stands, no outlines; what can be touched is bright.
Usage: make_bar_art.py <generated content folder>"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kit_art import ell, rect, svg, write  # noqa: E402  the workshop's SVG shapes and writer
from sound_files import write_if_changed  # noqa: E402

CREAM, SHADE, DARK = '#fdf1dc', '#ead7b8', '#3a2c44'
CONTENT = 'Assets/Games/Tinkra/Content/_Resources_'


def path(d, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<path d="{d}" fill="{fill}"{o}/>'


def round_button(size, base, shade, symbol):
    c, r = size / 2, size / 2 - 6
    return ''.join([ell(c, c + 5, r, r, DARK, 0.18), ell(c, c + 3, r, r, shade), ell(c, c - 2, r, r - 1, base),
                    ell(c - r * 0.3, c - r * 0.45, r * 0.38, r * 0.2, '#ffffff', 0.28), symbol(c, c - 2, r)])


def faces(c, y, r):
    """Three little machines' heads in a row: the row of characters."""
    return ''.join(ell(c + dx * r, y + r * 0.1, r * 0.22, r * 0.22, col) + ell(c + dx * r - r * 0.06, y, r * 0.04, r * 0.05, DARK)
                   + ell(c + dx * r + r * 0.06, y, r * 0.04, r * 0.05, DARK)
                   for dx, col in ((-0.45, '#f5a03c'), (0, '#7ec857'), (0.45, '#4ea6e0')))


def brush(c, y, r):
    s = r * 0.5
    return (rect(c - s * 0.12, y - s * 0.9, s * 0.24, s * 1.1, '#b07a4a', s * 0.1)
            + path(f'M{c - s * 0.35},{y + s * 0.2} Q{c},{y + s * 1.3} {c + s * 0.35},{y + s * 0.2} Z', '#f26b5b')
            + ell(c - s * 0.8, y + s * 0.7, s * 0.16, s * 0.16, '#ffd75a') + ell(c + s * 0.8, y + s * 0.5, s * 0.14, s * 0.14, '#4ea6e0'))


def camera(c, y, r):
    s = r * 0.5
    return (rect(c - s, y - s * 0.6, s * 2, s * 1.4, '#ffffff', s * 0.25) + rect(c - s * 0.4, y - s * 0.85, s * 0.8, s * 0.4, '#ffffff', s * 0.1)
            + ell(c, y + s * 0.1, s * 0.45, s * 0.45, '#4ea6e0') + ell(c, y + s * 0.1, s * 0.22, s * 0.22, DARK))


def cross(c, y, r):
    s, w = r * 0.36, r * 0.13
    return (f'<g transform="rotate(45 {c} {y})">' + rect(c - s, y - w, 2 * s, 2 * w, '#ffffff', w)
            + rect(c - w, y - s, 2 * w, 2 * s, '#ffffff', w) + '</g>')


def eyes(c, y, r, dy=0.0):
    return ell(c - r * 0.18, y + dy, r * 0.07, r * 0.09, DARK) + ell(c + r * 0.18, y + dy, r * 0.07, r * 0.09, DARK)


# Each machine's face in its portrait, drawn over the round button's face.
def ball(c, y, r):
    return ell(c, y + r * 0.1, r * 0.55, r * 0.55, '#f5a03c') + ell(c - r * 0.2, y - r * 0.15, r * 0.18, r * 0.1, '#ffffff', 0.4) + eyes(c, y, r)


def block_man(colour):
    def draw(c, y, r):
        s = r * 0.5
        return (rect(c - s, y - s * 0.7, s * 2, s * 1.7, colour, s * 0.25) + rect(c - s * 0.6, y - s * 1.15, s * 1.2, s * 0.5, '#e0473a', s * 0.15)
                + eyes(c, y, r))
    return draw


def painter(c, y, r):
    return (ell(c, y + r * 0.15, r * 0.48, r * 0.48, '#f9d3b0') + path(f'M{c - r * 0.5},{y - r * 0.1} Q{c},{y - r * 0.8} {c + r * 0.5},{y - r * 0.1} Z', '#f26b5b')
            + eyes(c, y + r * 0.1, r))


def stomper(c, y, r):
    return (ell(c, y + r * 0.05, r * 0.55, r * 0.45, '#9b6ad8') + rect(c - r * 0.45, y + r * 0.3, r * 0.3, r * 0.3, '#6e46a8', r * 0.08)
            + rect(c + r * 0.15, y + r * 0.3, r * 0.3, r * 0.3, '#6e46a8', r * 0.08) + eyes(c, y - r * 0.05, r))


def crane(c, y, r):
    return (rect(c - r * 0.08, y - r * 0.6, r * 0.16, r * 0.9, '#ffd75a', r * 0.05) + rect(c - r * 0.08, y - r * 0.6, r * 0.6, r * 0.14, '#ffd75a', r * 0.05)
            + rect(c + r * 0.42, y - r * 0.5, r * 0.04, r * 0.4, DARK) + ell(c, y + r * 0.4, r * 0.5, r * 0.2, '#e6a72e'))


def jump_man(c, y, r):
    return (ell(c, y - r * 0.1, r * 0.35, r * 0.35, '#7ec857') + rect(c - r * 0.3, y + r * 0.2, r * 0.6, r * 0.4, '#4f9a59', r * 0.1)
            + eyes(c, y - r * 0.12, r) + path(f'M{c - r * 0.5},{y + r * 0.5} L{c - r * 0.3},{y + r * 0.3} L{c - r * 0.1},{y + r * 0.5} Z', '#ffffff', 0.7))


def stretch_man(c, y, r):
    return (rect(c - r * 0.2, y - r * 0.6, r * 0.4, r * 1.2, '#4ea6e0', r * 0.2) + rect(c - r * 0.2, y - r * 0.2, r * 0.4, r * 0.08, '#3a80b3')
            + rect(c - r * 0.2, y + r * 0.1, r * 0.4, r * 0.08, '#3a80b3') + eyes(c, y - r * 0.4, r))


PORTRAITS = {
    'Ball': ball, 'BlockCharacter2': block_man('#f5a03c'), 'BlockManLegacy': block_man('#c98a4b'),
    'PaintCharacter': painter, 'StompCharacter': stomper, 'CraneCharacter': crane, 'JumpMan': jump_man,
    'StretchMan': stretch_man,
}


def ring(size, colour, width, op=1.0):
    c = size / 2
    r = c - width / 2 - 2
    return f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{op}"/>'


def marker():
    """The spinning marker: a ring of warm dots around the chosen portrait."""
    c, r = 50, 45
    return ''.join(ell(c + r * math.cos(i * math.pi / 6), c + r * math.sin(i * math.pi / 6), 4, 4, '#ffd75a') for i in range(12))


def wheel_base():
    """A cream ring under the swatches; its middle stays open for the preview block behind it."""
    def annulus(cy, outer, inner, fill, op=None):
        o = f' fill-opacity="{op}"' if op is not None else ''
        return (f'<path fill-rule="evenodd" fill="{fill}"{o} d="M{150 - outer},{cy} a{outer},{outer} 0 1,0 {2 * outer},0 '
                f'a{outer},{outer} 0 1,0 {-2 * outer},0 Z M{150 - inner},{cy} a{inner},{inner} 0 1,0 {2 * inner},0 '
                f'a{inner},{inner} 0 1,0 {-2 * inner},0 Z"/>')
    return annulus(154, 146, 72, DARK, 0.2) + annulus(150, 146, 72, CREAM) + annulus(150, 76, 72, SHADE)


def swatch(w, h):
    return rect(2, 2, w - 4, h - 4, '#ffffff', min(w, h) / 3)


def wheel_marker():
    return ring(40, '#ffffff', 6) + ring(40, DARK, 2, 0.4)


def photo_border():
    return rect(0, 0, 424, 424, CREAM, 18)


def logotype():
    """The workshop's mark on every photo: a gear and a block in warm colours, a soft cream plate."""
    gear = ''.join(rect(48 + 30 * math.cos(a) - 7, 48 + 30 * math.sin(a) - 7, 14, 14, '#f5a03c', 3)
                   for a in (i * math.pi / 4 for i in range(8)))
    return (rect(0, 0, 200, 96, CREAM, 22, 0.85) + gear + ell(48, 48, 28, 28, '#f5a03c') + ell(48, 48, 11, 11, CREAM)
            + rect(104, 24, 48, 48, '#7ec857', 8) + rect(104, 24, 48, 14, '#a4dd7f', 6) + rect(156, 40, 32, 32, '#4ea6e0', 6))


def sprites():
    out = {
        'ShowCharacters': (96, 96, round_button(96, '#ffd75a', '#e6a72e', faces)),
        'SelectedIndicator': (100, 100, marker()),
        'Paint': (96, 96, round_button(96, '#ffffff', SHADE, brush)),
        'Photo': (96, 96, round_button(96, '#f26b5b', '#c44b3e', camera)),
        'Close': (96, 96, round_button(96, '#f26b5b', '#c44b3e', cross)),
        'WheelBase': (300, 300, wheel_base()),
        'SwatchOuter': (44, 40, swatch(44, 40)),
        'SwatchInner': (36, 32, swatch(36, 32)),
        'WheelMarker': (40, 40, wheel_marker()),
        'PhotoBorder': (424, 424, photo_border()),
    }
    for name, face in PORTRAITS.items():
        out['Portrait' + name] = (96, 96, round_button(96, CREAM, SHADE, face))
    return out


def main(root):
    bar = os.path.join(root, 'Assets/Games/Tinkra/_Resources_/TinkraBar')
    for name, (w, h, body) in sprites().items():
        write(bar, name, w, h, body, {"as": "atlas", "atlas": "BarAtlas", "pixelsPerUnit": 1})
    gui = os.path.join(root, CONTENT, 'GUI')
    os.makedirs(gui, exist_ok=True)
    for name, sprite, (w, h) in (('ColorWheelOuter', 'SwatchOuter', (44, 40)), ('ColorWheelInner', 'SwatchInner', (36, 32))):
        template = {'$template': 'Tinkra.ColorWheelSwatch', 'name': name, 'sprite': sprite, 'width': w, 'height': h}
        write_if_changed(os.path.join(gui, name + '.prefab.json'), json.dumps(template, indent=1, sort_keys=True) + '\n')
    textures = os.path.join(root, CONTENT, 'Textures')
    os.makedirs(textures, exist_ok=True)
    logo = os.path.join(textures, 'ScreenshotLogotype.svg')
    write_if_changed(logo, svg(200, 96, logotype()))
    write_if_changed(logo + '.meta', json.dumps({'svg': {'width': 200}, 'scopedPath': 'Textures/ScreenshotLogotype.psd'}) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_bar_art.py <generated content folder>')
    main(sys.argv[1])
