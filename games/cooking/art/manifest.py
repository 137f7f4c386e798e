#!/usr/bin/env python3
"""Writes the kitchen's content manifest, Manifests/Content.json, after every make_*.py has run:
every key the generators made (their shares in Manifests/Parts/), the 3-D models the Blender scripts
in models/ make with the clips and bones the game finds by name, and the names the game's parts
play and look up (the two sound banks' fields, the plates' clips, the board's corners). The
content test (tests/test_content.py) checks every entry against the built content.
manifest.py <generated content folder>"""
import json
import os
import sys

from brasko_art import model_key, resource, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
PLATE_CLIPS = ['InitTouch', 'ExitTouch', 'ConfirmTouch', 'Idle']
PLATE_BONES = ['Root', 'Plate', 'Body', 'Head']

# Models with a skeleton: the clips and bones the game looks up by name.
RIGS = {
    'CharacterPlateGirl': (PLATE_CLIPS, PLATE_BONES),
    'CharacterPlateBoy': (PLATE_CLIPS, PLATE_BONES),
    'CharacterPlateMonster': (PLATE_CLIPS, PLATE_BONES),
    'CuttingBoard': (['Rest'], ['Board', 'Min', 'Max', 'FoodSpawner']),
    'SliceSplash': (['Splash'], ['SliceRoot', 'Middle'] + [f'Drop{i}' for i in range(1, 9)]),
    'Loader': (['Appear', 'Loading', 'Disappear'], ['Loader', 'Mill', 'Top']),
    'DrinkingStraw': (['Rest'], ['StrawBottom', 'StrawMid', 'StrawTip']),
    'Lemon': (['Squeeze', 'Rest'], ['Lemon']),
    'Oven': (['OnLoop', 'OffLoop'], ['Oven', 'Light']),
    'EggClock': (['EggClockStart', 'EggClockCountDown', 'EggClockRing'], ['Clock', 'Dial']),
    'Juicer': (['LidOpenAnimation', 'LidCloseAnimation'], ['Juicer', 'Lid']),
    'JuicerStream': (['StreamStart', 'StreamIdle', 'StreamEnd'], ['Stream']),
    'FryingPan': (['Rest'], ['Pan', 'Center', 'container']),
    'BoilerPot': (['Rest'], ['Pot', 'Center', 'container']),
}
# The eaters: the 35 clips the eater plays by name and the bones its face and loader find.
EATER_CLIPS = ['IdleClip', 'OpenMouthClip', 'MouthOpenIdelClip', 'CloseMouthClip', 'OpenMouthDrinkClip',
               'MouthOpenIdelDrinkClip', 'CloseMouthDrinkClip', 'ChewingSmall', 'ChewingMedium', 'ChewingBig',
               'DrinkingClip', 'HappyReactionClip1', 'HappyReactionClip2', 'DislikeReactionClip', 'SuperLoveFoodClip',
               'LoveFoodClip', 'LikeFoodClip', 'NeutralFoodClip', 'DislikeFoodClip', 'HateFoodClip1', 'BurpFoodClip',
               'IgnoreFoodInClip', 'IgnoreFoodIdleClip', 'IgnoreFoodOutClip', 'SaltyFoodClip', 'PepperyFoodClip',
               'HotSauceFoodClip', 'SourFoodClip', 'WarmFoodClip', 'HotFoodClip', 'SpitOutClip', 'ConfusedClip',
               'FaintClip', 'ReatToOverSpiceClip', 'GreetingClip']
EATER_BONES = ['LeftEye', 'RightEye', 'NeckBone', 'HeadBone', 'EatingPos', 'DrinkTargets', 'InnerCollider',
               'OuterCollider']
for _eater in ('Girl', 'Boy', 'Monster'):
    RIGS[_eater + '_rig'] = (EATER_CLIPS, EATER_BONES)
# The shelf's tool buttons: the clips a button plays as it is chosen and let go.
TOOL_BUTTON_CLIPS = ['Activate', 'ActiveIdle', 'Deactivate']
for _tool in ('CharacterView', 'CuttingBoard', 'Boiler', 'FryingPan', 'Juicer', 'Oven', 'DeepFryer'):
    RIGS['ToolButton' + _tool] = (TOOL_BUTTON_CLIPS, ['Button'])
# Models that models/folder.txt routes out of the Models folder: their scoped keys.
ROUTED = {'Girl_rig': 'Character/Girl_rig.mesh', 'Boy_rig': 'Character/Boy_rig.mesh',
          'Monster_rig': 'Character/Monster_rig.mesh'}


def main(out):
    parts_dir = resource(out, 'Manifests', 'Parts')
    parts = {}
    for name in sorted(os.listdir(parts_dir)):
        if name.endswith('.json') and name != 'sound_recipes.json':
            with open(os.path.join(parts_dir, name)) as f:
                parts[name[:-5]] = json.load(f)
    models = {}
    for script in sorted(os.listdir(os.path.join(HERE, 'models'))):
        if script.endswith('.py'):
            name = script[:-3]
            clips, bones = RIGS.get(name, ([], []))
            models[name] = {'key': model_key(name), 'clips': clips, 'bones': bones}
    for name, key in ROUTED.items():
        if name in models:
            models[name]['key'] = key
    write_json(resource(out, 'Manifests', 'Content.json'), {'parts': parts, 'models': models})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: manifest.py <generated content folder>')
    main(sys.argv[1])
