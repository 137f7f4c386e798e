#!/usr/bin/env python3
"""Writes the 40 stickers and their menu atlases into the game's resources: the sticker pictures
Textures/Stamps/Stamp1-40 (256 pixels, kept under the keys "Textures/Stamps/Stamp<n>.psd" the
stickers are loaded by), and their menu icons, Stamp1-20 in the atlas Textures/Stamps/StampAtlas1
and Stamp21-40 in StampAtlas2, with the half-size Textures/Stamps_Small/StampAtlas1_Small and
StampAtlas2_Small. Stickers are drawn in light greys with shade and light, so that the colour the
child picks tints them; ten round shapes in four styles each. The names go to
Manifests/Stickers.json. make_stickers.py <generated content folder>"""
import math
import sys

from art2d_files import (MANIFESTS, asset_path, ell, heart, poly, resource, star, write_art, write_json)

SIZE = 256
BASE, SHADE, LIGHT, DARK = '#f4f4f4', '#c9c9c9', '#ffffff', '#6a6a6a'


def flower(cx, cy, r, petals, fill):
    return ''.join(ell(cx + r * 0.55 * math.cos(2 * math.pi * i / petals), cy + r * 0.55 * math.sin(2 * math.pi * i / petals),
                       r * 0.42, r * 0.42, fill) for i in range(petals))


def sun(cx, cy, r, fill):
    rays = ''.join(poly([(cx + r * 0.8 * math.cos(a - 0.18), cy + r * 0.8 * math.sin(a - 0.18)),
                         (cx + r * 1.15 * math.cos(a), cy + r * 1.15 * math.sin(a)),
                         (cx + r * 0.8 * math.cos(a + 0.18), cy + r * 0.8 * math.sin(a + 0.18))], fill)
                   for a in [2 * math.pi * i / 10 for i in range(10)])
    return rays + ell(cx, cy, r * 0.7, r * 0.7, fill)


def cloud(cx, cy, r, fill):
    return (ell(cx - r * 0.45, cy + r * 0.1, r * 0.45, r * 0.4, fill) + ell(cx + r * 0.45, cy + r * 0.12, r * 0.42, r * 0.38, fill)
            + ell(cx, cy - r * 0.15, r * 0.55, r * 0.5, fill) + ell(cx, cy + r * 0.25, r * 0.8, r * 0.3, fill))


def drop(cx, cy, r, fill):
    return poly([(cx + r * 1.1 * math.sin(t) * math.sin(t / 2), cy - r * 1.1 * math.cos(t) + r * 0.2)
                 for t in [2 * math.pi * i / 48 for i in range(48)]], fill)


def moon(cx, cy, r, fill):
    pts = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in [math.pi * (0.5 + i / 24) for i in range(25)]]
    pts += [(cx + r * 0.4 + r * 0.8 * math.cos(a), cy + r * 0.92 * math.sin(a)) for a in [math.pi * (1.5 - i / 24) for i in range(25)]]
    return poly(pts, fill)


def diamond(cx, cy, r, fill):
    return poly([(cx - r * 0.9, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.75), (cx + r * 0.5, cy - r * 0.75),
                 (cx + r * 0.9, cy - r * 0.3), (cx, cy + r * 0.95)], fill)


def leaf(cx, cy, r, fill):
    pts = [(cx + r * 0.55 * math.sin(t) * (1 + 0.2 * math.cos(t)), cy - r * 0.95 * math.cos(t)) for t in
           [2 * math.pi * i / 48 for i in range(48)]]
    return poly(pts, fill)


def face_disc(cx, cy, r, fill):
    return ell(cx, cy, r * 0.9, r * 0.85, fill)


SHAPES = [
    ('star', lambda cx, cy, r, f: star(cx, cy, r, r * 0.5, 5, f)),
    ('heart', lambda cx, cy, r, f: heart(cx, cy + r * 0.05, r * 0.95, f)),
    ('flower', lambda cx, cy, r, f: flower(cx, cy, r, 6, f) + ell(cx, cy, r * 0.38, r * 0.38, f)),
    ('sun', sun), ('cloud', cloud), ('drop', drop), ('moon', moon), ('gem', diamond), ('leaf', leaf),
    ('smile', face_disc),
]


def sticker(n):
    """Sticker n (1-40): shape (n-1) % 10 in style (n-1) // 10: plain, with a dotted pattern, with a
    face, with a small star."""
    kind, draw = SHAPES[(n - 1) % 10]
    style = (n - 1) // 10
    c, r = SIZE / 2, SIZE * 0.4
    parts = [draw(c + 4, c + 8, r, SHADE), draw(c, c, r, BASE), ell(c - r * 0.35, c - r * 0.4, r * 0.22, r * 0.13, LIGHT, 0.9)]
    if kind == 'smile' or style == 2:
        parts += [ell(c - r * 0.28, c - r * 0.08, r * 0.09, r * 0.12, DARK), ell(c + r * 0.28, c - r * 0.08, r * 0.09, r * 0.12, DARK),
                  poly([(c - r * 0.3 + r * 0.6 * i / 12, c + r * 0.18 + r * 0.18 * math.sin(math.pi * i / 12)) for i in range(13)]
                       + [(c + r * 0.3 - r * 0.6 * i / 12, c + r * 0.24 + r * 0.1 * math.sin(math.pi * i / 12))
                          for i in range(13)], DARK)]
    if style == 1:
        parts += [ell(c + r * x, c + r * y, r * 0.08, r * 0.08, SHADE) for x, y in
                  ((-0.3, 0.2), (0.25, -0.1), (0.05, 0.4), (0.35, 0.3), (-0.1, -0.3))]
    if style == 3:
        parts.append(star(c + r * 0.45, c - r * 0.5, r * 0.28, r * 0.13, 5, LIGHT))
    return ''.join(parts)


def main(out):
    manifest = {'stickers': [], 'atlases': {}}
    for n in range(1, 41):
        name = f'Stamp{n}'
        write_art(out, 'Textures/Stamps', name, sticker(n), SIZE, SIZE,
                  {'svg': {'width': SIZE}, 'scopedPath': f'Textures/Stamps/{name}.psd'})
        manifest['stickers'].append(f'Textures/Stamps/{name}.psd')
    for atlas, first, folder, scale in (('StampAtlas1', 1, 'Textures/Stamps', 0.5), ('StampAtlas2', 21, 'Textures/Stamps', 0.5),
                                        ('StampAtlas1_Small', 1, 'Textures/Stamps_Small', 0.25),
                                        ('StampAtlas2_Small', 21, 'Textures/Stamps_Small', 0.25)):
        sprites = {}
        for n in range(first, first + 20):
            write_art(out, f'{folder}/{atlas}', f'Stamp{n}', sticker(n), SIZE, SIZE,
                      {'vector': {'as': 'atlas', 'frame': 'document', 'scale': scale}})
            sprites[f'Stamp{n}'] = asset_path(f'{folder}/{atlas}', f'Stamp{n}.svg')
        write_json(resource(out, folder, atlas + '.prefab.json'), {'$template': 'Dolbo.Atlas', 'name': atlas, 'sprites': sprites})
        manifest['atlases'][f'{folder}/{atlas}'] = sorted(sprites)
    write_json(resource(out, MANIFESTS, 'Stickers.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_stickers.py <generated content folder>')
    main(sys.argv[1])
