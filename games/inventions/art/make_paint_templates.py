#!/usr/bin/env python3
"""Writes the painter's templates into the game's resources (Assets/Games/Tinkra/Content/_Resources_/):
"Characters/PaintManShot", the flying paint shot with its trail, and
"Particles/PaintTouchDownParticles", the three bursts where a shot lands (the third the ground
splash). The game's builders (their "$template") make the objects; the values here are the looks.
make_paint_templates.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'
TEMPLATES = {
    'Characters/PaintManShot': {'$template': 'Tinkra.PaintManShot', 'name': 'PaintManShot',
                                'trailTime': 0.35, 'startWidth': 0.45, 'endWidth': 0.05},
    'Particles/PaintTouchDownParticles': {'$template': 'Tinkra.PaintTouchDownParticles',
                                          'name': 'PaintTouchDownParticles'},
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_paint_templates.py <generated content folder>')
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
