#!/usr/bin/env python3
"""Writes the menu's templates into the game's resources (Assets/Games/Tinkra/Content/_Resources_/):
"Menu/LevelBox", the toy box with the hinged lid (the model of models/level_box.py with its clips
FingerDown, FingerOut and FingerUp), which the game's builder ("$template") stands on its origin
inside its touch box.
make_menu_templates.py <generated content folder>"""
import sys

from template_files import RESOURCES, write_templates

TEMPLATES = {
    'Menu/LevelBox': {'$template': 'Tinkra.LevelBox', 'name': 'LevelBox',
                      'model': RESOURCES + '/Models/level_box.mesh'},
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_menu_templates.py <generated content folder>')
    write_templates(sys.argv[1], TEMPLATES)


if __name__ == '__main__':
    main()
