#!/usr/bin/env python3
"""Writes the building-object templates BuildingObjects/<name>.prefab.json into the game's resources
(Assets/Games/Tinkra/Content/_Resources_/): "Block", one unit block (Models/block.mesh, built by
models/block.py) with its box.
make_building_objects.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'
TEMPLATES = {
    'Block': {'$template': 'Tinkra.Block', 'name': 'Block', 'model': RESOURCES + '/Models/block.mesh'},
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_building_objects.py <generated content folder>')
    folder = os.path.join(sys.argv[1], RESOURCES, 'BuildingObjects')
    os.makedirs(folder, exist_ok=True)
    for name, template in TEMPLATES.items():
        text = json.dumps(template, indent=1, sort_keys=True) + '\n'
        path = os.path.join(folder, name + '.prefab.json')
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old != text:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)


if __name__ == '__main__':
    main()
