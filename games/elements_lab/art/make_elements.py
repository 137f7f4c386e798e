#!/usr/bin/env python3
"""Writes the elements lab's element descriptions, one "Elements/<symbol>.asset" each
("$type": "Zintra.BlobDescription"), from the one table below, with every field a description
carries under its own name: the values a new description gets (NEW), then the element's own.
Colours are [r, g, b, a] floats, enumerations their names, and other assets their scoped keys
(templates without their ".prefab" suffix, textures and meshes as they stand; "" for none), as
the description reader (creature/BlobDescription.h) takes them. Also writes Manifests/Elements.json, the symbols in table order, which the
content tests read.

The table is small but covers what the creature code tells apart: the three forms (BLOB, MESH,
GAS), every rule condition (OFF, HEAT, MOTION, COLD, VOLTAGE, MIXING), chain rules and locking
ones, a secret one, sticky, wet, sinking, magnetic, heavy and nameless elements; every rule names
an element of this table. make_elements.py <generated content folder>"""
import sys

from zintra_art import hex_colour, resource, write_json

# What a new description holds (every field, in its declared order).
NEW = {
    '_0': False, 'DirtyDescription': False, '_1': False,
    'ShapeType': 'BLOB', 'Edges': 8, 'Width': 1.0, 'Height': 1.0, 'AtomicNumber': -1,
    '_mesh': False, 'ShapeMesh': '', 'MeshScale': 1.0, 'SuperHeavyness': 0.0, 'RotationFriction': 0.0,
    '_gas': False, 'GasColor': [0.0, 1.0, 0.0, 1.0], 'GasParticleSystem': '', 'GasTail': '', 'GasTailCount': 0,
    'GasTailSpeed': 0.35, 'GasTailMaxScale': 5.0, 'GasTailMinScale': 0.4,
    'GasShineColor': [1.0, 1.0, 1.0, 1.0], 'GasShineSize': 1.5,
    'GasShadowColor': [0.0, 0.0, 0.0, 1.0], 'GasShadowOffset': 1.0, 'GasShadowSize': 4.0,
    '_blob': False, 'Center': 0.5, 'TopScale': 1.0, 'SideScale': 1.0, 'BottomScale': 1.0,
    'StickyLifeTime': 0.0, 'StickyStrength': 0.0, 'Core': 0.8,
    '_2': False, 'FaceTemplate': '', 'FaceOffsetY': 0.0, 'BlobColor': [1.0, 0.0, 1.0, 1.0],
    'SmokeColor': [0.0, 0.0, 0.0, 0.0], 'Wet': False, 'Floats': True, 'Magnetic': False, 'AttachedObjects': [],
    'Voice': '', 'VoicePitch': 1.0, 'NoNameSound': False,
    '_3': False, 'Friction': 0.1, 'Restitution': 0.0, 'MaxDensity': 0.2, 'BlobStrength': 1.5, 'BlobDamping': 1.0,
    '_4': False, 'Texture': '', 'OutgrowthInstances': [], 'evos': [],
}

# A rule as a new one is, then the rule's own values.
NEW_RULE = {'TargetDescription': '', 'Condition': 'OFF', 'Percent': 1.0, 'ChainEvo': False, 'Secret': False,
            'Time': 1.0, 'Range': 0.1}


def rule(target, condition, percent=1.0, chain=True, secret=False, time=1.0, band=0.1):
    r = dict(NEW_RULE)
    r.update({'TargetDescription': target, 'Condition': condition, 'Percent': percent, 'ChainEvo': chain,
              'Secret': secret, 'Time': time, 'Range': band})
    return r


# The faces (models/BlobFace*.py, templates by make_templates.py) and voices (make_sounds.py).
FACE_LIDS, FACE_BIG, FACE_SMALL = 'Blob/Faces/BlobFaceLids', 'Blob/Faces/BlobFaceBig', 'Blob/Faces/BlobFaceSmall'
VOICE_BRIGHT, VOICE_DEEP = 'Blob/Voices/VoiceBright', 'Blob/Voices/VoiceDeep'
GAS_PUFF, GAS_TAIL = 'Blob/Gas/GasPuff', 'Blob/Gas/GasTail'


def texture(symbol):
    return f'Textures/Elements/{symbol}.png'


