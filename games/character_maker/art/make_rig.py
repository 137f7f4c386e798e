#!/usr/bin/env python3
"""Writes what goes with the character's model (models/friends_rig.py, which the model build turns
into Models/friends_rig.mesh) into the game's resources (Assets/Games/Dolbo/Content/_Resources_/):

- Models/friends_rig.json: the model's tables in the engine's axes, for the scenes that assemble
  the character and for the tests that check the built model against them: the rig's name and
  head joint, the bones, the six parts (sub-mesh material, mesh collider layer and tag, touch
  collider, paint texture, axis), the clips with their lengths and whether they loop, and the
  animation catalogue's entries with the clip each plays.
- Textures/Character/<part>_paint.png: each part's authored paint layer, addressed through its
  second UV set (u around from the back, v up the part; the image's top row is v = 1).

The tables are read from the model script itself, which imports Blender only when Blender runs it,
so the model and its tables cannot disagree. Deterministic, plain Python.
Usage: make_rig.py <generated content folder>"""
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, 'models'))
import friends_rig as rig  # noqa: E402

ROOT = os.path.join('Assets', 'Games', 'Dolbo', 'Content', '_Resources_')
MODEL_KEY = 'Models/friends_rig.mesh'
TABLE_PATH = 'Models/friends_rig.json'
PAINT_PATH = 'Textures/Character/%s_paint.png'


def write_if_changed(path, data):
    """Only when the bytes change (the content build then leaves the file alone), through a
    temporary file renamed into place so that a stopped build never leaves half a file."""
    if isinstance(data, str):
        data = data.encode('utf-8')
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def png(size, rows):
    """An RGB PNG from size rows of size * 3 bytes, the top row first."""
    raw = b''.join(b'\x00' + r for r in rows)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def paint_rows(part):
    """The part's start colours: the base with soft-edged cream patches (rig.PAINT_REGIONS)."""
    size = part['paintSize']
    base = [round(c * 255) for c in rig.PAINT_BASE]
    cream = [round(c * 255) for c in rig.PAINT_CREAM]
    regions = rig.PAINT_REGIONS.get(part['name'], [])
    edge = 3.0 / size  # the soft edge, in texture units
    rows = []
    for y in range(size):
        v = 1.0 - (y + 0.5) / size
        row = bytearray()
        for x in range(size):
            u = (x + 0.5) / size
            t = 0.0
            for cu, cv, hu, hv in regions:
                du = min(abs(u - cu), 1 - abs(u - cu)) / hu
                dv = (v - cv) / hv
                d = (math.sqrt(du * du + dv * dv) - 1.0) * min(hu, hv)
                t = max(t, min(1.0, max(0.0, 0.5 - d / edge)))
            row.extend(round(b + (c - b) * t) for b, c in zip(base, cream))
        rows.append(bytes(row))
    return rows


def rounded(p):
    return [round(c, 6) + 0.0 for c in p]


def table():
    bones = {name: (parent, head) for name, parent, head, _ in rig.BONES}
    parts = []
    for part in rig.PARTS:
        a, b = rig.engine_point(part['a']), rig.engine_point(part['b'])
        axis = [q - p for p, q in zip(a, b)]
        span = math.sqrt(sum(c * c for c in axis))
        radius = max(part['radii']) * rig.TOUCH_MARGIN
        parts.append({
            'name': part['name'],
            'material': part['name'],
            'layer': part['layer'],
            'tag': rig.PART_TAG,
            'bones': part['bones'],
            'axis': [rounded(a), rounded(b)],
            'paint': PAINT_PATH % part['name'],
            'paintSize': part['paintSize'],
            'touchCollider': {
                'name': part['name'] + 'Collider',
                'tag': rig.TOUCH_TAG,
                'layer': part['tapLayer'],
                'bone': part['rootBone'],
                'shape': 'capsule',
                'center': rounded([(p + q) / 2 for p, q in zip(a, b)]),
                'direction': rounded([c / span for c in axis]),
                'radius': round(radius, 6),
                'height': round(max(2 * radius, span * rig.TOUCH_MARGIN), 6),
            },
        })
    return {
        'model': MODEL_KEY,
        'rig': rig.RIG_NAME,
        'headJoint': rig.HEAD_JOINT_PATH,
        'front': [0, 0, -1],
        'bones': [{'name': name, 'parent': parent, 'head': rounded(rig.engine_point(head))}
                  for name, (parent, head) in bones.items()],
        'parts': parts,
        'clips': [{'name': name, 'length': rig.CLIPS[name][0], 'loop': rig.CLIPS[name][1]}
                  for name in rig.clip_names()],
        'catalogue': [{'entry': e, 'clip': rig.clip_of_entry(e)} for e in rig.CATALOGUE],
        'directorClips': rig.DIRECTOR_CLIPS,
    }


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_rig.py <generated content folder>')
    out = os.path.join(sys.argv[1], ROOT)
    write_if_changed(os.path.join(out, TABLE_PATH), json.dumps(table(), indent=1) + '\n')
    for part in rig.PARTS:
        write_if_changed(os.path.join(out, PAINT_PATH % part['name']), png(part['paintSize'], paint_rows(part)))
