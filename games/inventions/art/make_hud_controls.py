#!/usr/bin/env python3
"""Writes the on-screen control templates HUD/Controls/<name>.prefab.json into the game's resources
(Assets/Games/Tinkra/Content/_Resources_/) from the one table hud_controls.json: the control class,
its model (Models/HUD<name>.mesh, built by models/HUD<name>.py), touch box, bones and clips.
make_hud_controls.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'
TEMPLATE = 'Tinkra.HUDControl'


def template(name, row, table):
    shape = table['shapes'][row['shape']]
    clips = table['clips']
    out = {
        '$template': TEMPLATE,
        'name': name,
        'control': row['control'],
        'model': RESOURCES + '/Models/HUD' + name + '.mesh',
        'collider': {'center': [0, 0, 0], 'size': shape['collider']},
        'parts': shape['parts'],
        'enter': clips['enter'],
        'exit': clips['exit'],
        'down': clips['down'],
        'up': clips['up'],
    }
    if 'maxAngle' in row:
        out['maxAngle'] = row['maxAngle']
    if 'rolling' in row:
        out['rolling'] = RESOURCES + '/' + row['rolling']
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_hud_controls.py <generated content folder>')
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'hud_controls.json'), encoding='utf-8') as f:
        table = json.load(f)
    folder = os.path.join(sys.argv[1], RESOURCES, 'HUD', 'Controls')
    os.makedirs(folder, exist_ok=True)
    for name, row in table['controls'].items():
        if not os.path.exists(os.path.join(here, 'models', 'HUD' + name + '.py')):
            sys.exit('no model script for the control ' + name)
        text = json.dumps(template(name, row, table), indent=1, sort_keys=True) + '\n'
        path = os.path.join(folder, name + '.prefab.json')
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old != text:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)


if __name__ == '__main__':
    main()
