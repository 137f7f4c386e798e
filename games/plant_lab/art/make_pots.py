#!/usr/bin/env python3
"""Writes the potted plants' content into the game's resources:

- PottedPlants/<plant>.asset (Gruvio.PottedPlantForm): the potted form of the lily, of the
  watermelon-snow alga and of the special snow lily (in the lily's segments): their bottom, top and middle segment templates (models of models/, heights
  of potted_shapes.py), the segment structure's pattern (which middle template comes in turn), the
  silhouette's approximate scale and the sway (horizontal and vertical SwayConfig);
- PottedPlants/PottedSegmentAnimations.asset (Gruvio.PottedPlantSegmentAnimations): the segment
  clips every pot shares: "Grow" (a segment swells in), "GrowReaction" (the ones above it bob),
  "PrepareGrow" (the bottom one gathers itself) and "Poke", each a length and a swell.

make_pots.py <generated content folder>"""
import sys

from data_files import resource, write_json
from potted_shapes import HEIGHTS

PLANTS = {
    # plant: (pattern, silhouette scale, sway strength)
    'FlowerLily': ('0,1,0,0,1', 1.0, 0.6),
    'AlgaeWaterMelonSnow': ('0,1', 1.1, 0.4),
    'SpecialLilyRafflesia': ('0,1,1,0', 1.0, 0.7),
}
# A kind potted in another's segments (the special snow lily grows as a lily does).
SEGMENTS_OF = {'SpecialLilyRafflesia': 'FlowerLily'}

CLIPS = {
    'Grow': {'length': 0.8, 'swell': 0.18},
    'GrowReaction': {'length': 0.5, 'swell': 0.08},
    'PrepareGrow': {'length': 0.6, 'swell': -0.08},
    'Poke': {'length': 0.4, 'swell': 0.1},
}


def template(name):
    return {'model': name, 'height': HEIGHTS[name], 'attachmentPoints': 2 if 'Middle' in name else 1}


def form(plant, pattern, scale, sway):
    base = 'Potted' + SEGMENTS_OF.get(plant, plant)
    return {
        '$type': 'Gruvio.PottedPlantForm',
        'bottom': {'templates': [template(base + 'Bottom')]},
        'top': {'templates': [template(base + 'Top')]},
        'middle': {'templates': [template(base + 'Middle01'), template(base + 'Middle02')]},
        'segmentStructureModifier': {'pattern': pattern},
        'silhouetteModifier': {'approximateScale': scale},
        'swayModifier': {
            'horizontal': {'affectedSegments': 6, 'strength': sway, 'offset': 0.0, 'speed': 1.2},
            'vertical': {'affectedSegments': 4, 'strength': sway * 0.5, 'offset': 0.5, 'speed': 0.8},
        },
        'overrideAnimation': {},
    }


def main(out):
    for plant, (pattern, scale, sway) in PLANTS.items():
        write_json(resource(out, 'PottedPlants', plant + '.asset.json'), form(plant, pattern, scale, sway))
    write_json(resource(out, 'PottedPlants', 'PottedSegmentAnimations.asset.json'),
               {'$type': 'Gruvio.PottedPlantSegmentAnimations', 'clips': CLIPS})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_pots.py <generated content folder>')
    main(sys.argv[1])
