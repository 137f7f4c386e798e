#!/usr/bin/env python3
"""Writes the nature sandbox's device filters (Filters/<Name>.json), the authored tests that decide
what a device gets: layered water, the zoom view's quality and antialiasing, low-detail models in
either view, the ground, detail and sky texture tiers, the bigger touch spheres and brush of a small
screen, and the key light's shadows. Each is a device lock filter as the games' kit reads it: the
required tests in order, all passing gives androidPass. make_filters.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Feldra/Content/_Resources_'


def cores(n):
    return {'test': 'cores', 'minimumCoresRequired': n}


def memory(megabytes):
    return {'test': 'memory', 'minimumRamRequired': megabytes}


def texture(size):
    return {'test': 'texture', 'minimumTextureSizeSupport': size}


FILTERS = {
    # Four water layers on a device with the cores and memory for them, else two.
    'HighResWater': [cores(4), memory(2048)],
    # The zoom view's higher quality level, and its antialiasing, on a capable chip.
    'HighResZoomViewQualitySettings': [cores(4), memory(3072), {'test': 'fastGpu'}],
    'Antialiasing': [memory(3072), {'test': 'fastGpu'}],
    # The overview always draws the low-detail models; the zoom view only on a slow chip.
    'UseLODOverview': [{'test': 'always'}],
    'UseLODZoomview': [{'test': 'slowGpu'}],
    # Texture tiers: the ground's _2048, the detail's _4096 and the sky's _4096, on a fast chip.
    'HighResTextureLock': [memory(2048), texture(2048), {'test': 'fastGpu'}],
    'SuperHighResTextureLock': [memory(4096), texture(4096), {'test': 'fastGpu'}],
    'HighResSkyboxTextureLock': [memory(3072), texture(4096), {'test': 'fastGpu'}],
    # A small screen: bigger touch spheres for food, a wider planting brush.
    'SmallScreen': [{'test': 'smallScreen'}],
    # The key light's shadows.
    'Shadows': [cores(4), memory(2048)],
    # The photo rendered at twice the screen's height before it is copied down.
    'HighresPhoto': [memory(3072), texture(4096), {'test': 'fastGpu'}],
}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        json.dump(value, f, indent=1, sort_keys=True)
        f.write('\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_filters.py <generated content folder>')
    out = os.path.join(sys.argv[1], RESOURCES, 'Filters')
    for name, tests in FILTERS.items():
        write(os.path.join(out, name + '.json'), {'androidPass': True, 'lockObjects': tests})
