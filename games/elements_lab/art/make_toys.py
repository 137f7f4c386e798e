#!/usr/bin/env python3
"""Writes the elements lab's toys and the creature's decorations into the game's resources:

- the toys the lab's toy box holds (Lab/Toys/<name>.prefab, "$template": "Zintra.Toy"): a ball, a
  duck, a letter block and the tin robot that magnets pull, each with its model, body shape and
  bounce, and the toys' shadow (Lab/Toys/ToyShadow, "Zintra.ToyShadow");
- the decorations the element descriptions name (Blob/Decorations/<name>.prefab): a sprout and an
  iron bolt head riding on the creature ("Zintra.BlobOutgrowth"), a bow kept above the face (the
  same with "fixed"), and a gold glint that rides along ("Zintra.AttachedObject");
- their materials (Materials/ToyMat.mat, Materials/DecorationMat.mat);
- Manifests/Toys.json: every key this script makes, by kind.
DECORATIONS below is the elements' side: make_elements.py puts each element's entries into its
description. The models are the Blender scripts models/Toy*.py and models/Deco*.py (zintra_toys.py).
make_toys.py <generated content folder>"""
import sys

from zintra_art import hex_colour, model_key, resource, write_json

# The game's shaders (kit/ZintraShaders.h); these materials name no texture.
SHADERS = 'Pipkin/Content/Zintra/'

MATERIALS = {
    # The toys and the box: their vertex colours, softly rim-lit.
    'ToyMat': {'shader': SHADERS + 'MiniBlob', 'colors': {'_Color': '#ffffff'}, 'vectors': {'_Scale': [1, 1, 1, 1]}},
    # Decorations: their vertex colours times the colour the creature gives them.
    'DecorationMat': {'shader': SHADERS + 'VertexColor', 'colors': {'_Color': '#ffffff'},
                      'vectors': {'_Scale': [1, 1, 1, 1]}},
}


def mat(name):
    return f'Materials/{name}.mat'


SHADOW = 'Lab/Toys/ToyShadow'


def toy(model, shape, magnetic=False, density=1.0, friction=0.4, restitution=0.4):
    t = {'$template': 'Zintra.Toy', 'model': model_key(model), 'material': mat('ToyMat'), 'density': density,
         'friction': friction, 'restitution': restitution, 'magnetic': magnetic, 'shadow': SHADOW,
         'SpawnCategoryBits': 1, 'SpawnMaskBits': -1}
    t.update(shape)
    return t


def outgrowth(model, fixed=False, **fields):
    t = {'$template': 'Zintra.BlobOutgrowth', 'model': model_key(model), 'material': mat('DecorationMat'),
         'fixed': fixed}
    t.update(fields)
    return t


TEMPLATES = {
    'Lab/Toys/ToyBall': toy('ToyBall', {'circle': 0.55}, restitution=0.7, density=0.6),
    'Lab/Toys/ToyDuck': toy('ToyDuck', {'circle': 0.5}, restitution=0.35),
    'Lab/Toys/ToyBlock': toy('ToyBlock', {'box': [0.9, 0.9]}, restitution=0.2, friction=0.6),
    # (the robot's box is its tin body: its arms and antenna are drawn past it)
    'Lab/Toys/ToyRobot': toy('ToyRobot', {'box': [0.9, 1.1]}, magnetic=True, restitution=0.15, density=1.4),
    SHADOW: {'$template': 'Zintra.ToyShadow', 'material': mat('ShadowMat'), 'MaxDistance': 8.0,
             'ShadowColor': hex_colour('#3a2a4a', 0.45), 'ZOffset': 0.3, 'ShadowDepth': 0.2},
    # A sprout that sways on top of a soft creature and turns with it.
    'Blob/Decorations/Sprout': outgrowth('DecoSprout', FollowRotation=True, RotationRate=1.0, Sway=True,
                                         Damping=6.0),
    # A bow kept over the face, whatever the body does.
    'Blob/Decorations/Bow': outgrowth('DecoBow', fixed=True, Sway=True, Damping=10.0),
    # An iron bolt head held on the rigid body, turning with it.
    'Blob/Decorations/Bolt': outgrowth('DecoBolt', FollowRotation=True, Sway=False),
    # A glint that rides along above a shiny element.
    'Blob/Decorations/Shine': {'$template': 'Zintra.AttachedObject', 'model': model_key('DecoShine'),
                               'material': mat('DecorationMat'), 'position': [0.7, 0.9, -0.6], 'scale': 1.0},
}


def entry(path, position, colour, rotation=0.0):
    return {'outgrowth': path, 'position': position, 'rotation': rotation, 'color': hex_colour(colour)}


# The elements' decorations: symbol -> the description fields they add.
DECORATIONS = {
    'Li': {'OutgrowthInstances': [entry('Blob/Decorations/Sprout', [0.0, 1.0, 0.15], '#6fd36a')]},
    'Mg': {'OutgrowthInstances': [entry('Blob/Decorations/Bow', [0.0, 1.2, -0.45], '#ff7fb8')]},
    'Fe': {'OutgrowthInstances': [entry('Blob/Decorations/Bolt', [0.55, 0.35, -0.35], '#c9d2de', rotation=15.0)],
           'AttachedObjects': ['Blob/Decorations/Shine']},
}

MODELS = ['ToyBox', 'ToyBoxLid', 'ToyBall', 'ToyDuck', 'ToyBlock', 'ToyRobot', 'DecoSprout', 'DecoBow', 'DecoBolt',
          'DecoShine']


def main(out):
    for path, value in TEMPLATES.items():
        write_json(resource(out, path + '.prefab.json'), value)
    for name, value in MATERIALS.items():
        write_json(resource(out, 'Materials', name + '.mat.json'), value)
    write_json(resource(out, 'Manifests', 'Toys.json'), {
        'templates': sorted(p + '.prefab' for p in TEMPLATES),
        'materials': sorted(mat(n) for n in MATERIALS),
        'models': [model_key(m) for m in MODELS],
        'sounds': ['Audio/toyPick.wav'],
    })


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_toys.py <generated content folder>')
    main(sys.argv[1])
