#!/usr/bin/env python3
"""Writes the template Characters/StretchManIndicator.prefab.json into the game's resources
(Assets/Games/Tinkra/Content/_Resources_/): the see-through cell frame the stretch man and the crane
show where a block goes, built by the game's "Tinkra.StretchManIndicator".
make_stretch_indicator.py <generated content folder>"""
import json
import os
import sys

from sound_files import write_if_changed

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_stretch_indicator.py <generated content folder>')
    folder = os.path.join(sys.argv[1], RESOURCES, 'Characters')
    os.makedirs(folder, exist_ok=True)
    template = {'$template': 'Tinkra.StretchManIndicator', 'name': 'StretchManIndicator'}
    write_if_changed(os.path.join(folder, 'StretchManIndicator.prefab.json'),
                     (json.dumps(template, indent=1, sort_keys=True) + '\n').encode('utf-8'))


if __name__ == '__main__':
    main()
