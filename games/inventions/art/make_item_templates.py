#!/usr/bin/env python3
"""Writes the templates of the machines' free items into the game's resources
(Assets/Games/Tinkra/Content/_Resources_/): the two puffs of a broken block,
Particles/BlockManDestroyParticle1 (a quick burst of many small cubes) and ...2 (a slower, smaller
one); the block carrier's laid block BuildingObjects/BlockManAnimatedBlock (laid on the ground);
and the plain shown blocks DynamicBlock (the laid block's look), DropBlock2 (the stretch man's head
mark) and ColoredBlock (the colour wheel's preview), the block model standing on its origin or,
for the preview, centred on it. Each file names its builder ("$template", registered by the game's
items and characters floors) and the builder's settings.
make_item_templates.py <generated content folder>"""
import sys

from template_files import RESOURCES, write_templates

TEMPLATES = {
    'Particles/BlockManDestroyParticle1': {'$template': 'Tinkra.BlockDestroyParticles', 'count': 14, 'speed': 4.0},
    'Particles/BlockManDestroyParticle2': {'$template': 'Tinkra.BlockDestroyParticles', 'count': 6, 'speed': 2.0},
    'BuildingObjects/BlockManAnimatedBlock': {'$template': 'Tinkra.BlockManAnimatedBlock', 'height': 0},
    'BuildingObjects/DynamicBlock': {'$template': 'Tinkra.PlainBlock', 'name': 'DynamicBlock',
                                     'model': RESOURCES + '/Models/block.mesh', 'lift': 0.5},
    'BuildingObjects/DropBlock2': {'$template': 'Tinkra.PlainBlock', 'name': 'DropBlock2',
                                   'model': RESOURCES + '/Models/block.mesh', 'lift': 0.5},
    'BuildingObjects/ColoredBlock': {'$template': 'Tinkra.PlainBlock', 'name': 'ColoredBlock',
                                     'model': RESOURCES + '/Models/block.mesh', 'lift': 0.0},
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_item_templates.py <generated content folder>')
    write_templates(sys.argv[1], TEMPLATES)


if __name__ == '__main__':
    main()
