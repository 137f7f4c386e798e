#!/usr/bin/env python3
"""Writes the periodic table's two element picture atlases, "Atlases/Atlas4096_0.png" (elements 1 to
64) and "Atlases/Atlas4096_1.png" (65 onward): 8 x 8 cells of one element each, cell n - 1 (or
n - 65) counted row by row from the bottom left, as the table's tiles read them. Each cell is the
element's creature on a clear ground: a gas as a soft cloud, a metal of the middle block as a
faceted nugget, the others as a round jelly, each with the same friendly face. Elements the lab
has a description of (make_elements.py) wear its colour and form; the others the colour of their
family. Written as SVG that the content build draws at ATLAS pixels a side.

The elements, their places and families come from the game's one table, table/PeriodicTableData.cpp
(named in inputs.txt), so the atlases and the table never disagree.
make_table_atlases.py <generated content folder>"""
import math
import os
import re
import sys

from make_elements import ELEMENTS
from zintra_art import resource, write_if_changed, write_json

ATLAS = 1024
DIVISIONS = 8
CELL = ATLAS // DIVISIONS
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'table', 'PeriodicTableData.cpp')
ROW = re.compile(r'\{(\d+), "(\w+)", "(\w+)", (\d+), (\d+), (true|false), (true|false), (true|false)\}')

# Families by the table's place: (colour, form).
NOBLE, HALOGEN, ALKALI, EARTH, MIDDLE, LOWER, METALLOID, OTHER, LANTHANIDE, ACTINIDE = range(10)
FAMILY = {
    NOBLE: ('#f59ad8', 'gas'), HALOGEN: ('#ffe27a', 'blob'), ALKALI: ('#ff9b7a', 'blob'),
    EARTH: ('#ffc27a', 'blob'), MIDDLE: ('#a9bad0', 'nugget'), LOWER: ('#c3a8e8', 'blob'),
    METALLOID: ('#7fd3b8', 'nugget'), OTHER: ('#9fdc82', 'blob'), LANTHANIDE: ('#ffb8a0', 'blob'),
    ACTINIDE: ('#c8ec6a', 'nugget'),
}
GASES = {'H', 'N', 'O', 'F', 'Cl'}
METALLOIDS = {'B', 'Si', 'Ge', 'As', 'Sb', 'Te'}
FACE = '#4a3a52'


def table():
    with open(TABLE) as f:
        rows = [(int(m.group(1)), m.group(2), int(m.group(4)), int(m.group(5))) for m in ROW.finditer(f.read())]
    if len(rows) != 118 or [r[0] for r in rows] != list(range(1, 119)):
        raise SystemExit(f'make_table_atlases.py: {TABLE} does not hold the 118 elements in order')
    return rows


def family(symbol, x, y):
    if y >= 8:
        return LANTHANIDE if y == 8 else ACTINIDE
    if x == 17:
        return NOBLE
    if x == 16:
        return HALOGEN
    if x == 0 and symbol != 'H':
        return ALKALI
    if x == 1:
        return EARTH
    if 2 <= x <= 11:
        return MIDDLE
    if symbol in METALLOIDS:
        return METALLOID
    if x >= 12 and y >= 3 and symbol not in ('Se', 'I', 'At'):
        return LOWER
    return OTHER


def own_looks():
    """symbol -> (colour, form) of the elements the lab describes."""
    looks = {}
    for symbol, _, _, own in ELEMENTS:
        colour = own.get('BlobColor', [1, 0, 1, 1])
        hexed = '#%02x%02x%02x' % tuple(int(round(c * 255)) for c in colour[:3])
        form = {'GAS': 'gas', 'MESH': 'nugget'}.get(own.get('ShapeType', 'BLOB'), 'blob')
        looks[symbol] = (hexed, form)
    return looks


