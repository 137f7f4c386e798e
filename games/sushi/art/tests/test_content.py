#!/usr/bin/env python3
"""Checks the sushi restaurant's built content (what make_art.py and the model build wrote into the
build's generated-content folder) against its manifest: every model, texture, sound, tune and data
file the manifest names exists; the rigged models carry the joints and clips the game plays by
name; the sound sets hold every member their records declare, each naming clips that exist; the
radio has three stations longer than 10 s with ordered beat markers inside their clips and, last,
a silent one; the curve hub has its 21 groups of well-formed curves; the limits, scene settings,
transitions and device filters hold the values the game expects.

Run after `./tools/build.sh build content`:
    python3 games/sushi/art/tests/test_content.py [<build folder>]"""
import glob
import json
import os
import re
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..'))
BUILD = os.environ.get('PIPKIN_BUILD_DIR', os.path.join(REPO, 'build'))
RES = 'Assets/Games/Maroki/Content/_Resources_'
ART = os.path.join(BUILD, 'generated-content', 'sushi_art', RES)
MODELS = os.path.join(BUILD, 'generated-content', 'sushi_models', RES)

sys.path.insert(0, os.path.dirname(HERE))
import make_sounds  # noqa: E402

STATION_TYPES = {'Door', 'Cutting', 'HotPlate', 'RollMat', 'PlatePresentation', 'Fridge', 'RiceShaping', 'Serving',
                 'FoodShaping', 'FoodPreparation'}
WRAP_MODES = {'ClampForever', 'Loop', 'PingPong', 'Once', 'Default'}


def load(path):
    with open(path) as f:
        return json.load(f)


def art(key):
    return os.path.join(ART, key)


def resolves(key):
    """Whether a key names a file the build made: as it stands, as a .json source, or through a
    .meta's scoped path."""
    for root in (ART, MODELS):
        p = os.path.join(root, key)
        if os.path.isfile(p) or os.path.isfile(p + '.json'):
            return True
    for meta in glob.glob(os.path.join(ART, '**', '*.meta'), recursive=True):
        if load(meta).get('scopedPath') == key:
            return True
    return False


def manifest():
    return load(art('Manifests/Content.json'))


def glb_json(path):
    with open(path, 'rb') as f:
        data = f.read()
    length = struct.unpack('<I', data[12:16])[0]
    return json.loads(data[20:20 + length])


def check_curve(test, c, where):
    test.assertIsInstance(c, dict, where)
    keys = c['keys']
    test.assertGreaterEqual(len(keys), 2, where)
    times = [k[0] for k in keys]
    test.assertEqual(times, sorted(times), where)
    test.assertTrue(all(len(k) in (2, 4) for k in keys), where)
    test.assertIn(c.get('preWrapMode', 'ClampForever'), WRAP_MODES, where)
    test.assertIn(c.get('postWrapMode', 'ClampForever'), WRAP_MODES, where)


