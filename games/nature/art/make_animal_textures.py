#!/usr/bin/env python3
"""Writes the animals' look pictures into the game's resources (Textures/Animals/<Kind>Normal,
<Kind>Polar, <Kind>Variant as PNG): 4 x 4 palettes, one cell per colour role of animal_kinds.py,
each painted in the role's colour of that look and shaded down the cell from lit (top) to shaded
(bottom) as the models shade their vertex colours, so that the models' UV0 (a point of their
role's cell at the vertex's height in its part) finds the role's colour at the same shade. The
normal pictures hold the models' own colours; the polar ones are the snowy whites of animals born
on mountains, the variants each kind's other coat (a chocolate hare, a silver fox, a dark wolf, a
black bear, a spotted deer, a golden beaver, a blue bird). Deterministic.
Usage: make_animal_textures.py <generated content folder>"""
import os
import sys

import animal_kinds as kinds
from content_files import write_if_changed
from make_textures import png

ROOT = os.path.join('Assets', 'Games', 'Feldra', 'Content', '_Resources_', 'Textures', 'Animals')
SIZE = 64
CELL = SIZE // 4
LOOKS = {'normal': 'Normal', 'polar': 'Polar', 'variant': 'Variant'}


def palette_picture(colours):
    """The 4 x 4 palette of role -> colour; cells without a role take the first role's colour."""
    by_cell = {kinds.CELL[role]: colour for role, colour in colours.items()}
    blank = colours[kinds.ROLES[0]]

    def pixel(x, y):
        col, row = x // CELL, y // CELL
        # The cell's rows from the top map to the shading's height as cell_uv lays it out.
        f = (y % CELL + 0.5) / CELL
        t = (0.85 - f) / 0.7
        return kinds.shade(by_cell.get((col, row), blank), t)
    return png(SIZE, SIZE, pixel)


def main(out_root):
    root = os.path.join(out_root, ROOT)
    os.makedirs(root, exist_ok=True)
    for kind in list(kinds.KINDS) + ['Bird']:
        for look, suffix in LOOKS.items():
            write_if_changed(os.path.join(root, kind + suffix + '.png'), palette_picture(kinds.palette(kind, look)))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_animal_textures.py <generated content folder>')
    main(sys.argv[1])