def gas(colour, shine, shadow, tail=4):
    return {'ShapeType': 'GAS', 'Edges': 6, 'Width': 1.2, 'Height': 1.0, '_gas': True,
            'GasColor': hex_colour(colour), 'GasParticleSystem': GAS_PUFF, 'GasTail': GAS_TAIL, 'GasTailCount': tail,
            'GasShineColor': hex_colour(shine), 'GasShineSize': 1.5, 'GasShadowColor': hex_colour(shadow),
            'GasShadowOffset': 1.0, 'GasShadowSize': 4.0, 'Restitution': 0.0, 'MaxDensity': 0.05,
            'BlobColor': hex_colour(colour), 'FaceTemplate': FACE_BIG, 'FaceOffsetY': 0.1}


def blob(colour, edges, width, height, **shape):
    d = {'ShapeType': 'BLOB', 'Edges': edges, 'Width': width, 'Height': height, '_blob': True,
         'BlobColor': hex_colour(colour), 'FaceTemplate': FACE_LIDS, 'FaceOffsetY': 0.1 * height}
    d.update(shape)
    return d


def mesh(colour, shape, scale, heavy, **more):
    d = {'ShapeType': 'MESH', 'Edges': 8, '_mesh': True, 'ShapeMesh': f'Models/{shape}.mesh', 'MeshScale': scale,
         'SuperHeavyness': heavy, 'RotationFriction': 0.4, 'BlobColor': hex_colour(colour),
         'FaceTemplate': FACE_SMALL, 'Friction': 0.5, 'Restitution': 0.2, 'MaxDensity': 0.6}
    d.update(more)
    return d


# symbol, name (spoken), atomic number, the element's own values.
ELEMENTS = [
    ('H', 'Hydrogen', 1, dict(gas('#ffb3c7', '#fff3f6', '#b0587a'), Voice=VOICE_BRIGHT, VoicePitch=1.3, evos=[
        rule('He', 'HEAT', 0.6),
        rule('Li', 'VOLTAGE', 0.5, chain=False, time=2.0, band=0.1),
    ])),
    # Helium has no spoken name: its voice squeaks its pick-up sound instead.
    ('He', 'Helium', 2, dict(gas('#ffe08a', '#fffbe8', '#b8893a', tail=6), Voice=VOICE_BRIGHT, VoicePitch=1.7,
                             NoNameSound=True, evos=[
        rule('Ne', 'COLD', 0.5),
        rule('H', 'MOTION', 0.7),
    ])),
    ('Li', 'Lithium', 3, dict(blob('#ff8f70', 12, 1.0, 1.0, Center=0.45, BottomScale=1.2), Restitution=0.3,
                              BlobStrength=1.2, evos=[
        rule('Na', 'MOTION', 0.5),
        rule('C', 'HEAT', 0.8, chain=False),
    ])),
    ('C', 'Carbon', 6, dict(mesh('#6d6a8a', 'ShapeCrystal', 1.0, 0.0), Voice=VOICE_DEEP, VoicePitch=0.9, evos=[
        rule('N', 'HEAT', 0.7),
        rule('O', 'MIXING'),
    ])),
    ('N', 'Nitrogen', 7, dict(gas('#9fc9ff', '#f0f7ff', '#4b6fa8'), evos=[
        rule('O', 'COLD', 0.6),
        rule('Ne', 'VOLTAGE', 0.3, secret=True, time=1.5, band=0.08),
    ])),
    ('O', 'Oxygen', 8, dict(gas('#8fe3ff', '#f2fcff', '#3f8fb0'), Voice=VOICE_BRIGHT, evos=[
        rule('C', 'HEAT', 0.5),
        rule('H', 'MIXING'),
    ])),
    ('Ne', 'Neon', 10, dict(gas('#ff7ad9', '#fff0fb', '#a03b87', tail=8), VoicePitch=1.2, evos=[
        rule('Na', 'VOLTAGE', 0.7, secret=True, time=2.0, band=0.1),
    ])),
    # Sodium is wet and sticky: it leaves wet smudges and clings to the walls for a while.
    ('Na', 'Sodium', 11, dict(blob('#ffd36e', 14, 1.1, 0.95, Center=0.4, SideScale=1.1), Wet=True,
                              StickyStrength=40.0, StickyLifeTime=3.0, Friction=0.3, evos=[
        # (a chain rule: magnesium's own rules, the voltage one to iron, work in the same visit)
        rule('Mg', 'HEAT', 0.5),
        rule('Li', 'MIXING'),
    ])),
    ('Mg', 'Magnesium', 12, dict(blob('#c6f27a', 12, 1.0, 1.2, Center=0.55, TopScale=0.9), StickyStrength=15.0,
                                 Restitution=0.5, evos=[
        rule('Fe', 'VOLTAGE', 0.4, time=1.5, band=0.12),
        rule('Li', 'COLD', 0.9),
    ])),
    # Phosphorus: where every other reset starts the child (the progress's "P"); a soft, glowing
    # jelly whose heat, cold and mixing lead on to elements of the table.
    ('P', 'Phosphorus', 15, dict(blob('#ffb15c', 12, 1.0, 1.05, Center=0.5, TopScale=1.1), Restitution=0.4,
                                 evos=[
        rule('Mg', 'HEAT', 0.6),
        rule('N', 'COLD', 0.7),
        rule('O', 'MIXING'),
    ])),
    # Iron: heavy, magnetic and sinks.
    ('Fe', 'Iron', 26, dict(mesh('#a7b3c2', 'ShapeNugget', 1.0, 1.5), Magnetic=True, Floats=False, Voice=VOICE_DEEP,
                            VoicePitch=0.8, MaxDensity=1.0, evos=[
        rule('Cu', 'HEAT', 0.9),
        rule('U', 'MIXING', chain=False),
    ])),
    ('Cu', 'Copper', 29, dict(mesh('#e8955a', 'ShapeCoin', 1.1, 0.8), Floats=False, Voice=VOICE_DEEP, VoicePitch=0.95,
                              evos=[
        rule('Hg', 'VOLTAGE', 0.8, time=1.0, band=0.1),
        rule('Fe', 'MOTION', 0.6),
    ])),
    # Mercury: a wet, sinking, very bouncy drop.
    ('Hg', 'Mercury', 80, dict(blob('#d7dde8', 16, 1.2, 0.85, Center=0.35, BottomScale=1.3, TopScale=0.85),
                               Wet=True, Floats=False, Restitution=1.0, MaxDensity=0.8, Friction=0.05, Core=0.7,
                               BlobStrength=2.0, BlobDamping=0.6, evos=[
        rule('U', 'HEAT', 0.6, chain=False),
        rule('Na', 'MOTION', 0.4),
    ])),
    # Uranium: the heaviest; its OFF rule never fires (a rule switched off).
    ('U', 'Uranium', 92, dict(mesh('#8fe36a', 'ShapeNugget', 1.3, 3.0), Floats=False, Voice=VOICE_DEEP,
                              VoicePitch=0.7, MaxDensity=1.5, SmokeColor=hex_colour('#b6ff8a', 0.6), evos=[
        rule('H', 'OFF'),
        rule('He', 'MIXING'),
    ])),
]

