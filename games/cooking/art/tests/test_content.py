#!/usr/bin/env python3
"""Checks the cooking kitchen's built content (what make_art.py and the model build wrote into the
build's generated-content folders) against its manifest and against what the game's parts look up
by name: every key the manifest lists exists; one blueprint per kind of food, written in the food
model's format, whose meshes, textures (four cooking states, three resolutions) and trash parts
resolve and whose meshes are sound (hull triangles counter-clockwise with real area, index counts
in threes); the three taste tables carry every field as a finite number; the kitchen's bank has
its 70 sounds in field order with the 16 loops, the selection bank its 5, the plates their
release sounds, and every sound set's clips exist; the two kitchen tracks are step-locked; the
limiter's default is 30/6/4; each rigged model carries the clips and bones the game finds.

Run after `./tools/build.sh build content`:
    python3 games/cooking/art/tests/test_content.py [<build folder>]"""
import glob
import json
import math
import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..'))
BUILD = os.environ.get('PIPKIN_BUILD_DIR', os.path.join(REPO, 'build'))
RES = 'Assets/Games/Brasko/Content/_Resources_'
ART = os.path.join(BUILD, 'generated-content', 'cooking_art', RES)
MODELS = os.path.join(BUILD, 'generated-content', 'cooking_models', RES)

GAME_BANK = [
    'FoodHitWall', 'FoodHitFood', 'FoodHitPlate', 'FoodHitMetal', 'PlateHitWall', 'FoodSelectPop',
    'FoodStartScaleAttachment', 'FoodCancelScaleAttachment', 'FoodRoughness', 'FoodAttached', 'FoodDettached',
    'BackButton', 'PlayButton', 'ToolBackButton', 'CharacterSelectButton', 'TrayOpen', 'TrayClose',
    'TrayCloseButton', 'TrayOpenButton', 'PickupFoodFromTrayPlate', 'AddFoodToTrayPlate', 'FridgeClose', 'FridgeOpen',
    'ShelfOpen', 'ShelfClose', 'FridgeAmbiace', 'PutDownTrayItem', 'GlassHitTable', 'FridgePutBackFood',
    'NinjaSwordSwipeLoop', 'NinjaSwordFastSwipeLoop', 'NinjaSwordFastCut', 'PerformedCutFood', 'FailedCutFood',
    'CutTrashFood', 'FoodCut', 'OvenClose', 'OvenOpen', 'EggClockRing', 'EggClockWind', 'TickingNoiseLoop',
    'BlendingFoodLoop', 'BlendingEmptyLoop', 'WaterTapLoop', 'WaterTapDragLoop', 'WaterTapRelease', 'JuicerCloseLid',
    'JuicerPourLoop', 'FoodInJuicer', 'JuicerSelected', 'JuicerButton', 'PuffEffect', 'WaterSplash',
    'BoilingWaterLoop', 'BoilingInitialCrescendo', 'FoodHitsPot', 'MovementInWater', 'ButterSplash',
    'ButterBubblesTrail', 'FoodHitsPan', 'FryingLoop', 'MovementInPan', 'FoodHitsBasket', 'FoodHitsOil',
    'ElectricalHuming', 'DeepFryingLoop', 'DeepFryingFoodLoop', 'TouchDeepFryerBasket', 'LowerDeepFryerBasket',
    'LiftDeepFryerBasket']
GAME_LOOPS = {'FridgeAmbiace', 'NinjaSwordSwipeLoop', 'NinjaSwordFastSwipeLoop', 'TickingNoiseLoop',
              'BlendingFoodLoop', 'BlendingEmptyLoop', 'WaterTapLoop', 'WaterTapDragLoop', 'JuicerPourLoop',
              'BoilingWaterLoop', 'MovementInWater', 'FryingLoop', 'MovementInPan', 'ElectricalHuming',
              'DeepFryingLoop', 'DeepFryingFoodLoop'}
SELECTION_BANK = ['PlayButton', 'CharacterSelectButton', 'BackButton', 'DownButton', 'ReleaseButton']
KINDS = ['BREAD', 'BROCCOLI', 'CARROT', 'FISH', 'MEAT', 'MONSTER_FRUIT', 'MUSHROOM', 'PEAR', 'POTATO', 'SALLAD',
         'SAUSAGE', 'TOMATO', 'CORN', 'PINEAPPLE', 'CHICKEN', 'SHRIMP', 'WATERMELON', 'PEACH', 'ORANGE', 'STRAWBERRY',
         'ONION', 'RICE', 'SPAGHETTI', 'SQUID']
