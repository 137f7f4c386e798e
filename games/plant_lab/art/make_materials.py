#!/usr/bin/env python3
"""Writes the plant lab's shared materials into the game's resources (Materials/<Name>.mat): the
plants' colour-swap material (its colours come from the plant's colour set), the props' lit vertex
colour material and the flat colour one (magenta until told otherwise). The shaders are the
game's own (kit/PlantShaders.h), registered before the bundle loads.
make_materials.py <generated content folder>"""
import json
import os
import sys

MATERIALS = 'Assets/Games/Gruvio/Content/_Resources_/Materials'
ITEMS = {
    'ColorSwapMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/ColorSwap'},
    'LabPropsMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/Std/VertexColorLit', 'color': '#ffffff'},
    'ColorOnlyMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/Std/ColorOnly', 'color': '#ff00ff'},
}


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_materials.py <generated content folder>')
    for name, value in ITEMS.items():
        write_if_changed(os.path.join(sys.argv[1], MATERIALS, name + '.mat.json'),
                         json.dumps(value, indent=1, sort_keys=True) + '\n')
