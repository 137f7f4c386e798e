#!/usr/bin/env python3
"""The nutrition station's shelf (Data/NutritionContainers.json): each shaker's food, its sound set
(1 and 2 the cans, 3 the liquid), its place across the shelf and its colours.
make_nutrition.py <generated content folder>"""
import sys

from data_files import resource, write_json

CONTAINERS = [
    {'nutrient': 'Manure', 'audioIndex': 1, 'x': -1.7, 'body': '#b87a4b', 'crumb': '#6b4226'},
    {'nutrient': 'Chemical', 'audioIndex': 3, 'x': 0.0, 'body': '#7cc4e8', 'crumb': '#9fe3f5'},
    {'nutrient': 'Fertilizer', 'audioIndex': 2, 'x': 1.7, 'body': '#f7c85a', 'crumb': '#7dbb4e'},
]


def main(out):
    write_json(resource(out, 'Data', 'NutritionContainers.json'), {'containers': CONTAINERS})


if __name__ == '__main__':
    main(sys.argv[1])