BLUEPRINT_FIELDS = {
    '$type', 'name', 'Texture', 'BakedTexture', 'FryedTexture', 'DeepFryedTexture', 'BoiledColor', 'DisplayMesh',
    'HullMesh', 'RimThreshold', 'RimStrength', 'Squishiness', 'PhysicalSquishiness', 'Fartability', 'TrashObject',
    'InnerTrash', 'TrashOriginOffset', 'TrashBlueprints', 'BoilColorless', 'BoilColor', 'SliceColor',
    'UseComplexSlice', 'SliceBoiledColor', 'SliceFryedColor', 'SliceBakedColor', 'SliceDeepFryedColor',
    'LiquidColor', 'UseComplexLiquid', 'LiquidBoiledColor', 'LiquidFryedColor', 'LiquidBakedColor',
    'LiquidDeepFryedColor', 'VerticalInsideOffset', 'VerticalInsideOffsetSize', 'HorizontalInsideOffset',
    'HorizontalInsideOffsetSize', 'Type'}
TASTE_FIELDS = (['Trash', 'Bread', 'Broccoli', 'Carrot', 'Fish', 'Meat', 'MonsterFruit', 'Mushroom', 'Pear', 'Potato',
                 'Sallad', 'Sausage', 'Tomato', 'Pineapple', 'Shrimp', 'Chicken', 'Corn', 'Watermelon', 'Peach',
                 'Orange', 'Strawbeery', 'Onion', 'Rice', 'Spagetti', 'Squid', 'Fish_raw', 'Meat_raw', 'Potato_raw',
                 'Sausage_raw', 'Shrimp_raw', 'Chicken_raw', 'Spagetti_raw', 'Squid_raw', 'Rice_raw', 'Onion_raw']
                + [s + k for s in ('Salt', 'Pepper', 'Hot', 'Sour', 'Soy', 'Ketchup', 'Dressing')
                   for k in ('Value', 'Threshold')]
                + ['Fryed', 'Boiled', 'Baked', 'Blended', 'Sliced', 'DeepFryed', 'Love', 'Like', 'Neutral', 'Dislike',
                   'Hate'])
STATES = ['', '_baked', '_fried', '_deepfried']
RESOLUTIONS = ['', '_medium', '_high']


def load(path):
    with open(path) as f:
        return json.load(f)


def file_of(key):
    """The built file of a scoped key (a ".asset" is its ".asset.json"; a tune by its .meta's key), or None."""
    for root in (ART, MODELS):
        p = os.path.join(root, key)
        for candidate in (p, p + '.json'):
            if os.path.isfile(candidate):
                return candidate
    stem = os.path.splitext(os.path.join(ART, key))[0]
    meta = stem + '.tune.json.meta'
    if os.path.isfile(meta) and load(meta).get('scopedPath') == key:
        return stem + '.tune.json'
    return None


def texture_of(name):
    """A texture named as the resolution-picking texture names it: without its extension."""
    return file_of(name + '.png') or file_of(name + '.svg')