def shade(colour, k):
    """The colour lighter (k > 0) or darker (k < 0)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return '#%02x%02x%02x' % (r, g, b)


def body(form, colour, cx, cy, n):
    s = CELL / 128.0
    if form == 'gas':
        puffs = [(-22, 8, 26), (18, 10, 28), (0, -14, 30), (-2, 22, 22)]
        out = ''.join(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}" fill="{colour}" '
                      f'fill-opacity="0.85"/>' for dx, dy, r in puffs)
        return out + f'<circle cx="{cx - 12 * s:.1f}" cy="{cy - 20 * s:.1f}" r="{10 * s:.1f}" fill="#ffffff" fill-opacity="0.45"/>'
    if form == 'nugget':
        turn = (n * 37) % 30 - 15
        points = []
        for k in range(7):
            a = math.radians(turn + k * 360 / 7)
            r = (44 + 6 * math.sin(k * 2.3 + n)) * s
            points.append(f'{cx + r * math.cos(a):.1f},{cy + 6 * s + r * math.sin(a) * 0.85:.1f}')
        return (f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="{shade(colour, -0.25)}" '
                f'stroke-width="{4 * s:.1f}" stroke-linejoin="round"/>'
                f'<polygon points="{points[4]} {points[5]} {cx:.1f},{cy:.1f}" fill="{shade(colour, 0.35)}"/>')
    squash = 0.86 + 0.08 * math.sin(n)
    return (f'<ellipse cx="{cx}" cy="{cy + 10 * s:.1f}" rx="{46 * s:.1f}" ry="{46 * s * squash:.1f}" fill="{colour}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 22 * s:.1f}" rx="{40 * s:.1f}" ry="{24 * s * squash:.1f}" '
            f'fill="{shade(colour, -0.12)}" fill-opacity="0.6"/>'
            f'<ellipse cx="{cx - 16 * s:.1f}" cy="{cy - 14 * s:.1f}" rx="{12 * s:.1f}" ry="{8 * s:.1f}" '
            f'fill="#ffffff" fill-opacity="0.55"/>')


def face(cx, cy):
    s = CELL / 128.0
    eyes = ''.join(f'<ellipse cx="{cx + dx * s:.1f}" cy="{cy + 4 * s:.1f}" rx="{6 * s:.1f}" ry="{8 * s:.1f}" fill="{FACE}"/>'
                   f'<circle cx="{cx + (dx + 2) * s:.1f}" cy="{cy + 1 * s:.1f}" r="{2.2 * s:.1f}" fill="#ffffff"/>'
                   for dx in (-14, 14))
    smile = (f'<path d="M {cx - 10 * s:.1f} {cy + 18 * s:.1f} Q {cx:.1f} {cy + 28 * s:.1f} {cx + 10 * s:.1f} '
             f'{cy + 18 * s:.1f}" fill="none" stroke="{FACE}" stroke-width="{3.5 * s:.1f}" stroke-linecap="round"/>')
    return eyes + smile


def atlas_svg(rows, number, looks):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ATLAS}" height="{ATLAS}" '
             f'viewBox="0 0 {ATLAS} {ATLAS}">']
    per = DIVISIONS * DIVISIONS
    for n, symbol, x, y in rows:
        if not number * per < n <= number * per + per:
            continue
        i = (n - 1) % per
        row, column = i // DIVISIONS, i % DIVISIONS
        # (rows count from the bottom of the picture)
        cx = column * CELL + CELL / 2
        cy = ATLAS - (row + 1) * CELL + CELL / 2
        colour, form = looks.get(symbol, FAMILY[family(symbol, x, y)])
        if symbol in GASES and symbol not in looks:
            form = 'gas'
        parts.append(f'<g>{body(form, colour, cx, cy, n)}{face(cx, cy)}</g>')
    parts.append('</svg>')
    return '\n'.join(parts) + '\n'


def main(out):
    rows = table()
    looks = own_looks()
    for number in (0, 1):
        name = f'Atlas4096_{number}'
        path = resource(out, 'Atlases', name + '.svg')
        write_if_changed(path, atlas_svg(rows, number, looks))
        write_json(path + '.meta', {'svg': {'width': ATLAS, 'height': ATLAS}, 'scopedPath': f'Atlases/{name}.png'})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_table_atlases.py <generated content folder>')
    main(sys.argv[1])
