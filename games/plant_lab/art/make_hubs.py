#!/usr/bin/env python3
"""Writes the plant lab's hubs and plant templates into the game's resources:
PlantHub.asset (the blueprints of the first plants, FlowerLily and AlgaeWaterMelonSnow, each with
its colour set, accessories, likes, call and evolutions (the lily warmed turns alga, the alga soaked
turns lily), and of the special plant their crossing makes),
VoiceToMouthAnimations.asset (which mouth animation
goes with which voice clip) and the plants' templates Plants/<plant>_prefab.prefab (the plant's
model Models/<plant>.mesh and its scale), named after the blueprints as the plant manager derives
them, and the grow-light station's settings Data/GrowLightSettings.json (the lever's levels: the
ray's colour, wiggle speed, strength and frequency at each; the side cable's links: how fast each
follows the one above). The special plant wears the lily's model and voice in a colour set, face
and accessories of its own (its cross-breed record), and its template is the lily's. The
accessories' hub and templates are make_looks.py's.
make_hubs.py <generated content folder>"""
import sys

import breed_content
import plant_clips
from data_files import asset_path, resource, write_json

# A plant's call is the sound set of its clip in the game's scope (make_sounds.py writes the clip).
def call(plant):
    return {'kind': 'effect', 'clips': [f'Audio/Calls/{plant}.ogg'], 'baseVolume': 0.9, 'randomPitch': True,
            'pitchRange': [0.95, 1.05]}


PLANTS = [
    {
        'name': 'FlowerLily_blueprint', 'plantName': 'plant_flower_lily', 'group': 'Flower', 'type': 'FlowerLily',
        'personalityType': 'Happy', 'colorSetIndex': 0, 'seedlingType': 'SeedlingFlower', 'seedType': 'A',
        'weight': 3, 'density': 0.8, 'blobAccessory': 'FlowerLilyBlob', 'branchAccessory': 'FlowerLilyBranch',
        'eyeAccessory': 'Eye01', 'mouthAccessory': 'Mouth01', 'eyePlayback': 'Synced', 'likesLight': True,
        'likedNutrients': ['Fertilizer'], 'dislikedNutriens': ['Chemical'], 'likesWater': True,
        'uniqueCall': call('FlowerLily'), 'voicePitch': 1.1,
        'evolutions': [{'trigger': 'Warm', 'evolvesTo': 'AlgaeWaterMelonSnow', 'seed': 'B'}],
        'breedAttributes': {'size': 0.4, 'crookedness': 0.1, 'bodySize': 0.2, 'headSize': 0.6, 'mouthSize': 0.4,
                            'eyeSize': 0.6, 'branchiness': 0.5, 'blobbiness': 0.3, 'animationSpeed': 0.5,
                            'walkingSpeed': 0.5, 'plantIdCurves': 'None', 'curveCombineValue': 0.5,
                            'plantIdVoiceHub': 'None', 'combinedPitchValue': 0.5},
        'scale': 1.0,
    },
    {
        'name': 'AlgaeWaterMelonSnow_blueprint', 'plantName': 'plant_algae_watermelon_snow', 'group': 'Algae',
        'type': 'AlgaeWaterMelonSnow', 'personalityType': 'Energetic', 'colorSetIndex': 1,
        'seedlingType': 'SeedlingAlgae', 'seedType': 'B', 'weight': 2, 'density': 1.2,
        'blobAccessory': 'AlgaeWaterMelonSnowBlob', 'branchAccessory': 'AlgaeWaterMelonSnowBranch',
        'eyeAccessory': 'AlgaeEye01', 'mouthAccessory': 'Mouth02', 'eyePlayback': 'FullRandom', 'likesLight': False,
        'likedNutrients': ['Manure'], 'dislikedNutriens': ['Fertilizer'], 'likesWater': True,
        'uniqueCall': call('AlgaeWaterMelonSnow'), 'voicePitch': 1.3,
        # Soaked through under the hose, the alga blooms back into a lily.
        'evolutions': [{'trigger': 'Wet', 'evolvesTo': 'FlowerLily', 'seed': 'A'}],
        'breedAttributes': {'size': 0.3, 'crookedness': 0.0, 'bodySize': 0.6, 'headSize': 0.3, 'mouthSize': 0.5,
                            'eyeSize': 0.5, 'branchiness': 0.2, 'blobbiness': 0.8, 'animationSpeed': 0.6,
                            'walkingSpeed': 0.4, 'plantIdCurves': 'None', 'curveCombineValue': 0.5,
                            'plantIdVoiceHub': 'None', 'combinedPitchValue': 0.5},
        'scale': 1.0,
    },
]