def read_mesh(path):
    """The engine's mesh file, version 1: (positions, normals, index list)."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:4] == b'PKMS', path
    version, flags, count, subs = struct.unpack_from('<HHII', data, 4)
    assert version == 1 and subs == 1, path
    at = 4 + 12 + 24
    positions = [struct.unpack_from('<3f', data, at + 12 * i) for i in range(count)]
    at += 12 * count
    normals = [struct.unpack_from('<3f', data, at + 12 * i) for i in range(count)] if flags & 1 else []
    at += 12 * count if flags & 1 else 0
    at += 8 * count if flags & 2 else 0
    at += 4 * count if flags & 4 else 0
    n = struct.unpack_from('<I', data, at)[0]
    at += 4
    size = 4 if flags & 8 else 2
    indices = list(struct.unpack_from(('<%dI' if size == 4 else '<%dH') % n, data, at))
    at += n * size
    name_len = struct.unpack_from('<H', data, at)[0]
    assert at + 2 + name_len == len(data), f'{path}: nothing may follow the name'
    return positions, normals, indices


def newest_glb(name):
    found = glob.glob(os.path.join(BUILD, 'model-cache', 'cooking', name + '-*.glb'))
    return max(found, key=os.path.getmtime) if found else None


def glb_json(path):
    with open(path, 'rb') as f:
        data = f.read()
    length = struct.unpack('<I', data[12:16])[0]
    return json.loads(data[20:20 + length])


def manifest():
    return load(os.path.join(ART, 'Manifests', 'Content.json'))


def keys_below(value):
    if isinstance(value, dict):
        for v in value.values():
            yield from keys_below(v)
    elif isinstance(value, list):
        for v in value:
            yield from keys_below(v)
    elif isinstance(value, str) and '/' in value:
        yield value


class ManifestTest(unittest.TestCase):
    def test_every_key_the_manifest_lists_is_built(self):
        m = manifest()
        keys = list(keys_below(m['parts'])) + [model['key'] for model in m['models'].values()]
        self.assertGreater(len(keys), 500)
        missing = [k for k in keys if file_of(k) is None]
        self.assertEqual(missing, [])

    def test_rigged_models_carry_their_clips_and_bones(self):
        for name, model in manifest()['models'].items():
            with self.subTest(model=name):
                self.assertIsNotNone(file_of(model['key']))
                if not model['clips']:
                    continue
                glb = newest_glb(name)
                self.assertIsNotNone(glb, 'the model cache holds the glTF of every model')
                doc = glb_json(glb)
                clips = {a['name'] for a in doc.get('animations', [])}
                bones = {doc['nodes'][j]['name'] for skin in doc.get('skins', []) for j in skin['joints']}
                self.assertLessEqual(set(model['clips']), clips)
                self.assertLessEqual(set(model['bones']), bones)
        plates = [n for n in manifest()['models'] if n.startswith('CharacterPlate')]
        self.assertEqual(sorted(plates), ['CharacterPlateBoy', 'CharacterPlateGirl', 'CharacterPlateMonster'])


class FoodTest(unittest.TestCase):
    def blueprints(self):
        return {k: load(file_of(k)) for k in manifest()['parts']['food']['blueprints']}

    def test_one_blueprint_per_kind_in_the_food_models_format(self):
        prints = self.blueprints()
        kinds = [b['Type'] for b in prints.values() if b['Type'] != 'TRASH']
        self.assertEqual(sorted(kinds), sorted(KINDS))
        for key, b in prints.items():
            with self.subTest(blueprint=key):
                self.assertEqual(b['$type'], 'Brasko.FoodBlueprint')
                self.assertLessEqual(set(b), BLUEPRINT_FIELDS)
                self.assertEqual(b['TrashObject'], b['Type'] == 'TRASH')
                for field in ('BoiledColor', 'LiquidColor', 'SliceColor', 'BoilColor'):
                    self.assertTrue(len(b[field]) == 4 and all(0 <= c <= 1 for c in b[field]))
                for field in ('VerticalInsideOffset', 'HorizontalInsideOffset'):
                    u, v = b[field]
                    w, h = b[field + 'Size']
                    self.assertTrue(0 <= u and 0 <= v and u + w <= 1 and v + h <= 0.25 + 1e-6)

    def test_meshes_textures_and_trash_parts_resolve(self):
        prints = self.blueprints()
        with_two_parts = 0
        for key, b in prints.items():
            with self.subTest(blueprint=key):
                for field in ('Texture', 'BakedTexture', 'FryedTexture', 'DeepFryedTexture'):
                    for res in RESOLUTIONS:
                        self.assertIsNotNone(texture_of(b[field] + res), b[field] + res)
                for part in b['TrashBlueprints']:
                    self.assertIn(part, prints)
                    self.assertTrue(prints[part]['TrashObject'])
                with_two_parts += len(b['TrashBlueprints']) >= 2
                display, _, display_idx = read_mesh(file_of(b['DisplayMesh']))
                hull, _, hull_idx = read_mesh(file_of(b['HullMesh']))
                self.assertEqual(len(display_idx) % 3, 0)
                self.assertEqual(len(hull_idx) % 3, 0)
                total = 0.0
                for i in range(0, len(hull_idx), 3):
                    a, c, d = (hull[j] for j in hull_idx[i:i + 3])
                    twice = (c[0] - a[0]) * (d[1] - a[1]) - (c[1] - a[1]) * (d[0] - a[0])
                    self.assertGreater(twice, 1e-4, 'hull triangles run counter-clockwise with real area')
                    total += twice / 2
                self.assertGreater(total, 0.05)
        self.assertGreaterEqual(with_two_parts, 1, 'a food with two trash parts for the drawing order')

    def test_taste_tables_have_every_field_as_a_finite_number(self):
        tables = manifest()['parts']['data']['tastes']
        self.assertEqual(sorted(os.path.basename(t) for t in tables), ['Boy.asset', 'Girl.asset', 'Monster.asset'])
        for key in tables:
            t = load(file_of(key))
            with self.subTest(table=key):
                self.assertEqual(t['$type'], 'Brasko.CharacterFoodEvaluation')
                self.assertEqual(set(t) - {'$type', 'name'}, set(TASTE_FIELDS))
                self.assertEqual(len(TASTE_FIELDS), 60)
                self.assertTrue(all(math.isfinite(t[f]) for f in TASTE_FIELDS))
                self.assertGreater(t['Love'], t['Like'])
                self.assertGreater(t['Like'], t['Neutral'])
                self.assertGreater(t['Neutral'], t['Dislike'])
                self.assertGreater(t['Dislike'], t['Hate'])


class SoundTest(unittest.TestCase):
    def test_banks_hold_their_sounds_in_order_and_every_clip_exists(self):
        game = load(file_of('Audio/GameAudioHub.json'))
        selection = load(file_of('Audio/SelectionAudioHub.json'))
        self.assertEqual(list(game), GAME_BANK)
        self.assertEqual({n for n, s in game.items() if s['kind'] == 'loop'}, GAME_LOOPS)
        self.assertEqual(list(selection), SELECTION_BANK)
        plates = [load(file_of(f'Audio/Sets/PlateRelease{c}.json')) for c in ('Girl', 'Boy', 'Monster')]
        # The tray's condiments' shake sounds (their names as the tray's placement reads them).
        plates += [load(file_of(f'Audio/Sets/Shake{n}.json')) for n in ('Rattle', 'Glug', 'Squeeze', 'Puff')]
        for name, entry in list(game.items()) + list(selection.items()) + [('plate', p) for p in plates]:
            with self.subTest(sound=name):
                self.assertIn(entry['kind'], ('effect', 'loop'))
                self.assertTrue(entry['clips'])
                for clip in entry['clips']:
                    self.assertIsNotNone(file_of(clip), clip)

    def test_the_kitchen_tracks_are_step_locked_and_the_music_exists(self):
        tunes = [load(file_of(f'Audio/Music/{n}.ogg')) for n in ('KitchenMain', 'KitchenTools', 'CharacterSelect')]
        self.assertEqual((tunes[0]['tempo'], tunes[0]['beats']), (tunes[1]['tempo'], tunes[1]['beats']))
        self.assertTrue(all(t['format'] == 'ogg' for t in tunes))



EATER_SOUNDS = [
    'SuperLoveFoodEffect', 'LoveFoodEffect', 'LikeFoodEffect', 'DislikeFoodEffect', 'NeutralFoodEffect',
    'HateFoodEffect1', 'IgnoreFoodEffect', 'HappyReactionEffect1', 'HappyReactionEffect2', 'DislikeReactionEffect',
    'BurpReactionEffect', 'SaltyFoodEffect', 'PepperyFoodEffect', 'HotSauceFoodEffect', 'SourFoodEffect',
    'WarmFoodEffect', 'HotFoodEffect', 'ChewSmallEffect', 'ChewMediumEffect', 'ChewBigEffect', 'ChewCrunshyEffect',
    'DrinkingEffect', 'BiteEffect', 'GapingEffect', 'DrinkGapingEffect', 'ReatToOverSpiceEffect', 'GreetingEffect',
    'IdleEffect', 'IdleLookingEffect', 'SpitOutEffect', 'ConfusedEffect', 'FaintEffect']
EATER_ENTRY_POINTS = {
    'Particle_CharacterSneeze', 'Particle_CharacterChew', 'Particle_CharacterSpit', 'Particle_CharacterSpit2',
    'Particle_CharacterHotFood', 'Particle_CharacterThirsty', 'Particle_CharacterHotSpicy', 'Particle_CharacterSour',
    'Particle_CharacterSweat', 'Particle_CharacterBurp'}


class EaterTest(unittest.TestCase):
    def test_each_eater_has_its_32_sounds_and_their_clips(self):
        for name in ('Girl', 'Boy', 'Monster'):
            bank = load(file_of(f'Audio/Character/{name}.json'))
            with self.subTest(eater=name):
                self.assertEqual(list(bank), EATER_SOUNDS)
                for entry in bank.values():
                    self.assertEqual(entry['kind'], 'effect')
                    for clip in entry['clips']:
                        self.assertIsNotNone(file_of(clip), clip)

    def test_each_rig_is_in_the_character_folder_and_its_events_call_entry_points(self):
        for name in ('Girl', 'Boy', 'Monster'):
            with self.subTest(eater=name):
                self.assertIsNotNone(file_of(f'Character/{name}_rig.mesh'))
                doc = glb_json(newest_glb(f'{name}_rig'))
                events = json.loads(doc['scenes'][0]['extras']['pipkin_events'])
                markers = [e['marker'] for clip in events.values() for e in clip]
                self.assertTrue(markers)
                self.assertLessEqual({m.split(':')[0] for m in markers}, EATER_ENTRY_POINTS)
                chews = [int(m.split(':')[1]) for m in markers if m.startswith('Particle_CharacterChew:')]
                self.assertTrue(chews and all(0 <= c <= 60 for c in chews))
                for taste in (f'Tastes/{name}.asset',):
                    self.assertIsNotNone(file_of(taste))

class FilterTest(unittest.TestCase):
    def test_limiter_default_and_filters(self):
        limiter = load(file_of('Filters/Limiter.json'))
        default = load(file_of(limiter['defaultDeviceLockFilter']))
        self.assertEqual((default['maxFoodAmount'], default['maxSlices'], default['maxCombinedFood']), (30, 6, 4))
        for key in limiter['deviceLockFilters']:
            self.assertIsNotNone(file_of(key))
        for key in ('Filters/Antialiasing.json', 'Filters/SmallScreen.json', 'Filters/TextureHigh.json',
                    'Filters/TextureMedium.json'):
            self.assertTrue(load(file_of(key))['lockObjects'])



class FridgeAndShelfTest(unittest.TestCase):
    TOOLS = ['CharacterView', 'CuttingBoard', 'Boiler', 'FryingPan', 'Juicer', 'Oven', 'DeepFryer']
    MEATY = {'Food/Meat.asset', 'Food/Fish.asset', 'Food/Sausage.asset', 'Food/Chicken.asset', 'Food/Shrimp.asset',
             'Food/Squid.asset'}

    def test_the_fridge_sets_name_built_foods_and_the_vegetarian_one_no_meat(self):
        sets = load(file_of('Kitchen/FridgeSets.json'))
        for name in ('normal', 'vegetarian'):
            self.assertTrue(sets[name], name)
            for key in sets[name]:
                self.assertIsNotNone(file_of(key), key)
        self.assertFalse(self.MEATY & set(sets['vegetarian']))

    def test_the_furniture_models_and_the_seven_tool_sounds_are_built(self):
        for name in ['Fridge', 'FridgeDoor', 'Shelf', 'Clock', 'ClockHand'] + ['ToolButton' + t for t in self.TOOLS]:
            self.assertIsNotNone(file_of(f'Models/{name}.mesh'), name)
        for tool in self.TOOLS:
            entry = load(file_of(f'Audio/Sets/ToolSelected{tool}.json'))
            self.assertEqual(entry['kind'], 'effect')
            for clip in entry['clips']:
                self.assertIsNotNone(file_of(clip), clip)

class ToolLookTest(unittest.TestCase):
    BUTTON_CLIPS = {'Activate', 'ActiveIdle', 'Deactivate'}

    def test_each_tool_button_is_rigged_with_the_clips_it_plays(self):
        for tool in FridgeAndShelfTest.TOOLS:
            with self.subTest(tool=tool):
                doc = glb_json(newest_glb('ToolButton' + tool))
                clips = {a['name'] for a in doc.get('animations', [])}
                self.assertLessEqual(self.BUTTON_CLIPS, clips)
                bones = {doc['nodes'][j]['name'] for skin in doc.get('skins', []) for j in skin['joints']}
                self.assertIn('Button', bones)
                self.assertEqual(set(manifest()['models']['ToolButton' + tool]['clips']), self.BUTTON_CLIPS)

    def test_the_oven_door_and_its_glass_are_built_apart(self):
        for name in ('OvenHatch', 'OvenWindow'):
            self.assertIsNotNone(file_of(f'Models/{name}.mesh'), name)


if __name__ == '__main__':
    if len(sys.argv) > 1:
        BUILD = sys.argv.pop(1)
        ART = os.path.join(BUILD, 'generated-content', 'cooking_art', RES)
        MODELS = os.path.join(BUILD, 'generated-content', 'cooking_models', RES)
    unittest.main()
