#!/usr/bin/env python3
"""Writes the workshop's toolkit art into a generated content folder, under
Assets/Games/Tinkra/_Resources_/: the screen fade's cover (a black square: the fade tints it white
with its alpha, so the screen goes black) and the paint splatter's drops and ground splash, members
of the atlas "EffectsAtlas" (Effects/), and the floor's colour grid "Textures/ground_color_grid", a
64 by 64 picture with one pixel per ground cell (cells 2 to 61 carry the island's floor, the rim is
the sand around it). The drops are white so the paint's colour tints them; round shapes with a
light on top, no outlines.
Usage: make_kit_art.py <generated content folder>"""
import json
import os
import sys

SAND, SAND_SHADE, GRASS, GRASS_LIGHT = '#f3cf94', '#e8b87a', '#7ec857', '#8fd468'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  {body}\n</svg>\n')


def rect(x, y, w, h, fill, rx=0, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{o}/>'


def ell(cx, cy, rx, ry, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{o}/>'


def drop():
    """A round paint drop: the body, a soft shade below and a light on top."""
    return ''.join([ell(32, 34, 26, 26, '#e9e9e9'), ell(32, 31, 25, 25, '#ffffff'),
                    ell(24, 22, 9, 6, '#ffffff', 0.9), ell(34, 48, 16, 5, '#d6d6d6', 0.6)])


def splash():
    """The ground splash: a flat blob with a few round lobes, lighter in the middle."""
    lobes = [(64, 40, 22), (92, 60, 20), (86, 92, 22), (52, 96, 20), (34, 66, 22)]
    return (''.join(ell(x, y, r, r, '#f2f2f2') for x, y, r in lobes) + ell(64, 66, 38, 34, '#ffffff')
            + ell(56, 56, 14, 9, '#ffffff', 0.9))


def ground_grid():
    """One pixel per cell: sand at the rim, the grass floor inside with a faint checker."""
    cells = [rect(0, 0, 64, 64, SAND), rect(1, 1, 62, 62, SAND_SHADE), rect(2, 2, 60, 60, GRASS)]
    cells += [rect(x, y, 1, 1, GRASS_LIGHT) for y in range(2, 62) for x in range(2, 62) if (x + y) % 2 == 0]
    return ''.join(cells)


SPRITES = {
    'FadeCover': (32, 32, rect(0, 0, 32, 32, '#000000')),
    'PaintDrop': (64, 64, drop()),
    'PaintSplash': (128, 128, splash()),
}


def write(out, name, w, h, body, meta):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + '.svg'), 'w') as f:
        f.write(svg(w, h, body))
    with open(os.path.join(out, name + '.svg.meta'), 'w') as f:
        json.dump({"vector": meta}, f)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_kit_art.py <generated content folder>')
    resources = os.path.join(sys.argv[1], 'Assets/Games/Tinkra/_Resources_')
    for name, (w, h, body) in SPRITES.items():
        write(os.path.join(resources, 'Effects'), name, w, h, body,
              {"as": "atlas", "atlas": "EffectsAtlas", "pixelsPerUnit": 1})
    write(os.path.join(resources, 'Textures'), 'ground_color_grid', 64, 64, ground_grid(),
          {"as": "sprite", "pixelsPerUnit": 64})
