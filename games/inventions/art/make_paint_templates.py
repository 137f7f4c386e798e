#!/usr/bin/env python3
"""Writes the painter's templates into the game's resources (Assets/Games/Tinkra/Content/_Resources_/):
"Characters/PaintManShot", the flying paint shot with its trail, and
"Particles/PaintTouchDownParticles", the three bursts where a shot lands (the third the ground
splash). The game's builders (their "$template") make the objects; the values here are the looks.
make_paint_templates.py <generated content folder>"""
import sys

from template_files import write_templates

TEMPLATES = {
    'Characters/PaintManShot': {'$template': 'Tinkra.PaintManShot', 'name': 'PaintManShot',
                                'trailTime': 0.35, 'startWidth': 0.45, 'endWidth': 0.05},
    'Particles/PaintTouchDownParticles': {'$template': 'Tinkra.PaintTouchDownParticles',
                                          'name': 'PaintTouchDownParticles'},
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_paint_templates.py <generated content folder>')
    write_templates(sys.argv[1], TEMPLATES)


if __name__ == '__main__':
    main()
