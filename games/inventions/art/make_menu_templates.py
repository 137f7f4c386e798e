#!/usr/bin/env python3
"""Writes the menu's templates into the game's resources (Assets/Games/Tinkra/Content/_Resources_/):
"Menu/LevelBox", the toy box with the hinged lid (the model of models/level_box.py with its clips
FingerDown, FingerOut and FingerUp), which the game's builder ("$template") stands on its origin
inside its touch box.
make_menu_templates.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'
TEMPLATES = {
    'Menu/LevelBox': {'$template': 'Tinkra.LevelBox', 'name': 'LevelBox',
                      'model': RESOURCES + '/Models/level_box.mesh'},
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_menu_templates.py <generated content folder>')
    for path, template in TEMPLATES.items():
        target = os.path.join(sys.argv[1], RESOURCES, path + '.prefab.json')
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = json.dumps(template, indent=1, sort_keys=True) + '\n'
        old = open(target, encoding='utf-8').read() if os.path.exists(target) else None
        if old != text:
            with open(target, 'w', encoding='utf-8') as f:
                f.write(text)


if __name__ == '__main__':
    main()