# The special plant the machine makes of a lily and a watermelon-snow alga (in either bottle): a
# snow lily, the lily's model and eyes in lilac with the alga's mouth and blob. Its plant name is a key
# of the string tables like the others'.
SPECIAL = {
    'name': 'SpecialLilyRafflesia_blueprint', 'plantName': 'plant_special_snow_lily', 'group': 'Flower',
    'type': 'SpecialLilyRafflesia', 'personalityType': 'Mischievous', 'colorSetIndex': 10,
    'seedlingType': 'SeedlingFlower', 'seedType': 'C', 'weight': 3, 'density': 1.0,
    'blobAccessory': 'AlgaeWaterMelonSnowBlob', 'branchAccessory': 'FlowerLilyBranch',
    'eyeAccessory': 'Eye01', 'mouthAccessory': 'Mouth02', 'eyePlayback': 'FullRandom', 'likesLight': True,
    'likedNutrients': ['Fertilizer', 'Manure'], 'dislikedNutriens': ['Chemical'], 'likesWater': True,
    'uniqueCall': dict(call('FlowerLily'), pitchRange=[1.15, 1.25]), 'voicePitch': 1.25,
    'isSpecialCrossBreed': True, 'crossBreedA': 'FlowerLily', 'crossBreedB': 'AlgaeWaterMelonSnow',
    # Fed fast, the snow lily thaws back into a lily.
    'evolutions': [{'trigger': 'Fast', 'evolvesTo': 'FlowerLily', 'seed': 'A'}],
    'originalBlueprint': 'FlowerLily_blueprint',
    'breedAttributes': {'size': 0.45, 'crookedness': 0.1, 'bodySize': 0.4, 'headSize': 0.55, 'mouthSize': 0.45,
                        'eyeSize': 0.6, 'branchiness': 0.4, 'blobbiness': 0.7, 'animationSpeed': 0.55,
                        'walkingSpeed': 0.45, 'plantIdCurves': 'None', 'curveCombineValue': 0.5,
                        'plantIdVoiceHub': 'None', 'combinedPitchValue': 0.5},
    'scale': 1.0,
}
SPECIAL['crossBreedData'] = {
    'breedAttributes': SPECIAL['breedAttributes'], 'colorSetIndex': SPECIAL['colorSetIndex'],
    'blobAccessories': [SPECIAL['blobAccessory']], 'branchAccessories': [SPECIAL['branchAccessory']],
    'eyeID': SPECIAL['eyeAccessory'], 'mouthID': SPECIAL['mouthAccessory'],
    'personality': SPECIAL['personalityType'], 'weight': SPECIAL['weight'],
}
# (the kind whose model, template, shaping and voice the special plant borrows)
SPECIAL_LOOKS = 'FlowerLily'

# Voice clips and the mouth states they open (by the mouth animator's state names).
# The plants draw with the colour swap shader, which takes the colour set as _Color1.._Color4.
PLANT_SHADER = 'Pipkin/Content/Gruvio/Custom/ColorSwap'

VOICE_TO_MOUTH = [
    ('Hello', 'MouthTalk'), ('Happy', 'MouthSmileOpen'), ('Surprised', 'MouthSurprised'), ('Yawn', 'MouthYawn'),
] + [(f'{plant}_{voice}', mouth) for plant in ('FlowerLily', 'AlgaeWaterMelonSnow') for voice, mouth in (
    # The plants' voices (make_sounds_voice.py) and the mouth state each opens.
    ('annoyedGrunt', 'MouthAngryLoop'), ('anticipation', 'MouthReactWow'), ('disgusted', 'MouthReactDisgust'),
    ('dislike', 'MouthReactDislike'), ('eating', 'MouthReactTasty'), ('feelNice', 'MouthReactNiceAaa'),
    ('feelReallyNice', 'MouthReactNiceOoo'), ('happyEvolution', 'MouthReactHappy'), ('hurtGrunt', 'MouthReactShocked'),
    ('powerup', 'MouthReactWow'), ('puke', 'MouthReactPuke'), ('singing', 'MouthHappyLoop'),
    ('surprisedHappy', 'MouthReactSurprised'), ('surprisedScared', 'MouthReactScared'),
    ('tickledLaugh', 'MouthReactLaughter'), ('yummy', 'MouthReactTasty'))]


# The grow light's lever levels: a soft yellow, a warm orange and a hot coral ray, wiggling faster and
# wider each level; its side cable: three links, each following the one above a little slower.
GROW_LIGHT_SETTINGS = {
    'levels': [
        {'color': [255, 236, 150, 255], 'speed': 1.0, 'strength': 0.03, 'frequence': 1.0},
        {'color': [255, 190, 110, 255], 'speed': 2.0, 'strength': 0.06, 'frequence': 1.5},
        {'color': [255, 140, 110, 255], 'speed': 3.5, 'strength': 0.1, 'frequence': 2.0},
    ],
    'cable': [{'speed': 5.0}, {'speed': 4.0}, {'speed': 3.0}],
}


def template_name(blueprint):
    """The plant manager's rule: the blueprint's name without "_blueprint"."""
    return blueprint['name'].replace('_blueprint', '')


def main(out):
    blueprints = [{k: v for k, v in p.items() if k != 'scale'} for p in PLANTS]
    blueprints = [dict(b, **breed_content.blueprint_fields(b['type'])) for b in blueprints]
    special = {k: v for k, v in SPECIAL.items() if k != 'scale'}
    blueprints.append(dict(special, **breed_content.blueprint_fields(SPECIAL_LOOKS)))
    write_json(resource(out, 'PlantHub.asset.json'), {'$type': 'Gruvio.PlantHub', '_blueprints': blueprints})
    write_json(resource(out, 'VoiceToMouthAnimations.asset.json'),
               {'$type': 'Gruvio.VoiceToMouthAnimationBlueprint',
                'mapping': [{'voiceClipName': v, 'mouthAnimation': m} for v, m in VOICE_TO_MOUTH]})
    write_json(resource(out, 'Data', 'GrowLightSettings.json'), GROW_LIGHT_SETTINGS)
    for plant in PLANTS:
        name = template_name(plant)
        write_json(resource(out, 'Plants', name + '_prefab.prefab.json'),
                   {'$template': 'Gruvio.PlantTemplate', 'name': name,
                    'model': asset_path('Models', plant['type'] + '.mesh'), 'scale': plant['scale'],
                    'shader': PLANT_SHADER,
                    'animator': asset_path('Animators', plant['type'] + 'Controller.asset'),
                    'loopingClips': sorted(plant_clips.LOOPING)})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_hubs.py <generated content folder>')
    main(sys.argv[1])
