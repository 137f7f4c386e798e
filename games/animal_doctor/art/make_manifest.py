#!/usr/bin/env python3
"""Writes Manifests/Content.json into the game's resources: every asset the other make_*.py scripts
write, by its key below the game's resources folder and by its asset path (the key with that
folder before it), grouped by what they are (animals, interface, waiting room, sounds), and
the atlases the content build packs from the frames. The content test checks it against the
built content. make_manifest.py <generated content folder>"""
import importlib
import os
import sys

import make_animals
import make_feeding
import make_gui
import make_rooms
import make_sounds
import make_sounds_feed67
from pawlo_art import MANIFESTS, RESOURCES, resource, write_json

GROUPS = {'animals': make_animals, 'interface': make_gui, 'waitingRoom': make_rooms, 'sounds': make_sounds,
          'feeding': make_feeding}
GROUPS.update({'feedingSounds': make_sounds_feed67})


def treatment_modules():
    """The treatments' own generators, make_treatment_<animal>.py beside this one: each gives its
    assets() and, when it has any, its atlas_frames() (the .svg keys packed into atlases)."""
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(f[:-3] for f in os.listdir(here) if f.startswith('make_treatment_') and f.endswith('.py'))
    return {'treatment' + n[len('make_treatment_'):].capitalize(): importlib.import_module(n) for n in names}


def atlases(keys):
    """The packed atlases: one per folder of atlas frames, named after the folder."""
    folders = sorted({k.rsplit('/', 1)[0] for k in keys if k.endswith('.svg') and '/' in k})
    return [f'{d}/{d.rsplit("/", 1)[-1]}.atlas' for d in folders]


def manifest():
    treatments = treatment_modules()
    groups = {name: sorted(module.assets()) for name, module in {**GROUPS, **treatments}.items()}
    atlas_frames = make_animals.assets() + list(make_feeding.atlas_frames())
    for module in treatments.values():
        atlas_frames += list(getattr(module, 'atlas_frames', lambda: [])())
    atlas_frames += [k for k in make_gui.assets() if k.startswith(('Gui/Buttons/', 'Gui/Loader'))]
    atlas_frames += [k for k in make_rooms.assets() if k.startswith('WaitingRoom/Props/')]
    every = sorted(k for keys in groups.values() for k in keys)
    return {'resources': RESOURCES, 'groups': groups, 'atlases': atlases(atlas_frames),
            'assetPaths': [f'{RESOURCES}/{k}' for k in every]}


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_manifest.py <generated content folder>')
    write_json(resource(sys.argv[1], MANIFESTS, 'Content.json'), manifest())
