#!/usr/bin/env python3
"""Writes the home menu's character preview's built-in resources (outside the game's bundle, so the
menu has them without the game): under Assets/Games/Dolbo/Resources/Dolbo/, loaded by the names
"Dolbo/...":

- Textures/Characters/Char<id>_<part>_paint and _stamps for the tile's three start characters
  (6, 8 and 16), drawn by start_character_art.py as the start menu's are;
- Prefabs/<name> for the eight face parts they wear (Eye_1, Eye_2, Eye_10, Mouth_1, Mouth_5,
  Mouth_8, Nose_2, Nose_4): the preview's face-part template over the part's frames, drawn by
  face_part_art.py as the editor's are, with the same expression clips;
- Materials/StampPaintMaterial: the sticker bake's material on the preview's bake shader.

The low rig "friends_rig_low" the tiles' characters stand on is a model of its own
(models/friends_rig_low.py), routed into the same folder by models/folder.txt.
make_preview.py <generated content folder>"""
import os
import sys

import face_part_art as art
import start_character_art as chars
from art2d_files import svg, write_if_changed, write_json
from make_face_parts import FRAME_RATE, PART_SCALE, clips

ROOT = 'Assets/Games/Dolbo/Resources/Dolbo'
CHARACTER_IDS = (6, 8, 16)
FACE_PARTS = ('Eye_1', 'Eye_2', 'Eye_10', 'Mouth_1', 'Mouth_5', 'Mouth_8', 'Nose_2', 'Nose_4')
FACE_PART_TEMPLATE = 'Menu.MenuHighlights.Dolbo.FacePart'
BAKE_SHADER = 'Dolbo/Custom/StampPaintShader'
# The tile's loader makes each face part 0.8 x 7 = 5.6 times the size its texels give it: drawn at
# the editor's density over 5.6, the parts come out as large on the head as the editor's, at the
# few texels the small tile shows.
DECAL_SCALE = 0.8 * 7
PREVIEW_PART_SCALE = PART_SCALE / DECAL_SCALE


def path(out, *parts):
    return os.path.join(out, ROOT, *parts)


def asset(*parts):
    return '/'.join((ROOT,) + parts)


def characters(out):
    for char_id in CHARACTER_IDS:
        for name, width, _, text in chars.pictures(char_id):
            file = path(out, 'Textures', 'Characters', name + '.svg')
            write_if_changed(file, text)
            write_json(file + '.meta', {'svg': {'width': width}})


def face_parts(out):
    for name in FACE_PARTS:
        kind, variant = name.split('_')
        count, w, h, expressions = art.KINDS[kind]
        sprites = {}
        for suffix, body in art.frames(kind, int(variant) - 1):
            sprite = f'{name}_{suffix}'
            file = path(out, 'Textures', 'FaceParts', name, sprite + '.svg')
            write_if_changed(file, svg(w, h, body))
            write_json(file + '.meta', {'vector': {'as': 'atlas', 'frame': 'document', 'padding': 0, 'scale': PREVIEW_PART_SCALE}})
            sprites[sprite] = asset('Textures', 'FaceParts', name, sprite + '.svg')
        write_json(path(out, 'Prefabs', name + '.prefab.json'),
                   {'$template': FACE_PART_TEMPLATE, 'name': name, 'tag': kind, 'sprite': f'{name}_Rest',
                    'sprites': sprites, 'clips': clips(name, expressions)})


def main(out):
    characters(out)
    face_parts(out)
    write_json(path(out, 'Materials', 'StampPaintMaterial.mat.json'), {'shader': BAKE_SHADER, 'color': '#ffffff'})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_preview.py <generated content folder>')
    main(sys.argv[1])
