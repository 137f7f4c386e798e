#!/usr/bin/env python3
"""Writes the fridge's two food sets, Kitchen/FridgeSets.json: the blueprint keys of its slots, top
slot first, for the normal fridge and for the vegetarian one (no meat, fish, sausage, chicken,
shrimp or squid), which the preference "brasko_vegetarian_mode" chooses in the game.
make_fridge.py <generated content folder>"""
import sys

from brasko_art import manifest_part, resource, write_json

NORMAL = ['Sausage', 'Tomato', 'Bread', 'Carrot', 'Fish', 'Pear', 'Meat', 'Broccoli']
VEGETARIAN = ['Tomato', 'Bread', 'Carrot', 'Pear', 'Potato', 'Broccoli', 'Corn', 'Mushroom']
MEATY = {'Meat', 'Fish', 'Sausage', 'Chicken', 'Shrimp', 'Squid'}
assert not MEATY & set(VEGETARIAN)


def main(out):
    key = 'Kitchen/FridgeSets.json'
    write_json(resource(out, key), {'normal': [f'Food/{n}.asset' for n in NORMAL],
                                    'vegetarian': [f'Food/{n}.asset' for n in VEGETARIAN]})
    manifest_part(out, 'fridge', {'fridgeSets': [key]})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_fridge.py <generated content folder>')
    main(sys.argv[1])
