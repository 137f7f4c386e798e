#!/usr/bin/env python3
"""Checks the animal doctor's built content: every piece the game's code loads by name is there
(the seven animals' sick and healed figures with their "Idle" and "Select" ranges over frames that
exist, the two end pieces' materials in both sizes, the loaders, the curtains with "Close" and
"Open", the night panel with its two clips, the buttons, the six pieces of music and the effects),
the waiting room's layout names only pictures that exist and gives every animal a place, and every
asset of the content manifest is in the generated folder and in the game's built bundle.

The names below are written out here on purpose, not taken from the art scripts, so that a script
that drops or renames a piece fails this test.

Run after `./tools/build.sh build content`:
    python3 games/animal_doctor/art/tests/test_content.py [<build folder>]"""
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..'))
BUILD = os.environ.get('PIPKIN_BUILD_DIR', os.path.join(REPO, 'build'))
RES = 'Assets/Games/Pawlo/Content/_Resources_'
ART = os.path.join(BUILD, 'generated-content', 'animal_doctor_art', RES)
BUNDLE = os.path.join(BUILD, 'package', 'StreamingAssets', 'pawlo')

ANIMALS = ['Cat', 'Kanarie', 'Dog', 'Duva', 'Kanin', 'Spider', 'Mus']
# The eight of the later rooms.
ANIMALS += ['Grodilainen', 'Leguan', 'Marsvin', 'Snakey', 'Snigel', 'Turtle', 'Undulat', 'Worm']
MUSIC = ['WaitingRoomMusic', 'MinigameMusic', 'MinigameMusicIntro', 'Jingle', 'WakerKlocken', 'Snore']
EFFECTS = ['GardinOpen', 'GardinClose', 'ButtonDown', 'ButtonUp']
# The budgie's and the worm's treatment sounds.
BEAK_SOUNDS = ['UndulatGumPick', 'UndulatGumSnap', 'UndulatChirpLong'] + [f'UndulatChirp{k}' for k in range(5)]
BEAK_SOUNDS += [f'WormSqueak{k}' for k in range(3)] + ['WormOuch0', 'WormOuch1', 'WormOpened', 'WormKiss']
BEAK_SOUNDS += [f'WormOpen{k}' for k in range(3)]
MATERIALS = ['CharSelBackLeft', 'CharSelBackLeft_HD', 'CharSelBackRight', 'CharSelBackRight_HD']
BUTTONS = ['HomeButton', 'PlayButton', 'RestartButton']
LOADERS = ['LoaderNoColor', 'LoaderColor']
# The snail's and the turtle's treatments: their figures with the ranges their code plays, the
# turtle's Blender model, the backdrops and the sounds.
SNAIL_TURTLE_FIGURES = {
    'Treatments/Snigel/Worm': ['Blink', 'Idle0', 'Idle1', 'Turn', 'TurnBlink', 'Fall', 'Crawl'],
    'Treatments/Turtle/Face': ['Idle0', 'Idle1', 'Idle2', 'Happy', 'PickUp', 'HappyTurnAround'],
}
SNAIL_TURTLE_PIECES = ['Treatments/Snigel/Snail.svg', 'Treatments/SnigelBack/Garden.svg',
                       'Treatments/TurtleBack/Pond.svg', 'Models/Turtle.mesh']
SNAIL_TURTLE_SOUNDS = ['SnigelPick1', 'SnigelPick2', 'SnigelDrop1', 'SnigelDrop2', 'SnigelHappy', 'TurtleWhoosh1',
                       'TurtleWhoosh2', 'TurtleThump1', 'TurtleThump2', 'TurtleFail', 'TurtlePick', 'TurtleJump',
                       'TurtleDone']
# The feeding: a set for each of the fifteen, the parts' moods, the three-step eaters, the sounds.
FEED_ANIMALS = ['Cat', 'Kanarie', 'Dog', 'Duva', 'Kanin', 'Spider', 'Mus', 'Grodilainen', 'Leguan', 'Marsvin',
                'Snakey', 'Snigel', 'Turtle', 'Undulat', 'Worm']
