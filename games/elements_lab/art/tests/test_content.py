#!/usr/bin/env python3
"""Checks the elements lab's built content (what make_art.py and the model build wrote into the
build's generated-content folder): the element table is closed (every rule names an element that
has a description, every element has a spoken name), every asset the descriptions, templates and
manifests name is there, the table covers what the creature code tells apart, every sound the
creature, its effects and its voice play by name exists, and each face model carries the joints
and clips the face controller looks up.

Run after `./tools/build.sh build content`:
    python3 games/elements_lab/art/tests/test_content.py [<build folder>]"""
import glob
import json
import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..'))
BUILD = os.environ.get('PIPKIN_BUILD_DIR', os.path.join(REPO, 'build'))
RES = 'Assets/Games/Zintra/Content/_Resources_'
ART = os.path.join(BUILD, 'generated-content', 'elements_lab_art', RES)
MODELS = os.path.join(BUILD, 'generated-content', 'elements_lab_models', RES)

sys.path.insert(0, os.path.dirname(HERE))
import zintra_faces  # noqa: E402

# Every clip the creature, its effects, the voice and the music play by name.
NAMED_SOUNDS = [
    'elementSoftLands', 'elementHardLands', 'elementHeavyLands', 'elementEvolves', 'elementSticks', 'elementThrown',
    'elementSmudges1', 'elementSmudges2', 'elementEvolvesPop', 'electricSpark1', 'electricSpark2', 'thunder1',
    'thunder2', 'thunder3', 'iceCrack1', 'iceCrack2', 'iceCrack3', 'iceCrack4', 'iceBreak', 'music/titleMusic',
]
VOICE_GROUPS = ['happy', 'hit', 'pickedUp', 'anticipation', 'tickle']
CONDITIONS = {'OFF', 'HEAT', 'MOTION', 'COLD', 'VOLTAGE', 'MIXING'}


def load(path):
    with open(path) as f:
        return json.load(f)


def resolves(key):
    """Whether a scoped key names a file the build made (a tune or any file by its .meta's key)."""
    for root in (ART, MODELS):
        p = os.path.join(root, key)
        if os.path.isfile(p) or os.path.isfile(p + '.json'):
            return True
    stem = os.path.splitext(os.path.join(ART, key))[0]
    meta = stem + '.tune.json.meta'
    return os.path.isfile(meta) and load(meta).get('scopedPath') == key


def sound(name):
    return any(resolves(f'Audio/{name}{ext}') for ext in ('.aiff', '.aif', '.wav'))


def template(key):
    return key == '' or resolves(key + '.prefab')


def descriptions():
    symbols = load(os.path.join(ART, 'Manifests', 'Elements.json'))['symbols']
    return {s: load(os.path.join(ART, 'Elements', s + '.asset.json')) for s in symbols}


def references(value):
    """Every string below value that names an asset by its scoped key."""
    if isinstance(value, dict):
        for v in value.values():
            yield from references(v)
    elif isinstance(value, list):
        for v in value:
            yield from references(v)
    elif isinstance(value, str) and value.split('/')[0] in ('Blob', 'Models', 'Textures', 'Materials'):
        yield value


def glb_json(path):
    with open(path, 'rb') as f:
        data = f.read()
    length = struct.unpack('<I', data[12:16])[0]
    return json.loads(data[20:20 + length])


class ElementsTest(unittest.TestCase):
    def test_rules_name_elements_that_exist_and_every_element_speaks(self):
        table = descriptions()
        self.assertGreaterEqual(len(table), 12)
        for symbol, d in table.items():
            with self.subTest(symbol=symbol):
                self.assertEqual(d['$type'], 'Zintra.BlobDescription')
                self.assertEqual(d['name'], symbol)
                for rule in d['evos']:
                    self.assertIn(rule['TargetDescription'], table)
                    self.assertIn(rule['Condition'], CONDITIONS)
                self.assertTrue(sound('voices/symbolNames/' + symbol))
                self.assertTrue(template(d['FaceTemplate']) and d['FaceTemplate'])
                self.assertTrue(template(d['Voice']))
                for key in (d['GasParticleSystem'], d['GasTail']):
                    self.assertTrue(template(key), key)
                for key in (d['Texture'], d['ShapeMesh']):
                    self.assertTrue(key == '' or resolves(key), key)
                self.assertEqual(d['ShapeType'] == 'MESH', d['ShapeMesh'] != '')
                if d['ShapeType'] == 'BLOB':
                    self.assertTrue(3 <= d['Edges'] <= 24)

    def test_an_element_reached_only_by_locking_rules_has_no_rules_that_could_fire(self):
        # A rule without ChainEvo locks evolution for the rest of the visit, and a locked creature
        # reads no status rules (the mixer's burst still works): an element that only such rules
        # lead to would carry status rules a child could never see fire.
        table = descriptions()
        incoming = {}
        for d in table.values():
            for r in d['evos']:
                incoming.setdefault(r['TargetDescription'], []).append(r['ChainEvo'])
        for symbol, chains in incoming.items():
            live = [r for r in table[symbol]['evos'] if r['Condition'] in ('HEAT', 'MOTION', 'COLD', 'VOLTAGE')]
            with self.subTest(symbol=symbol):
                self.assertTrue(any(chains) or not live, 'reached only by locking rules')

    def test_the_table_covers_what_the_creature_tells_apart(self):
        table = descriptions().values()
        rules = [r for d in table for r in d['evos']]
        self.assertEqual({d['ShapeType'] for d in table}, {'BLOB', 'MESH', 'GAS'})
        self.assertEqual({r['Condition'] for r in rules}, CONDITIONS)
        self.assertEqual({r['ChainEvo'] for r in rules}, {True, False})
        self.assertTrue(any(r['Secret'] for r in rules))
        for flag in (lambda d: d['StickyStrength'] != 0, lambda d: d['Wet'], lambda d: not d['Floats'],
                     lambda d: d['Magnetic'], lambda d: d['SuperHeavyness'] != 0, lambda d: d['NoNameSound']):
            self.assertTrue(any(flag(d) for d in table))