class ContentTest(unittest.TestCase):
    def test_every_asset_of_the_manifest_exists(self):
        m = manifest()
        # with the counter's twelve, the three customers and the four things they carry
        # the condiments' seven bottles and the fridge's glass door and side wheel, the tray's two
        # rigged buttons, the seven parts of its trash can, the roll mat's four pieces of furniture,
        # the shape machine's nine cross-sections and its nine whole shapes, the frying pan's fire
        # knob, and the plating table's two plates, turntable plate, spare plates' stand and
        # turntable shadow, the shape machine's flag, drum, lit and unlit panel button, lever, dial
        # and needle, the vegan kitchen's food-preparation counter, and the shape machine's rice
        # hose's six parts
        self.assertEqual(len(m['models']), 39 + 12 + 3 + 4 + 7 + 2 + 2 + 7 + 4 + 9 + 9 + 1 + 5 + 7 + 1 + 6)
        self.assertIn('StationFoodPreparationVegan', m['models'])
        for name in ('ShapeMachineFlag', 'ShapeSelectorDrum', 'ShapePanelButton', 'ShapePanelButtonUnlit',
                     'ShapePanelLever', 'ShapePanelDial', 'ShapePanelDialNeedle'):
            self.assertIn(name, m['models'])
        for name in ('RiceHoseSegment', 'RiceHoseJoint', 'RicePooperBody', 'RicePooperLeg', 'RicePooperArm',
                     'RicePooperRice'):
            self.assertIn(name, m['models'])
        for name in ('SheetDispenserBox', 'RiceButtonBox', 'RiceButtonCap', 'RiceHose'):
            self.assertIn(name, m['models'])
        for name in ('FridgeDoorGlass', 'FridgeWheel', 'FryingPanFireKnob'):
            self.assertIn(name, m['models'])
        for name, entry in m['models'].items():
            with self.subTest(model=name):
                self.assertTrue(os.path.isfile(os.path.join(MODELS, entry['key'])))
                self.assertTrue(os.path.isfile(os.path.join(MODELS, entry['key'].replace('.mesh', '.low.mesh'))))
        self.assertEqual(len(m['pictures']), 12)
        for key in m['pictures']:
            with self.subTest(picture=key):
                self.assertTrue(resolves(key))
                self.assertEqual(load(art(key + '.meta'))['vector']['as'], 'mesh')
        for kind in ('textures', 'sounds', 'music', 'data'):
            for key in m[kind]:
                with self.subTest(kind=kind, key=key):
                    self.assertTrue(resolves(key))
        self.assertEqual(set(m['stations']['main']) | set(m['stations']['sub']), STATION_TYPES)
        self.assertFalse(set(m['stations']['main']) & set(m['stations']['sub']))
        for station, model in m['stationModels'].items():
            self.assertIn(model, m['models'], station)

    def test_the_shape_catalogue_holds_nine_shapes_with_their_models_and_pieces(self):
        shapes = load(art('Data/ExtrusionShapes.json'))['blueprints']
        models = manifest()['models']
        self.assertEqual([s['shapeType'] for s in shapes],
                         ['Cross', 'Heart', 'Long', 'Round', 'Square', 'Triangle', 'HalfRing', 'Star', 'Default'])
        for s in shapes:
            with self.subTest(shape=s['shapeType']):
                self.assertIn(s['extrusionMesh'], models)
                self.assertIn(s['fullMesh'], models)
                self.assertGreaterEqual(len(s['extusionShapeVerts']), 3)
                self.assertEqual([len(p['convertedVerts']) for p in s['insideMakiMeshes']], [1, 2, 3])
                for p in s['insideMakiMeshes']:
                    for mesh in p['meshes']:
                        self.assertIn(mesh, models)

    def test_rigged_models_carry_their_joints_and_clips(self):
        cache = os.path.join(BUILD, 'model-cache', 'sushi')
        rigged = {n: e for n, e in manifest()['models'].items() if 'clips' in e}
        self.assertEqual(set(rigged['SelectStationButton']['clips']), {'activate', 'close'})
        self.assertEqual(set(rigged['CornerArrow']['clips']), {'Enter', 'Exit', 'PressDown', 'ConfirmPress', 'Release'})
        self.assertIn('leftJoint', rigged['MagicWall']['joints'])
        self.assertEqual(set(rigged['ToolButton']['clips']), {'activate', 'idleUse', 'deactivate'})
        self.assertIn('rightJoint', rigged['MagicWall']['joints'])
        self.assertEqual(set(rigged['TrayButton']['clips']), {'OpenTrayButtonAnimation', 'CloseTrayButtonAnimation'})
        self.assertEqual(set(rigged['ThrowIntoTrayButton']['clips']), {'toTray', 'toTrash'})
        self.assertIn('arrow', rigged['ThrowIntoTrayButton']['joints'])
        for name, entry in rigged.items():
            with self.subTest(model=name):
                found = sorted(glob.glob(os.path.join(cache, name + '-*.glb')), key=os.path.getmtime)
                self.assertTrue(found, 'no cached glTF of ' + name)
                gltf = glb_json(found[-1])
                nodes = {n.get('name') for n in gltf['nodes']}
                self.assertTrue(set(entry['joints']) <= nodes, set(entry['joints']) - nodes)
                self.assertEqual({a['name'] for a in gltf.get('animations', [])}, set(entry['clips']))

    def test_sound_sets_hold_every_member_with_clips_that_exist(self):
        def check(value, declared, where):
            self.assertEqual(list(value), [n for n, _ in declared], where)
            for name, kind in declared:
                sets = value[name] if kind.endswith('a') else [value[name]]
                self.assertTrue(sets, f'{where}.{name} is empty')
                for s in sets:
                    self.assertEqual(s['kind'], 'loop' if kind.startswith('l') else 'effect', f'{where}.{name}')
                    self.assertTrue(s['clips'])
                    for clip in s['clips']:
                        self.assertTrue(resolves(clip), clip)
        restaurant = load(art('AudioHubRestaurant.asset.json'))
        self.assertEqual([k for k in restaurant if k not in ('$type', 'musicList')],
                         [r for r, _ in make_sounds.RESTAURANT])
        for record, declared in make_sounds.RESTAURANT:
            check(restaurant[record], declared, record)
        self.assertEqual(list(restaurant['cutting']), ['knifeSwoosh', 'cuttingBoardHit'])
        self.assertEqual(len(restaurant['frying']['gasLoops']), 3)
        food = load(art('AudioHubFood.asset.json'))
        for record, declared in make_sounds.FOOD:
            check(food[record], declared, record)
        start = load(art('AudioHubStartScene.asset.json'))
        check({k: v for k, v in start.items() if k != '$type'}, make_sounds.START_SCENE, 'start')

    def test_the_photo_has_its_button_and_three_sounds(self):
        self.assertIn('ButtonPhoto', manifest()['models'])
        for name in ('photoCameraFlash', 'photoPolaroidBigAppear', 'photoPolaroidBigRemove'):
            with self.subTest(sound=name):
                self.assertTrue(resolves(f'Audio/Buttons/{name}.wav'), name)

    def test_radio_has_three_marked_stations_and_a_silent_one(self):
        music = load(art('AudioHubRestaurant.asset.json'))['musicList']['music']
        self.assertEqual(len(music), 4)
        self.assertEqual(music[-1], {'clip': '', 'markerData': ''})
        for item in music[:3]:
            with self.subTest(clip=item['clip']):
                tune = load(art(item['clip'] + '.json'))
                seconds = tune['beats'] * 60.0 / tune['tempo']
                self.assertGreater(seconds, 10.0)
                markers = load(art(item['markerData'] + '.json'))
                self.assertEqual(markers['audioClip'], item['clip'])
                self.assertEqual(markers['bpm'], tune['tempo'])
                samples = [mk['sample'] for mk in markers['markers']]
                self.assertEqual(samples, sorted(samples))
                self.assertEqual(len(samples), tune['beats'])
                self.assertTrue(0 <= samples[0] and samples[-1] < seconds * make_sounds.TUNE_RATE)
                self.assertTrue(all(mk['type'] in (1, 2) and mk['triggered'] is False for mk in markers['markers']))

    def test_curve_hub_has_its_groups_of_well_formed_curves(self):
        hub = load(art('AnimationCurveHub.asset.json'))
        groups = [k for k in hub if k != '$type']
        self.assertEqual(len(groups), 21)
        sizes = {'tray': 72, 'shapeMachine': 61, 'rollTool': 47, 'fryingPan': 35}
        for g, n in sizes.items():
            self.assertEqual(len(hub[g]), n, g)
        self.assertGreaterEqual(sum(len(hub[g]) for g in groups), 330)
        for g in groups:
            for name, value in hub[g].items():
                where = f'{g}.{name}'
                if name == 'foodFeelCurves':
                    self.assertTrue(value)
                    self.assertEqual({e['foodFeel'] for e in value}, {'Normal', 'Bouncy', 'Hard'})
                    for e in value:
                        for axis in ('timeCurve', 'x', 'y'):
                            check_curve(self, e['impactReactionScaleCurve'][axis], where)
                elif isinstance(value, list):
                    self.assertTrue(value, where)
                    for c in value:
                        check_curve(self, c, where)
                elif 'keys' in value:
                    check_curve(self, value, where)
                else:
                    axes = [a for a in ('timeCurve', 'x', 'y', 'z') if a in value]
                    self.assertIn(axes[-1], ('y', 'z'), where)
                    for a in axes:
                        check_curve(self, value[a], where)
                    if 'timeCurve' not in value:
                        for a in axes:
                            self.assertIsInstance(value['alternateSign' + a.upper()], bool, where)

    def test_the_counter_has_its_models_clips_curves_and_sounds(self):
        models = manifest()['models']
        for name in ('ServingPlate', 'PlateStackTray', 'WallClock', 'ClockHandHour', 'ClockHandMinute',
                     'ClockHandSecond', 'Daruma', 'DarumaEyesOpen', 'DarumaEyesWink', 'Turntable',
                     'ChopStickHolder', 'ServingChair', 'PresentationPlatePorcelain', 'PresentationPlateWood',
                     'SpinningPlateTop', 'PlateStand', 'PlateHolderShadow'):
            self.assertIn(name, models)
        self.assertEqual(models['Turntable']['clips'].keys(), {'turntable_tilt_plate'})
        self.assertEqual(models['ChopStickHolder']['clips'].keys(), {'rattle'})
        self.assertEqual(models['ServingChair']['joints'], ['chairBase_JNT', 'chairSeat_JNT', 'chairTop_CTR'])
        hub = load(art('AnimationCurveHub.asset.json'))
        # The belt's ride outlasts the second before its end at which the plate counts as arrived.
        self.assertGreater(hub['conveyorBelt']['plateConveyorCurve']['keys'][-1][0], 1.0)
        for group in ('conveyorBelt', 'plateStack'):
            for name, c in hub[group].items():
                check_curve(self, c, f'{group}.{name}')
        restaurant = load(art('AudioHubRestaurant.asset.json'))
        self.assertEqual(restaurant['presentation']['conveyorBeltLoop']['kind'], 'loop')
        for name in ('servingTrayOut', 'servingTrayIn'):
            self.assertEqual(restaurant['serving'][name]['kind'], 'effect')

    def test_every_condiment_has_its_bottle_model_and_tray_sounds(self):
        models = manifest()['models']
        condiments = load(art('Data/Condiments.json'))['condiments']
        self.assertEqual([c['type'] for c in condiments],
                         ['Salt', 'Pepper', 'SoySauce', 'Wasabi', 'Ketchup', 'Lemon', 'Sprinkles'])
        for c in condiments:
            self.assertIn(c['modelName'], models)
        tray = load(art('AudioHubRestaurant.asset.json'))['tray']
        for name in ('LiftCondimentSoy_effect', 'ShakeSoy_effect', 'PutBackCondimentSoy_effect', 'ShakeSalt_effect'):
            self.assertEqual(tray[name]['kind'], 'effect')

    def test_limits_scene_transitions_and_filters(self):
        limits = load(art('StationLimitsHub.asset.json'))
        for field, value in (('maxTrayFoodCount', 100), ('maxVisibleFoodsPerPlate', 20), ('fullScreenAreaCoverage', 2),
                             ('minFoodArea', 0.1), ('minFoodMeshArea', 0.01), ('minFoodColliderSqrArea', 0.05),
                             ('maxCutsPerFood', 10)):
            self.assertEqual(limits[field], value, field)
        self.assertEqual(sorted(e['station'] for e in limits['stationLimits']), sorted(STATION_TYPES))
        scene = load(art('SceneConfiguration.asset.json'))
        self.assertEqual((scene['grabbingRadius'], scene['grabbingVerticalOffset']), (0.5, 2))
        transitions = load(art('TransitionsHub.asset.json'))
        for c in [transitions['defaultColor'], transitions['toRestaurantFromTitleColor'],
                  transitions['toTitlefromRestaurantColor']] + [e['color'] for e in transitions['stationColors']]:
            self.assertEqual(len(c), 4)
            self.assertTrue(all(0 <= v <= 1 for v in c))
        self.assertTrue({e['station'] for e in transitions['stationColors']} <= STATION_TYPES)
        filters = load(art('DeviceLockFilterManager.prefab.json'))
        self.assertTrue(resolves('DeviceLockFilterManager'))
        for field in ('antialiasingFilter', 'lockFramerate', 'lowQualityPhysicsFilter', 'lowQualityParticleFilter'):
            gpu = filters[field]['graphicsDeviceFilter']
            self.assertEqual(gpu['graphicsDeviceNameToMatch'], 'llvmpipe', field)
            # Mesa's software renderer names itself "llvmpipe (LLVM 15.0.7, 256 bits)": its first number is inside.
            self.assertTrue(gpu['deviceVersionRangeMin'] <= 15 <= gpu['deviceVersionRangeMax'], field)
        shadow = filters['disablePhotoDropShadowFilter']
        self.assertEqual((shadow['graphicsDeviceNameToMatch'], shadow['deviceVersionRangeMin'],
                          shadow['deviceVersionRangeMax']), ('adreno', 200, 299))
        for mixer, names in (('Music', {'lowpassfreq', 'highpassfreq', 'reverb'}),
                             ('Restaurant', {'OutdoorAmbienceLowpassCutoffFreq'})):
            exposed = {e['name'] for e in load(art(f'Audio/Mixers/{mixer}.mixer.json'))['exposed']}
            self.assertTrue(names <= exposed, mixer)

    def test_sheet_dispenser_animator_has_its_names_clips_and_events(self):
        controller = load(art('SheetDispenserController.asset.json'))
        self.assertEqual(controller['$type'], 'engine.AnimatorController')
        self.assertEqual({(p['name'], p['type']) for p in controller['parameters']},
                         {('isPullingOut', 'Bool'), ('pullOutBlend', 'Float'), ('pullOutSpeed', 'Float'),
                          ('addToWorkAreaTrigger', 'Trigger'), ('switchSheetTrigger', 'Trigger'),
                          ('cornerPromtTrigger', 'Trigger')})
        clips = {c['name']: c for c in controller['clips']}
        states = {s['name']: s for s in controller['layers'][0]['states']}
        self.assertTrue({'idle', 'pull_out_to_work_area_blend', 'switch_sheet'} <= set(states))
        self.assertEqual(controller['layers'][0]['defaultState'], 'idle')
        for state in states.values():
            used = [state['clip']] if 'clip' in state else [c['clip'] for c in state['blendTree']['children']]
            for clip in used:
                self.assertIn(clip, clips, state['name'])
            for t in state['transitions']:
                self.assertIn(t['to'], states, state['name'])
        # Each event fires once, inside its clip, from the state that owns it.
        events = {}
        for name, clip in clips.items():
            for e in clip['events']:
                self.assertLess(e['time'], clip['length'], name)
                events[e['functionName']] = name
        self.assertEqual(events, {'SwitchStackComplete': 'switch_sheet', 'StartWave': 'pull_out_to_work_area',
                                  'AddToWorkSpaceComplete': 'pull_out_to_work_area'})
        for clip in clips.values():
            for curve in clip['curves']:
                self.assertEqual(curve['path'], 'SheetLift/SheetMotion')
                times = [k[0] for k in curve['keys']]
                self.assertEqual(times, sorted(times))

    def test_customers_have_their_controllers_and_tastes(self):
        import make_data
        for name in make_data.CUSTOMERS:
            controller = load(art(f'Data/{name}Controller.json'))
            self.assertNotIn('$type', controller, 'read as text by the customers')
            self.assertEqual({(p['name'], p['type']) for p in controller['parameters']},
                             set(make_data.CUSTOMER_PARAMETERS), name)
            # The 32 the customers write, the bite's drawn variation and the two filmed reactions.
            self.assertEqual(len(controller['parameters']), 35, name)
            states = {s['name'] for s in controller['layers'][0]['states']}
            self.assertEqual(states, set(make_data.CUSTOMER_STATES), name)
            for state in controller['layers'][0]['states']:
                for t in state['transitions']:
                    self.assertIn(t['to'], states, name)
            taste = load(art(f'Data/{name}Taste.json'))
            self.assertEqual(taste['bellyLimit'], 30, name)
            self.assertEqual([l['foodEffect'] for l in taste['foodAffectanceLimits']],
                             ['None', 'Spicy', 'Sour', 'Salt', 'Warm', 'Burnt'], name)

    def test_customers_show_a_face_for_each_bite_and_plate_kind(self):
        import make_data
        import maroki_customers
        for name in make_data.CUSTOMERS:
            states = {s['name']: s for s in load(art(f'Data/{name}Controller.json'))['layers'][0]['states']}

            def reached(source, parameter, value):
                return {t['to'] for t in states[source]['transitions']
                        if {'parameter': parameter, 'mode': 'Equals', 'threshold': value} in t['conditions']}
            for face, value in make_data.FOOD_REACTION_STATES.items():
                self.assertIn(face, reached('chewing_loop', 'foodNormalReaction', value), name)
            self.assertIn('react_food_spicy', reached('chewing_loop', 'foodPhysicalReaction', 0), name)
            for face, value in make_data.PLATE_REACTION_STATES.items():
                self.assertIn(face, reached('Idle_default_loop', 'plateReaction', value), name)
            # The hot face is taken before the bite's kind, and every face settles back into the idle.
            tos = [t['to'] for t in states['chewing_loop']['transitions']]
            self.assertEqual(tos[0], 'react_food_spicy', name)
            # Then the special face, over the kind; each kind's second face by the drawn variation.
            self.assertEqual(tos[1], make_data.SUNSET_STATE, name)
            self.assertIn(make_data.SUNSET_STATE, reached('chewing_loop', 'foodSuperReaction', 0), name)
            for face, value in make_data.FOOD_REACTION_VARIATIONS.items():
                self.assertIn(face, reached('chewing_loop', 'foodNormalReaction', value), name)
                self.assertIn(face, reached('chewing_loop', 'foodNormalReactionVariation', 1), name)
            for face in make_data.FACE_STATES:
                self.assertEqual([t['to'] for t in states[face]['transitions']], ['Idle_default_loop'], face)
        spicy = [m for _, m in maroki_customers.CLIP_MARKERS['react_food_spicy']]
        self.assertLess(spicy.index('PhysicalReactionSmokeStart'), spicy.index('PhysicalReactionSweatStart'))


    def test_customer_rigs_carry_the_states_clips_pivots_and_handled_events(self):
        import make_data
        import maroki_customers
        cache = os.path.join(BUILD, 'model-cache', 'sushi')
        with open(os.path.join(REPO, 'games', 'sushi', 'customers', 'Character.cpp'), encoding='utf-8') as f:
            code = f.read()
        handled = set(re.findall(r'Register<CharacterAnimationEvents>\(\s*"(\w+)"', code))
        with open(os.path.join(REPO, 'games', 'sushi', 'customers', 'CharacterAudioEvents.cpp'), encoding='utf-8') as f:
            handled |= set(re.findall(r'^\s*\{"(\w+)", When::', f.read(), re.M))  # the sound events
        for name in make_data.CUSTOMERS:
            with self.subTest(customer=name):
                entry = manifest()['models'][name]
                self.assertEqual(set(entry['clips']), set(make_data.CUSTOMER_STATES))
                self.assertTrue({'mouthPivot', 'foodPivot', 'platePivot', 'phoneFlashPivot'} <= set(entry['joints']))
                found = sorted(glob.glob(os.path.join(cache, name + '-*.glb')), key=os.path.getmtime)
                self.assertTrue(found, 'no cached glTF of ' + name)
                events = json.loads(glb_json(found[-1])['scenes'][0]['extras']['pipkin_events'])
                # A marker may carry an argument after a colon ("CameraFlash:0").
                markers = {e['marker'].split(':')[0]: (clip, e['time']) for clip, es in events.items() for e in es}
                self.assertLessEqual(set(markers), handled)
                self.assertTrue({'earSmokePivotL', 'earSmokePivotR', 'sweatPivot', 'pocketPivot', 'watchPivot',
                                 'phonePivot', 'phoneHaloLocator'} <= set(entry['joints']))
                for prop in maroki_customers.PROP_MODELS:
                    self.assertIn(prop, manifest()['models'])
                for marker, (clip, time) in markers.items():
                    self.assertLess(time, maroki_customers.CLIPS[clip][0] * 0.95, marker)

    def test_customers_have_their_sound_packs(self):
        import make_data
        for name in make_data.CUSTOMERS:
            with self.subTest(customer=name):
                pack = load(art(f'Data/{name}AudioPack.json'))
                self.assertEqual(list(pack), make_sounds.CUSTOMER_PACK_GROUPS)
                members = [(g, m) for g, ms in pack.items() for m in ms]
                self.assertEqual(members, [(g, m) for g, m, _ in make_sounds.CUSTOMER_PACK])
                self.assertEqual(len(members), 48)
                for group, member in members:
                    entry = pack[group][member]
                    self.assertEqual(entry['kind'] == 'loop', member.endswith('Loop'), member)
                    for clip in entry['clips']:
                        self.assertTrue(os.path.exists(art(clip)), clip)


    def test_the_fridges_rows_hold_only_offered_foods_and_the_vegan_ones_no_fish(self):
        rows = load(art('Data/FridgeRows.json'))
        offered = {b['Type'] for b in load(art('Data/FoodBlueprints.json'))['blueprints'] if not b.get('TrashObject')}
        for kitchen in ('rows', 'veganRows'):
            self.assertEqual(len(rows[kitchen]), 7, kitchen)
            for row in rows[kitchen]:
                for box in row['boxes']:
                    with self.subTest(kitchen=kitchen, food=box['food']):
                        self.assertIn(box['food'], offered)
                        self.assertTrue(1 <= box['models'] <= 6)
                        if kitchen == 'veganRows':
                            self.assertNotIn(box['food'], ('TUNA', 'SALMON', 'SHRIMP'))

if __name__ == '__main__':
    if len(sys.argv) > 1 and not sys.argv[1].startswith('-'):
        BUILD = os.path.abspath(sys.argv.pop(1))
        ART = os.path.join(BUILD, 'generated-content', 'sushi_art', RES)
        MODELS = os.path.join(BUILD, 'generated-content', 'sushi_models', RES)
    unittest.main()