FEED_MOODS = ['Happy', 'Eat', 'VeryHappy', 'Sleepy']
FEED_THREE_STEPS = ['Dog', 'Marsvin']
FEED_SOUNDS = ['FeedCrunch1', 'FeedCrunch2', 'FeedCrunch3', 'FeedMunch1', 'FeedMunch2', 'FeedKnock1', 'FeedKnock2']
# The frog's and the iguana's treatments: figures and their ranges, pictures, layout names, sounds.
FROG_FIGURES = {'Treatments/Grodilainen/Mouth': ['Annoyed', 'Happy', 'HappyToAnnoyed', 'VeryHappy']}
FROG_PICTURES = ['Room/Room.svg', 'Body/Body.svg', 'Eye/Ball.svg', 'Eye/Lid.svg', 'Stomach/Stomach.svg',
                 'Spot/Spot.svg', 'Cream/Cream.svg', 'Tube/Tube.svg', 'Tube/TubeSqueezed.svg']
FROG_LAYOUT = ['frog', 'eyes', 'mouth', 'stomach', 'spots', 'spotRadius', 'tube', 'tubeSize', 'nozzle', 'creamGoTo']
LEGUAN_FIGURES = {'Treatments/Leguan/Face': ['Idle', 'Open', 'OpenToIdle', 'Spit', 'SpitToIdle', 'Smile'],
                  'Treatments/Leguan/Fly': ['Fly']}
LEGUAN_PICTURES = ['Room/Room.svg', 'Body/Body.svg']
LEGUAN_LAYOUT = ['leguan', 'head', 'mouth', 'flies', 'flyRadius', 'blocker', 'blockerSize', 'flytrigger',
                 'flytriggerSize', 'walls', 'wallSize']
FROG_LEGUAN_SOUNDS = ['GrodilainenCroakSmall', 'GrodilainenCroakFinal', 'GrodilainenTubeIn', 'GrodilainenTubePick',
                      'GrodilainenTubeOut', 'GrodilainenCreamIn', 'GrodilainenCreamPick', 'GrodilainenRub',
                      'LeguanBuzz', 'LeguanPick0', 'LeguanPick1', 'LeguanGulp0', 'LeguanGulp1', 'LeguanSmile']


def load(key):
    with open(os.path.join(ART, key)) as f:
        return json.load(f)


def made(key):
    """Whether the generated folder holds the asset of that key (a JSON kind keeps its ".json" there)."""
    p = os.path.join(ART, key)
    return os.path.isfile(p) or os.path.isfile(p + '.json')


class BuiltContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(ART):
            raise unittest.SkipTest(f'{ART} is not built (./tools/build.sh build content)')
        with open(BUNDLE, 'rb') as f:
            cls.bundle = f.read()

    def in_bundle(self, key):
        return f'{RES}/{key}'.encode() in self.bundle

    def check_ranges(self, description, names, where):
        frames = description['frames']
        self.assertTrue(frames, where)
        for key in frames:
            self.assertTrue(made(key), f'{where}: frame {key}')
        ranges = {r['AnimationName']: r for r in description['ranges']}
        for name in names:
            self.assertIn(name, ranges, where)
            r = ranges[name]
            self.assertGreater(r['AnimFPS'], 0, f'{where} {name}')
            for frame in (r['AnimStartFrame'], r['AnimEndFrame']):
                self.assertTrue(0 <= frame < len(frames), f'{where} {name}: frame {frame} of {len(frames)}')
        self.assertTrue(self.in_bundle(description['atlas']), f'{where}: atlas {description["atlas"]}')

    def test_every_animal_has_both_figures_with_idle_and_select(self):
        for folder, healed in (('SickAnimals', False), ('HealedAnimals', True)):
            for name in ANIMALS:
                where = f'{folder}/{name}'
                with self.subTest(figure=where):
                    description = load(f'{where}/Figure.json')
                    self.assertEqual((description['name'], description['healed']), (name, healed))
                    self.check_ranges(description, ['Idle', 'Select'], where)
                    self.assertGreater(description['collider']['radius'], 0)

    def test_loaders_curtains_and_night_panel(self):
        for name in LOADERS:
            with self.subTest(loader=name):
                self.check_ranges(load(f'Gui/{name}/Loader.json'), ['Load'], name)
        curtains = load('Gui/Curtains/Curtains.json')
        self.assertEqual(set(curtains['curtains']), {'Curtain', 'Stars', 'Clouds'})
        for clip in ('Close', 'Open'):
            self.assertGreater(curtains['clips'][clip], 0)
        for name, pieces in curtains['curtains'].items():
            for p in pieces:
                self.assertTrue(made(p['picture']) and self.in_bundle(p['picture']), f'{name}: {p["picture"]}')
        panel = load('Gui/NightPanel/NightPanel.json')
        self.assertEqual(set(panel['clips']), {'ResetButtonEnter', 'ResetButtonAway'})
        for clip in panel['clips'].values():
            times = [k[0] for k in clip['keys']]
            self.assertEqual((times[0], times[-1]), (0, clip['seconds']))
            self.assertEqual(times, sorted(times))
        for b in panel['buttons'].values():
            self.assertTrue(made(b['picture']))

    def test_named_pieces_are_in_the_bundle(self):
        keys = [f'{m}.mat' for m in MATERIALS] + [f'Audio/Music/{m}.tune' for m in MUSIC]
        keys += [f'Audio/Effects/{e}.wav' for e in EFFECTS]
        keys += [f'Gui/Buttons/{b}{s}.svg' for b in BUTTONS for s in ('', '_Down')]
        for key in keys:
            with self.subTest(key=key):
                self.assertTrue(made(key), key)
                self.assertTrue(self.in_bundle(key), key)
        for m in MATERIALS:  # each material's texture is built too
            self.assertTrue(self.in_bundle(load(f'{m}.mat.json')['mainTexture'][len(RES) + 1:]), m)

    def test_layout_places_every_animal_once_over_pictures_that_exist(self):
        layout = load('WaitingRoom/Layout.json')
        self.assertEqual(sorted(p['name'] for p in layout['places']), sorted(ANIMALS))
        rooms = len(layout['rooms'])
        pictures = list(layout['rooms']) + [layout['radio']['picture'], layout['clock']['picture']]
        pictures += [layout['clock']['hourHand'], layout['clock']['minuteHand']]
        pictures += [p['picture'] for p in layout['parallax'] + layout['skies']]
        for key in pictures:
            self.assertTrue(made(key) and self.in_bundle(key), key)
        for item in layout['places'] + layout['parallax'] + layout['skies'] + [layout['radio'], layout['clock']]:
            self.assertTrue(0 <= item['room'] < rooms, item)
            self.assertLessEqual(abs(item['position'][0]), layout['roomWidth'] / 2, item)
        for end in ('backgroundLeft', 'backgroundRight'):
            for k in ('material', 'materialHD'):
                self.assertIn(layout[end][k], MATERIALS)

    def test_snail_and_turtle_pieces(self):
        for folder, names in SNAIL_TURTLE_FIGURES.items():
            with self.subTest(figure=folder):
                atlas = f'{folder}/{folder.rsplit("/", 1)[-1]}.atlas'  # packed per folder
                self.check_ranges(dict(load(f'{folder}/Figure.json'), atlas=atlas), names, folder)
        for key in SNAIL_TURTLE_PIECES + [f'Audio/Effects/{s}.wav' for s in SNAIL_TURTLE_SOUNDS]:
            with self.subTest(key=key):
                self.assertTrue(key.startswith('Models/') or made(key), key)
                self.assertTrue(self.in_bundle(key), key)
    def test_every_feeding_set_has_its_moods_mouth_and_foods(self):
        for name in FEED_ANIMALS:
            with self.subTest(animal=name):
                feeding = load(f'FeedAnimals/{name}/Set.json')
                self.assertEqual(feeding['name'], name)
                self.assertIn(feeding['mouth']['name'], ('FeedPosition', 'Mouth'))
                moods = FEED_MOODS + (['StartEat', 'EndEat'] if name in FEED_THREE_STEPS else [])
                body = load(f'FeedAnimals/{name}/Body/Figure.json')
                self.check_ranges(body, moods, f'{name} body')
                self.assertTrue(feeding['foods'], name)
                for food in feeding['foods']:
                    figure = load(food['folder'] + '/Figure.json')
                    self.check_ranges(figure, [figure['ranges'][0]['AnimationName']], food['folder'])
                    # one collider per drawing, in the order they are eaten
                    self.assertEqual(len(food['colliders']), len(figure['frames']), food['folder'])
                    for sound in food['biteSounds'] + food['knockSounds']:
                        self.assertIn(sound, FEED_SOUNDS)
                        self.assertTrue(made(f'Audio/Effects/{sound}.wav'), sound)
        for key in ['FeedAnimals/Kitchen.svg', 'FeedAnimals/Table.svg'] + [f'Audio/Effects/{s}.wav' for s in FEED_SOUNDS]:
            self.assertTrue(made(key) and self.in_bundle(key), key)

    def test_frog_and_iguana_pieces(self):
        for root, figures, pictures, names in (
                ('Treatments/Grodilainen', FROG_FIGURES, FROG_PICTURES, FROG_LAYOUT),
                ('Treatments/Leguan', LEGUAN_FIGURES, LEGUAN_PICTURES, LEGUAN_LAYOUT)):
            for folder, ranges in figures.items():
                with self.subTest(figure=folder):
                    description = load(f'{folder}/Figure.json')
                    frames = description['frames']
                    self.assertTrue(frames)
                    for key in frames:
                        self.assertTrue(made(key) and self.in_bundle(key), key)
                    spans = {r['AnimationName']: r for r in description['ranges']}
                    for name in ranges:
                        self.assertIn(name, spans, folder)
                        self.assertTrue(0 <= spans[name]['AnimStartFrame'] <= spans[name]['AnimEndFrame'] < len(frames))
            for key in pictures:
                self.assertTrue(made(f'{root}/{key}') and self.in_bundle(f'{root}/{key}'), f'{root}/{key}')
            layout = load(f'{root}/Layout.json')
            for name in names:
                self.assertIn(name, layout, root)
        for name in FROG_LEGUAN_SOUNDS:
            key = f'Audio/Effects/{name}.wav'
            self.assertTrue(made(key) and self.in_bundle(key), key)

    def test_every_manifest_asset_is_built(self):
        manifest = load('Manifests/Content.json')
        self.assertEqual(manifest['resources'], RES)
        self.assertTrue(manifest['assetPaths'])
        for path in manifest['assetPaths']:
            key = path[len(RES) + 1:]
            with self.subTest(asset=key):
                self.assertTrue(made(key), key)
                self.assertTrue(self.in_bundle(key), key)
        for atlas in manifest['atlases']:
            self.assertTrue(self.in_bundle(atlas), atlas)

    # The budgie's and the worm's treatments: their pictures, figures with every range the code
    # plays, layouts and sounds.
    def test_budgie_and_worm_treatments(self):
        pictures = [f'Treatments/Undulat/Gum/Gum_{k}.svg' for k in range(5)]
        pictures += [f'Treatments/Undulat/{p}.svg' for p in ('Room/Room', 'Bird/Body', 'Bird/WingLeft',
                                                             'Bird/WingRight', 'Gum/Strand', 'Gum/Tip')]
        pictures += ['Treatments/Worm/Room/Room.svg']
        keys = pictures + ['Treatments/Undulat/Layout.json', 'Treatments/Worm/Layout.json']
        keys += [f'Audio/Effects/{n}.wav' for n in BEAK_SOUNDS]
        for key in keys:
            with self.subTest(key=key):
                self.assertTrue(made(key) and self.in_bundle(key), key)
        halves = ['Squash', 'Stretch', 'Standard', 'Happy', 'VeryHappy', 'Idle1', 'Idle2', 'Idle3', 'Idle4',
                  'Angry', 'FullBody', 'Kiss']
        figures = {'Head': halves, 'Tail': halves, 'Knot': ['Knot'], 'Eyes': ['Blink'],
                   'Fullbody': ['FullBody', 'Kiss']}
        for folder, names in figures.items():
            with self.subTest(figure=folder):
                description = load(f'Treatments/Worm/{folder}/Figure.json')
                frames = description['frames']
                for key in frames:
                    self.assertTrue(made(key), key)
                ranges = {r['AnimationName']: r for r in description['ranges']}
                for name in names:
                    self.assertIn(name, ranges, folder)
                    self.assertGreater(ranges[name]['AnimFPS'], 0)
                    self.assertTrue(0 <= ranges[name]['AnimStartFrame'] <= ranges[name]['AnimEndFrame'] < len(frames))
        self.assertEqual(len(load('Treatments/Worm/Knot/Figure.json')['frames']), 5, 'the knot in five frames')
        budgie = load('Treatments/Undulat/Layout.json')
        self.assertEqual(len(budgie['heights']), 5, 'a height for every count of pulls')

    # The guinea pig's and the snake's treatments: their named figures, layout places and sounds.
    def test_guinea_pig_and_snake_treatments(self):
        figures = {'Treatments/Marsvin/Paste': ['Toothpaste'], 'Treatments/Snakey/Body': ['Sway'],
                   'Treatments/Snakey/Head': ['Happy']}
        for folder, names in figures.items():
            with self.subTest(figure=folder):
                atlas = f'{folder}/{folder.rsplit("/", 1)[-1]}.atlas'
                self.check_ranges(load(f'{folder}/Figure.json') | {'atlas': atlas}, names, folder)
        marsvin = load('Treatments/Marsvin/Layout.json')
        for key in ('marsvin', 'eyes', 'mouth', 'cheekLeft', 'cheekRight', 'brushTip', 'brushPaste', 'goOut'):
            self.assertIn(key, marsvin)
        self.assertEqual(len(marsvin['junk']), 4)
        self.assertEqual(len(marsvin['sparkles']), 5)
        snakey = load('Treatments/Snakey/Layout.json')
        self.assertEqual(len(snakey['pieces']), 7)
        for k in range(7):
            self.assertGreaterEqual(len(snakey[f'outline{k}']), 3, k)
            for key in (f'Egg/Piece{k}.svg', f'Egg/Crack{k}.svg'):
                self.assertTrue(made(f'Treatments/Snakey/{key}') and self.in_bundle(f'Treatments/Snakey/{key}'), key)
        for key in ('Treatments/Marsvin/Tube/Tube.svg', 'Treatments/Marsvin/Tube/TubeSqueezed.svg'):
            self.assertTrue(made(key) and self.in_bundle(key), key)
        for sound in ('MarsvinSqueeze', 'MarsvinTrayAway', 'MarsvinPick1', 'MarsvinPick2', 'MarsvinBrush',
                      'MarsvinJunkAway', 'MarsvinTwinkle1', 'MarsvinTwinkle2', 'MarsvinTwinkle3', 'SnakeyCrack1',
                      'SnakeyCrack2', 'SnakeyCrack3', 'SnakeyBurst', 'SnakeyWhistle'):
            key = f'Audio/Effects/{sound}.wav'
            self.assertTrue(made(key) and self.in_bundle(key), key)

if __name__ == '__main__':
    if len(sys.argv) > 1:
        BUILD = os.path.abspath(sys.argv.pop(1))
        ART = os.path.join(BUILD, 'generated-content', 'animal_doctor_art', RES)
        BUNDLE = os.path.join(BUILD, 'package', 'StreamingAssets', 'pawlo')
    unittest.main()
