#!/usr/bin/env python3
"""Writes the nature sandbox's seven animal populations (Populations/<Name>.json): each the habitat
its kind needs (the least shares a habitat sphere must measure: the sphere's ground as water, flat
land and mountain, the crown shares of the tree kinds, 'TreePercent' for birch, pine and spruce
crowns together, 'EmptyPercent' for the rest), the templates its members are drawn from and the
limits that space out its spawns. Work events are frames of the child's work: a tree of the
population's brush grown to its full size, or a step of the raise or dig tool, so the ground
animals need many of them. make_populations.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Feldra/Content/_Resources_'

POPULATIONS = {
    # Birds come to pines and birches the child plants: one grown tree of the brush is a work event.
    'Birds': dict(Animals=['Animals/Bird'], TreePercent=0.1, MaxPopulation=10, MaxSelfPopulationDensity=4,
                  MaxPopulationDensity=8, MinimumSpawnDelay=1, TreeDelayBase=1, TreeDelayMultiplier=1),
    'Hares': dict(Animals=['Animals/Hare'], MidPercent=0.5, TreePercent=0.05, EmptyPercent=0.4, MaxPopulation=6,
                  MaxSelfPopulationDensity=3, MaxPopulationDensity=6, MinimumSpawnDelay=3, TreeDelayBase=12,
                  TreeDelayMultiplier=8, CanBePolar=True),
    'Foxes': dict(Animals=['Animals/Fox'], MidPercent=0.4, TreePercent=0.15, MaxPopulation=3,
                  MaxSelfPopulationDensity=1, MaxPopulationDensity=5, MinimumSpawnDelay=6, TreeDelayBase=25,
                  TreeDelayMultiplier=15, CanBePolar=True, UsesVariant=True, VariantChance=0.2),
    'Deer': dict(Animals=['Animals/Deer'], MidPercent=0.5, TreePercent=0.2, EmptyPercent=0.2, MaxPopulation=5,
                 MaxSelfPopulationDensity=3, MaxPopulationDensity=6, MinimumSpawnDelay=5, TreeDelayBase=20,
                 TreeDelayMultiplier=12, UsesVariant=True, VariantChance=0.15),
    'Bears': dict(Animals=['Animals/Bear'], MidPercent=0.3, TreePercent=0.3, MaxPopulation=2,
                  MaxSelfPopulationDensity=1, MaxPopulationDensity=4, MinimumSpawnDelay=10, TreeDelayBase=40,
                  TreeDelayMultiplier=30, CanBePolar=True),
    'Wolves': dict(Animals=['Animals/Wolf'], MountainPercent=0.15, TreePercent=0.2, MaxPopulation=3,
                   MaxSelfPopulationDensity=2, MaxPopulationDensity=5, MinimumSpawnDelay=8, TreeDelayBase=35,
                   TreeDelayMultiplier=20, CanBePolar=True, UsesVariant=True, VariantChance=0.1),
    'Beavers': dict(Animals=['Animals/Beaver'], WaterPercent=0.25, MidPercent=0.2, TreePercent=0.05,
                    MaxPopulation=3, MaxSelfPopulationDensity=2, MaxPopulationDensity=5, MinimumSpawnDelay=6,
                    TreeDelayBase=20, TreeDelayMultiplier=15),
}

# Every field of a population asset with its default; a population names only what differs.
DEFAULTS = dict(WaterPercent=0, MidPercent=0, MountainPercent=0, BirchPercent=0, PinePercent=0, SprucePercent=0,
                AlderPercent=0, OakPercent=0, TreePercent=0, EmptyPercent=0, GeneralTreeDensity=[0, 100],
                MaxPopulation=10, MaxSelfPopulationDensity=10, MaxPopulationDensity=10, MinimumSpawnDelay=1,
                TreeDelayBase=1, TreeDelayMultiplier=1, CanBePolar=False, UsesVariant=False, VariantChance=0)


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        json.dump(value, f, indent=1, sort_keys=True)
        f.write('\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_populations.py <generated content folder>')
    out = os.path.join(sys.argv[1], RESOURCES, 'Populations')
    for name, fields in POPULATIONS.items():
        asset = dict(DEFAULTS)
        asset.update(fields)
        asset['Name'] = name
        write(os.path.join(out, name + '.json'), asset)
