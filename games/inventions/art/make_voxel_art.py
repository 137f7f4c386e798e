#!/usr/bin/env python3
"""Writes the voxel world's textures and materials into a generated content folder:
Textures/block_texture.svg (one block face: light, so that the blocks' vertex colours show, with a
soft rounded bevel), Textures/ground_texture.svg (four variants of a meadow cell in its quarters,
one picked per ground cell) and the two materials the chunk meshes draw with,
Materials/block_color_vertex_texture.mat and Materials/ground_chunk_material.mat (vertex colour
times texture). In the house style: round layered shapes, base, shade and light, no outlines.
Usage: make_voxel_art.py <generated content folder>"""
import json
import os
import random
import sys

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'
SHADER = 'Pipkin/Content/Tinkra/Vertex Color Texture'


def svg(w, h, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {note} -->\n{body}\n</svg>\n')


def block_face():
    s = 128
    return svg(s, s, (
        f'<rect x="0" y="0" width="{s}" height="{s}" fill="#e9e2d8"/>'
        f'<rect x="6" y="6" width="{s - 12}" height="{s - 12}" rx="22" fill="#f6f1ea"/>'
        f'<rect x="14" y="14" width="{s - 28}" height="{s - 28}" rx="18" fill="#ffffff"/>'
        f'<ellipse cx="42" cy="34" rx="22" ry="9" fill="#ffffff" fill-opacity="0.9"/>'
        f'<path d="M16,{s - 30} Q{s // 2},{s - 14} {s - 16},{s - 30} L{s - 14},{s - 14} L14,{s - 14} Z" '
        f'fill="#efe8de" fill-opacity="0.8"/>'), 'one block face, tinted by the block colour')


def meadow_quarter(ox, oy, seed):
    """A 128 px meadow cell at (ox, oy): soft base, rounded tufts, a few light dots."""
    rnd = random.Random(seed)
    parts = [f'<rect x="{ox}" y="{oy}" width="128" height="128" fill="#f3f3ec"/>']
    for _ in range(7):
        cx, cy = ox + rnd.randint(14, 114), oy + rnd.randint(14, 114)
        r = rnd.randint(10, 20)
        parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.7:.1f}" fill="#e4e8d8"/>')
        parts.append(f'<ellipse cx="{cx - 3}" cy="{cy - 3}" rx="{r * 0.55:.1f}" ry="{r * 0.35:.1f}" fill="#fbfbf5"/>')
    for _ in range(5):
        cx, cy = ox + rnd.randint(10, 118), oy + rnd.randint(10, 118)
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{rnd.randint(3, 5)}" fill="#ffffff"/>')
    return ''.join(parts)


def ground():
    body = ''.join(meadow_quarter(ox, oy, 43 + i) for i, (ox, oy) in enumerate([(0, 0), (128, 0), (0, 128), (128, 128)]))
    return svg(256, 256, body, 'four meadow cells, one per quarter, tinted by the ground colour')


def material(texture):
    return json.dumps({'shader': SHADER, 'mainTexture': f'{RESOURCES}/Textures/{texture}'}, indent=2) + '\n'


def write(root, path, text):
    full = os.path.join(root, RESOURCES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_voxel_art.py <generated content folder>')
    out = sys.argv[1]
    write(out, 'Textures/block_texture.svg', block_face())
    write(out, 'Textures/ground_texture.svg', ground())
    write(out, 'Materials/block_color_vertex_texture.mat.json', material('block_texture.svg'))
    write(out, 'Materials/ground_chunk_material.mat.json', material('ground_texture.svg'))
