#!/usr/bin/env python3
"""Writes the plant lab's shared materials into the game's resources (Materials/<Name>.mat): the
plants' colour-swap material (its colours come from the plant's colour set), the props' lit vertex
colour material and the flat colour one (magenta until told otherwise). The shaders are the
game's own (kit/PlantShaders.h), registered before the bundle loads.
make_materials.py <generated content folder>"""
import json
import os
import sys

from data_files import write_if_changed

MATERIALS = 'Assets/Games/Gruvio/Content/_Resources_/Materials'
ITEMS = {
    'ColorSwapMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/ColorSwap'},
    'LabPropsMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/Std/VertexColorLit', 'color': '#ffffff'},
    'ColorOnlyMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/Std/ColorOnly', 'color': '#ff00ff'},
    'LabFloorMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/FloorDent', 'color': '#ffffff'},
    'LabShelfShadowMaterial': {'shader': 'Pipkin/Content/Gruvio/Custom/ShelfShadow'},
}


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_materials.py <generated content folder>')
    for name, value in ITEMS.items():
        write_if_changed(os.path.join(sys.argv[1], MATERIALS, name + '.mat.json'),
                         json.dumps(value, indent=1, sort_keys=True) + '\n')