class ContentTest(unittest.TestCase):
    def test_every_made_and_named_asset_exists(self):
        manifest = load(os.path.join(ART, 'Manifests', 'Content.json'))
        self.assertEqual(len(manifest['namedTemplates']), 13)
        for kind, keys in manifest.items():
            for key in keys:
                with self.subTest(kind=kind, key=key):
                    self.assertTrue(resolves(key))
        for key in manifest['templates'] + manifest['materials']:
            body = load(os.path.join(ART, key + '.json'))
            for ref in references(body):
                with self.subTest(owner=key, ref=ref):
                    self.assertTrue(resolves(ref) or template(ref))

    def test_materials_name_their_textures_by_their_path_in_the_bundle(self):
        # The engine's material reader finds textures by bundle path or file name, never by the
        # game's scoped keys: a material naming one by its key does not load.
        manifest = load(os.path.join(ART, 'Manifests', 'Content.json'))
        for key in manifest['materials']:
            body = load(os.path.join(ART, key + '.json'))
            textures = ([body['mainTexture']] if 'mainTexture' in body else []) + list(body.get('textures', {}).values())
            for texture in textures:
                with self.subTest(material=key, texture=texture):
                    self.assertTrue(texture.startswith(RES + '/'))
                    self.assertTrue(resolves(texture[len(RES) + 1:]))

    def test_every_named_sound_and_the_voices_groups_exist(self):
        for name in NAMED_SOUNDS:
            with self.subTest(name=name):
                self.assertTrue(sound(name))
        for key in load(os.path.join(ART, 'Manifests', 'Content.json'))['templates']:
            if key.startswith('Blob/Voices/'):
                voice = load(os.path.join(ART, key + '.json'))
                self.assertEqual(voice['folder'], 'voices/name/')
                for group in VOICE_GROUPS:
                    self.assertTrue(voice[group], (key, group))
                    for entry in voice[group]:
                        self.assertTrue(sound(voice['folder'] + entry), (key, entry))

    def test_faces_carry_the_joints_and_clips_the_face_plays(self):
        cache = os.path.join(BUILD, 'model-cache', 'elements_lab')
        for style, look in zintra_faces.STYLES.items():
            found = glob.glob(os.path.join(cache, style + '-*.glb'))
            with self.subTest(face=style):
                self.assertEqual(len(found), 1, 'the model build keeps one version of each model')
                gltf = glb_json(found[0])
                self.assertEqual(sorted(a['name'] for a in gltf['animations']), sorted(zintra_faces.CLIPS))
                nodes = gltf['nodes']
                parent = {c: i for i, n in enumerate(nodes) for c in n.get('children', [])}

                def path(i):
                    return (path(parent[i]) + '/' if i in parent and nodes[parent[i]]['name'].startswith('rig:')
                            else '') + nodes[i]['name']
                paths = {path(i) for i, n in enumerate(nodes)}
                for key, joint in zintra_faces.JOINT_PATHS.items():
                    if key.startswith('eyeLid') and not look['lids']:
                        self.assertNotIn(joint, paths)
                    else:
                        self.assertIn(joint, paths)


class ToysContentTest(unittest.TestCase):
    def test_the_toys_decorations_and_what_they_name_exist(self):
        manifest = load(os.path.join(ART, 'Manifests', 'Toys.json'))
        for kind, keys in manifest.items():
            for key in keys:
                with self.subTest(kind=kind, key=key):
                    self.assertTrue(resolves(key))
        for key in manifest['templates']:
            for ref in references(load(os.path.join(ART, key + '.json'))):
                with self.subTest(owner=key, ref=ref):
                    self.assertTrue(resolves(ref) or template(ref))
        self.assertEqual(sum(1 for k in manifest['templates'] if k.startswith('Lab/Toys/Toy') and 'Shadow' not in k), 4)

    def test_three_elements_one_of_them_rigid_wear_decorations_of_both_kinds(self):
        table = descriptions()
        decorated = {s: d for s, d in table.items() if d['OutgrowthInstances'] or d['AttachedObjects']}
        self.assertGreaterEqual(len(decorated), 3)
        self.assertTrue(any(d['ShapeType'] == 'MESH' for d in decorated.values()))
        kinds = set()
        for symbol, d in decorated.items():
            for key in [o['outgrowth'] for o in d['OutgrowthInstances']] + d['AttachedObjects']:
                with self.subTest(element=symbol, decoration=key):
                    self.assertTrue(template(key) and key)
                    body = load(os.path.join(ART, key + '.prefab.json'))
                    kinds.add((body['$template'], body.get('fixed', False)))
        self.assertEqual(kinds, {('Zintra.BlobOutgrowth', False), ('Zintra.BlobOutgrowth', True),
                                 ('Zintra.AttachedObject', False)})

    def test_the_toy_box_sounds_exist(self):
        self.assertTrue(sound('toyPick'))

    def test_the_oscillators_magnet_model_exists(self):
        self.assertTrue(resolves('Models/LabMagnet.mesh'))


if __name__ == '__main__':
    if len(sys.argv) > 1:
        BUILD = os.path.abspath(sys.argv.pop(1))
        ART = os.path.join(BUILD, 'generated-content', 'elements_lab_art', RES)
        MODELS = os.path.join(BUILD, 'generated-content', 'elements_lab_models', RES)
    unittest.main()
