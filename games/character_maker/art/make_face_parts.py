#!/usr/bin/env python3
"""Writes the face parts into the game's resources: every frame of Eye_1-12, Eyebrow_1-12,
Mouth_1-12 and Nose_1-11 as a member of the part's own atlas (Textures/FaceParts/<name>/, the
frames of one part sharing one canvas so they line up), the templates Templates/FaceParts/<name>.prefab
(an animated sprite with every expression clip "<name>_<Expression>_1" and its reverse
"<name>_<Expression>Reverse_1", the rest, in-between and full frames played forward or back;
eyebrows and mouths have no blink, noses no clips), the face-part menu's icons (the atlases
Textures/GUI/FacePartsAtlas and FacePartsAtlas_Small, an icon per part named after it and the
"Background" disc under each), the menu's sheet Textures/ToolTab_FaceParts(.tiff, and _Small), the
sheet's material Materials/FacePartSheets.mat, and the list of all of it, Manifests/FaceParts.json.
make_face_parts.py <generated content folder>"""
import sys

import face_part_art as art
from art2d_files import (CREAM, MANIFESTS, TAN, asset_path, ell, resource, shade, svg, write_art, write_if_changed,
                         write_json)

TEMPLATES = 'Templates/FaceParts'
FRAME_RATE = 15
ICON = 128
# The parts' pictures are drawn at this many texels a canvas unit: a part's size on the head follows
# its texels, and at 2.25 an eye is about a fifth of the head's width.
PART_SCALE = 2.25
SHEET_COLUMNS = 8


def part_folder(name):
    """One atlas a part (its folder's name): a part's frames share one small texture."""
    return f'Textures/FaceParts/{name}'


def clips(name, expressions):
    out = {}
    for e in expressions:
        forward = [f'{name}_Rest', f'{name}_{e}_a', f'{name}_{e}_b']
        out[f'{name}_{e}_1'] = {'frames': forward, 'frameRate': FRAME_RATE}
        out[f'{name}_{e}Reverse_1'] = {'frames': forward[::-1], 'frameRate': FRAME_RATE}
    return out


def icon(kind, variant):
    """A menu icon: the part at rest on a cream disc with a soft shadow, centred in its square."""
    _, w, h, _ = art.KINDS[kind]
    body = dict(art.frames(kind, variant))['Rest']
    scale = 96 / max(w, h)
    return (f'<g transform="translate({(ICON - w * scale) / 2:.2f},{(ICON - h * scale) / 2:.2f}) scale({scale:.4f})">'
            f'{body}</g>')


def background():
    return (ell(64, 68, 58, 58, '#1a1430', 0.2) + ell(64, 64, 58, 58, shade(TAN, 1.2)) + ell(64, 60, 56, 56, CREAM)
            + ell(44, 38, 18, 10, '#ffffff', 0.6))


def main(out):
    manifest = {'templatesFolder': TEMPLATES, 'templateExtension': '.prefab', 'frameRate': FRAME_RATE,
                'templates': {}, 'atlases': {}, 'textures': {}, 'materials': ['Materials/FacePartSheets.mat']}
    for kind, (count, w, h, expressions) in art.KINDS.items():
        for variant in range(count):
            name = f'{kind}_{variant + 1}'
            sprites = {}
            for suffix, body in art.frames(kind, variant):
                sprite = f'{name}_{suffix}'
                write_art(out, part_folder(name), sprite, body, w, h,
                          {'vector': {'as': 'atlas', 'frame': 'document', 'padding': 0, 'scale': PART_SCALE}})
                sprites[sprite] = asset_path(part_folder(name), sprite + '.svg')
            template = {'$template': 'Dolbo.FacePart', 'name': name, 'tag': kind, 'sprite': f'{name}_Rest',
                        'sprites': sprites, 'clips': clips(name, expressions)}
            write_json(resource(out, TEMPLATES, name + '.prefab.json'), template)
            manifest['templates'][name] = {'kind': kind, 'clips': sorted(template['clips']), 'sprites': sorted(sprites)}

    # The face-part menu: icons in two atlas sizes, and the sheet of all icons for the menu's material.
    names = art.names()
    for atlas, scale in (('FacePartsAtlas', 1.0), ('FacePartsAtlas_Small', 0.5)):
        folder = f'Textures/GUI/{atlas}'
        sprites = {}
        for name in names:
            kind, variant = name.split('_')
            write_art(out, folder, name, icon(kind, int(variant) - 1), ICON, ICON,
                      {'vector': {'as': 'atlas', 'frame': 'document', 'scale': scale}})
            sprites[name] = asset_path(folder, name + '.svg')
        write_art(out, folder, 'Background', background(), ICON, ICON,
                  {'vector': {'as': 'atlas', 'frame': 'document', 'scale': scale}})
        sprites['Background'] = asset_path(folder, 'Background.svg')
        write_json(resource(out, 'Textures/GUI', atlas + '.prefab.json'),
                   {'$template': 'Dolbo.Atlas', 'name': atlas, 'sprites': sprites})
        manifest['atlases'][f'Textures/GUI/{atlas}'] = sorted(sprites)

    rows = (len(names) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    cells = ''.join(f'<g transform="translate({(i % SHEET_COLUMNS) * ICON},{(i // SHEET_COLUMNS) * ICON})">'
                    f'{background()}{icon(n.split("_")[0], int(n.split("_")[1]) - 1)}</g>' for i, n in enumerate(names))
    for sheet, width in (('ToolTab_FaceParts', SHEET_COLUMNS * ICON), ('ToolTab_FaceParts_Small', SHEET_COLUMNS * ICON // 2)):
        path = resource(out, 'Textures', sheet + '.svg')
        write_if_changed(path, svg(SHEET_COLUMNS * ICON, rows * ICON, cells))
        write_json(path + '.meta', {'svg': {'width': width}, 'scopedPath': f'Textures/{sheet}.tiff'})
        manifest['textures'][f'Textures/{sheet}.tiff'] = {'columns': SHEET_COLUMNS, 'rows': rows, 'cells': names}
    write_json(resource(out, 'Materials', 'FacePartSheets.mat.json'), {'shader': 'Sprites/Default', 'color': '#ffffff'})
    write_json(resource(out, MANIFESTS, 'FaceParts.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_face_parts.py <generated content folder>')
    main(sys.argv[1])
