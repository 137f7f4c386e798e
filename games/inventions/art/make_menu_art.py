#!/usr/bin/env python3
"""Writes the workshop's menu art into a generated content folder: the level grid's sprites (tile
backgrounds, frames, the new-level tile, the spinner, the delete badges, the page dots and the
paging, delete, cancel, back and play buttons), all members of one atlas, "MenuAtlas", under
Assets/Games/Tinkra/_Resources_/TinkraMenu/. House style: round layered shapes with base, shade
and light, a soft shadow under what stands, no outlines; what can be touched is bright.
Usage: make_menu_art.py <generated content folder>"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kit_art import ell, rect, write  # noqa: E402  the workshop's SVG shapes and writer

CREAM, SHADE, DARK = '#fdf1dc', '#ead7b8', '#3a2c44'


def path(d, fill, op=None, rule=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    r = f' fill-rule="{rule}"' if rule else ''
    return f'<path d="{d}" fill="{fill}"{o}{r}/>'


def round_button(size, base, shade, symbol):
    """A round button: soft shadow, darker rim below, the face, a light on top, the symbol."""
    c, r = size / 2, size / 2 - 6
    return ''.join([ell(c, c + 5, r, r, DARK, 0.18), ell(c, c + 3, r, r, shade), ell(c, c - 2, r, r - 1, base),
                    ell(c - r * 0.3, c - r * 0.45, r * 0.38, r * 0.2, '#ffffff', 0.28), symbol(c, c - 2, r)])


def play(c, y, r):
    s = r * 0.42
    return path(f'M{c - s * 0.7},{y - s} L{c + s},{y} L{c - s * 0.7},{y + s} Z', '#ffffff')


def arrow(direction):
    def draw(c, y, r):
        s = r * 0.38 * direction
        return path(f'M{c - s * 0.4},{y - abs(s)} L{c + s * 0.6},{y} L{c - s * 0.4},{y + abs(s)} '
                    f'L{c - s * 0.4},{y + abs(s) * 0.5} L{c + s * 0.05},{y} L{c - s * 0.4},{y - abs(s) * 0.5} Z',
                    '#ffffff')
    return draw


def home(c, y, r):
    s = r * 0.45
    return (path(f'M{c},{y - s} L{c + s},{y} L{c + s * 0.7},{y} L{c + s * 0.7},{y + s * 0.8} '
                 f'L{c - s * 0.7},{y + s * 0.8} L{c - s * 0.7},{y} L{c - s},{y} Z', '#ffffff')
            + rect(c - s * 0.2, y + s * 0.3, s * 0.4, s * 0.5, '#f26b5b', 3))


def bin_symbol(c, y, r):
    s = r * 0.42
    return (rect(c - s * 0.75, y - s * 0.75, s * 1.5, s * 0.28, '#ffffff', 4) + rect(c - s * 0.2, y - s, s * 0.4, s * 0.3, '#ffffff', 3)
            + path(f'M{c - s * 0.6},{y - s * 0.35} L{c + s * 0.6},{y - s * 0.35} L{c + s * 0.45},{y + s} '
                   f'L{c - s * 0.45},{y + s} Z', '#ffffff'))


def cross(c, y, r):
    s, w = r * 0.36, r * 0.13
    return (f'<g transform="rotate(45 {c} {y})">' + rect(c - s, y - w, 2 * s, 2 * w, '#ffffff', w)
            + rect(c - w, y - s, 2 * w, 2 * s, '#ffffff', w) + '</g>')


def check(c, y, r):
    s = r * 0.4
    return path(f'M{c - s},{y} L{c - s * 0.35},{y + s * 0.65} L{c + s},{y - s * 0.6} L{c + s * 0.75},{y - s * 0.85} '
                f'L{c - s * 0.35},{y + s * 0.2} L{c - s * 0.75},{y - s * 0.25} Z', '#ffffff')


def tile_background():
    return ''.join([rect(0, 0, 256, 256, SHADE, 36), rect(0, 0, 256, 248, CREAM, 36),
                    ell(128, 150, 70, 40, SHADE, 0.6), ell(100, 92, 26, 26, '#ffd75a', 0.5)])


def level_frame():
    # A ring around the 256 thumbnail: only the border is drawn, the middle stays clear. Its outer
    # corners are rounded only as far as still covers the thumbnail's square corners.
    outer = 'M18,0 H266 A18,18 0 0 1 284,18 V266 A18,18 0 0 1 266,284 H18 A18,18 0 0 1 0,266 V18 A18,18 0 0 1 18,0 Z'
    inner = 'M26,14 H258 A12,12 0 0 1 270,26 V258 A12,12 0 0 1 258,270 H26 A12,12 0 0 1 14,258 V26 A12,12 0 0 1 26,14 Z'
    return (path(outer + ' ' + inner, '#f5a03c', rule='evenodd')
            + path('M18,0 H266 A18,18 0 0 1 284,18 V26 H0 V18 A18,18 0 0 1 18,0 Z', '#ffffff', 0.18))


def new_level_tile():
    return ''.join([rect(0, 8, 284, 276, DARK, 40, 0.15), rect(0, 0, 284, 276, '#4f9a59', 40),
                    rect(0, 0, 284, 268, '#7ec857', 40), ell(90, 60, 70, 26, '#ffffff', 0.25),
                    ell(142, 142, 70, 70, '#5fae48'), rect(124, 92, 36, 100, '#ffffff', 18),
                    rect(92, 124, 100, 36, '#ffffff', 18)])


def spinner():
    return ''.join(ell(32 + 22 * math.cos(i * math.pi / 4), 32 + 22 * math.sin(i * math.pi / 4), 5, 5, '#f5a03c',
                       round(0.3 + i * 0.09, 2)) for i in range(8))


SPRITES = {
    'TileBackground': (256, 256, tile_background()),
    'LevelFrame': (284, 284, level_frame()),
    'LevelFrameNewLevel': (284, 284, new_level_tile()),
    'Spinner': (64, 64, spinner()),
    'DeleteNormal': (84, 84, round_button(84, '#f58a7c', '#d0604f', cross)),
    'DeleteArmed': (84, 84, round_button(84, '#e0473a', '#a9302a', bin_symbol)),
    'PaginationIndicator': (34, 34, ell(17, 17, 12, 12, '#ffffff', 0.85)),
    'PaginationCurrent': (34, 34, ell(17, 17, 15, 15, '#f5a03c')),
    'NextPage': (120, 120, round_button(120, '#4ea6e0', '#3a80b3', arrow(1))),
    'PreviousPage': (120, 120, round_button(120, '#4ea6e0', '#3a80b3', arrow(-1))),
    'DeleteMode': (120, 120, round_button(120, '#f26b5b', '#c44b3e', bin_symbol)),
    'DeleteCancel': (120, 120, round_button(120, '#7ec857', '#4f9a59', check)),
    'Back': (120, 120, round_button(120, CREAM, SHADE, lambda c, y, r: ell(c, y, r * 0.62, r * 0.62, '#f26b5b')
                                    + home(c, y, r))),
    'Play': (220, 220, round_button(220, '#7ec857', '#4f9a59', play)),
}


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_menu_art.py <generated content folder>')
    out = os.path.join(sys.argv[1], 'Assets/Games/Tinkra/_Resources_/TinkraMenu')
    os.makedirs(out, exist_ok=True)
    for name, (w, h, body) in SPRITES.items():
        write(out, name, w, h, body, {"as": "atlas", "atlas": "MenuAtlas", "pixelsPerUnit": 1})
