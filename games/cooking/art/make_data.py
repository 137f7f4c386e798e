#!/usr/bin/env python3
"""Writes the kitchen's data files:

- the three eaters' taste tables, Tastes/<Girl|Boy|Monster>.asset ("$type"
  "Brasko.CharacterFoodEvaluation", every one of the 60 fields by name). The girl loves fruit and
  sweet things and dislikes onion and hot sauce; the boy loves sausage, spaghetti and ketchup and
  dislikes greens; the monster loves everything odd and raw (monster fruit, squid, mushrooms, raw
  fish and onion), likes it hot and sour, and dislikes sweet fruit;
- the device filters, plain JSON read by the filter readers: the food limiter's filters in order of
  preference and its default (Filters/Limits/*.json, the default 30 foods, 6 slices, 4 combined),
  the limiter's list (Filters/Limiter.json), the antialiasing filter, the small-screen filter and
  the high and medium texture filters.
make_data.py <generated content folder>"""
import sys

from brasko_art import manifest_part, resource, write_json

KINDS = ['Bread', 'Broccoli', 'Carrot', 'Fish', 'Meat', 'MonsterFruit', 'Mushroom', 'Pear', 'Potato', 'Sallad',
         'Sausage', 'Tomato', 'Pineapple', 'Shrimp', 'Chicken', 'Corn', 'Watermelon', 'Peach', 'Orange', 'Strawbeery',
         'Onion', 'Rice', 'Spagetti', 'Squid']
RAW = ['Fish_raw', 'Meat_raw', 'Potato_raw', 'Sausage_raw', 'Shrimp_raw', 'Chicken_raw', 'Spagetti_raw', 'Squid_raw',
       'Rice_raw', 'Onion_raw']
SPICES = ['Salt', 'Pepper', 'Hot', 'Sour', 'Soy', 'Ketchup', 'Dressing']

# Per eater: base tastes in KINDS order, raw tastes in RAW order (-10: no raw taste), spices as
# (value, threshold) in SPICES order, then Fryed, Boiled, Baked, Blended, Sliced, DeepFryed and the
# reaction thresholds Love, Like, Neutral, Dislike, Hate.
TABLES = {
    'Girl': ([1, -1, 1.5, 0.5, 0, -1.5, -0.5, 2, 0.5, 1, 0.5, 1, 2, 0, 1, 1.5, 2.5, 2, 1.5, 3, -2, 0.5, 1.5, -1],
             [-2, -2.5, -1, -10, -2, -3, -1.5, -2.5, -1, -3],
             [(0.5, 0.3), (-0.5, 0.4), (-1.5, 0.3), (0.5, 0.5), (0, 0.5), (1, 0.3), (0.5, 0.5)],
             [0.5, 0.5, 1, 1, 0.25, 0.5], [2, 1, 0, -1, -2]),
    'Boy': ([1.5, -1.5, 0, 1, 2, -0.5, -1, 0.5, 1.5, -1, 2.5, 0, 1, 1, 2, 0.5, 1.5, 0.5, 1, 1.5, -1.5, 1, 2.5, 0],
            [-2.5, -3, -2, -1, -2.5, -3, -1, -3, -2, -3],
            [(1, 0.3), (0.5, 0.5), (-1, 0.4), (-0.5, 0.4), (0.5, 0.5), (1.5, 0.3), (-0.5, 0.5)],
            [1.5, 0.5, 1, 1, 0, 1.5], [2, 1, 0, -1, -2]),
    'Monster': ([0, 2, 1, 2, 1.5, 3, 2.5, -0.5, 0.5, 1.5, 1, -1, -0.5, 2, 0.5, -1, 0, -1, -1.5, -1, 2, 0, 0.5, 2.5],
                [2.5, 2, -10, -10, 2.5, -1, -10, 3, -10, 2.5],
                [(-0.5, 0.5), (1, 0.3), (2, 0.3), (1, 0.3), (1, 0.4), (-0.5, 0.5), (0.5, 0.4)],
                [-0.5, 0, 0.5, 1, 0.5, -1], [2.5, 1, 0, -1, -2.5]),
}
COOKING = ['Fryed', 'Boiled', 'Baked', 'Blended', 'Sliced', 'DeepFryed']
REACTIONS = ['Love', 'Like', 'Neutral', 'Dislike', 'Hate']


def taste_table(name):
    base, raw, spices, cooking, reactions = TABLES[name]
    table = {'$type': 'Brasko.CharacterFoodEvaluation', 'name': name, 'Trash': -3}
    table.update(zip(KINDS, base))
    table.update(zip(RAW, raw))
    for spice, (value, threshold) in zip(SPICES, spices):
        table[spice + 'Value'], table[spice + 'Threshold'] = value, threshold
    table.update(zip(COOKING, cooking))
    table.update(zip(REACTIONS, reactions))
    assert len(table) == 60 + 2, f'{name}: every field of the taste table'
    return table


def limits(food, slices, combined, particles=False, lock=(), **origins):
    entry = {'androidPass': True, 'lockObjects': list(lock), 'maxFoodAmount': food, 'maxSlices': slices,
             'maxCombinedFood': combined, 'limitParticles': particles}
    if origins:
        entry['maxFoodOrigins'] = origins
    return entry


FILTERS = {
    # The limiter's filters, strongest first; the first that passes gives the limits.
    'Filters/Limits/Strong.json': limits(30, 6, 4, lock=[{'test': 'cores', 'minimumCoresRequired': 4},
                                                          {'test': 'memory', 'minimumRamRequired': 2048}]),
    'Filters/Limits/Modest.json': limits(20, 5, 3, particles=True,
                                         lock=[{'test': 'cores', 'minimumCoresRequired': 2},
                                               {'test': 'memory', 'minimumRamRequired': 1024}],
                                         boiler=10, pan=10, oven=12, juicer=10),
    # Where none passes.
    'Filters/Limits/Default.json': limits(30, 6, 4),
    'Filters/Antialiasing.json': {'androidPass': True, 'lockObjects': [
        {'test': 'cores', 'minimumCoresRequired': 4}, {'test': 'memory', 'minimumRamRequired': 2048},
        {'test': 'texture', 'minimumTextureSizeSupport': 4096}]},
    'Filters/SmallScreen.json': {'androidPass': True, 'lockObjects': [{'test': 'smallScreen'}]},
    'Filters/TextureHigh.json': {'androidPass': True, 'lockObjects': [
        {'test': 'memory', 'minimumRamRequired': 3072}, {'test': 'texture', 'minimumTextureSizeSupport': 4096}]},
    'Filters/TextureMedium.json': {'androidPass': True, 'lockObjects': [
        {'test': 'memory', 'minimumRamRequired': 1536}, {'test': 'texture', 'minimumTextureSizeSupport': 2048}]},
}
LIMITER = {'deviceLockFilters': ['Filters/Limits/Strong.json', 'Filters/Limits/Modest.json'],
           'defaultDeviceLockFilter': 'Filters/Limits/Default.json'}


def main(out):
    made = {'tastes': [], 'filters': []}
    for name in TABLES:
        write_json(resource(out, 'Tastes', name + '.asset.json'), taste_table(name))
        made['tastes'].append(f'Tastes/{name}.asset')
    for key, value in FILTERS.items():
        write_json(resource(out, key), value)
        made['filters'].append(key)
    write_json(resource(out, 'Filters/Limiter.json'), LIMITER)
    made['filters'].append('Filters/Limiter.json')
    manifest_part(out, 'data', made)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_data.py <generated content folder>')
    main(sys.argv[1])