SYMBOLS = [e[0] for e in ELEMENTS]
NAMES = {e[0]: e[1] for e in ELEMENTS}


def description(symbol, number, own):
    d = dict(NEW)
    unknown = set(own) - set(NEW)
    if unknown:
        raise SystemExit(f'make_elements.py: {symbol} has fields no description has: {sorted(unknown)}')
    d.update(own)
    d['AtomicNumber'] = number
    if not d['Texture'] and d['ShapeType'] != 'GAS':
        d['Texture'] = texture(symbol)
    if d['ShapeType'] == 'GAS' and d['SmokeColor'] == NEW['SmokeColor']:
        d['SmokeColor'] = list(d['GasColor'][:3]) + [0.5]
    for r in d['evos']:
        if r['TargetDescription'] not in SYMBOLS:
            raise SystemExit(f'make_elements.py: {symbol} turns into {r["TargetDescription"]}, which is not in the table')
    if d['ShapeType'] == 'BLOB' and not 3 <= d['Edges'] <= 24:
        raise SystemExit(f'make_elements.py: {symbol} has {d["Edges"]} edges, a soft body has 3 to 24')
    out = {'$type': 'Zintra.BlobDescription', 'name': symbol}
    out.update(d)
    return out


def main(out):
    for symbol, _, number, own in ELEMENTS:
        write_json(resource(out, 'Elements', symbol + '.asset.json'), description(symbol, number, own))
    write_json(resource(out, 'Manifests', 'Elements.json'),
               {'symbols': SYMBOLS, 'names': [NAMES[s] for s in SYMBOLS]})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_elements.py <generated content folder>')
    main(sys.argv[1])
