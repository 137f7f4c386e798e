#!/usr/bin/env python3
"""Writes the nature sandbox's tree brushes (Brushes/<Kind>.json, one per tree kind) and its
undergrowth kinds and habitats (Undergrowth/<Kind>.json, Undergrowth/Habitats.json) from
vegetation_kinds.py, the same table the models are built from: each model's radius, stem and
perches stand once. make_vegetation.py <generated content folder>"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vegetation_kinds as kinds  # noqa: E402

RESOURCES = 'Assets/Games/Feldra/Content/_Resources_'


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        json.dump(value, f, indent=1, sort_keys=True)
        f.write('\n')


def brush(name, tree):
    model = 'Models/tree_' + name.lower()
    return {
        'BrushId': tree['id'],
        'BrushRadius': 4,
        'TreesMinMaxGrowth': tree['growth'][0],
        'TreesMaxMaxGrowth': tree['growth'][1],
        'animalPopulation': tree['population'],
        'Trees': [{
            'Radius': tree['radius'],
            'StemRadius': tree['stem_radius'],
            'StemLength': tree['stem_length'],
            'SharedMesh': model + '.mesh',
            'SharedLODMesh': model + '.low.mesh',
            'SharedShadowMesh': 'Models/tree_shadow.mesh',
            'BirdPlacements': [{'position': [x, y, z], 'rotation': [0, turn, 0]} for x, y, z, turn in tree['perches']],
        }],
    }


def undergrowth(name, kind):
    model = 'Models/undergrowth_' + name.lower()
    asset = {'Name': name, 'SharedMesh': model + '.mesh', 'SharedLODMesh': model + '.low.mesh'}
    asset.update(kind['asset'])
    return asset


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_vegetation.py <generated content folder>')
    out = os.path.join(sys.argv[1], RESOURCES)
    for name, tree in kinds.TREES.items():
        write(os.path.join(out, 'Brushes', name + '.json'), brush(name, tree))
    for name, kind in kinds.UNDERGROWTH.items():
        write(os.path.join(out, 'Undergrowth', name + '.json'), undergrowth(name, kind))
    write(os.path.join(out, 'Undergrowth', 'Habitats.json'), {'Habitats': kinds.HABITATS})
