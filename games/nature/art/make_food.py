#!/usr/bin/env python3
"""Writes the nature sandbox's food templates (Food/<Kind>.json, one per food kind) from
food_kinds.py, the table the food models are built from. make_food.py <generated content folder>"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import food_kinds as kinds  # noqa: E402

RESOURCES = 'Assets/Games/Feldra/Content/_Resources_'


def food(name, kind):
    model = 'Models/food_' + name.lower()
    asset = {'FoodCategory': name, 'model': model + '.mesh'}
    if kind['droped']:
        asset['DropedMesh'] = model + '_droped.mesh'
    asset.update(kind['asset'])
    return asset


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_food.py <generated content folder>')
    out = os.path.join(sys.argv[1], RESOURCES, 'Food')
    os.makedirs(out, exist_ok=True)
    for name, kind in kinds.FOODS.items():
        with open(os.path.join(out, name + '.json'), 'w', encoding='utf-8', newline='\n') as f:
            json.dump(food(name, kind), f, indent=1, sort_keys=True)
            f.write('\n')
