#!/usr/bin/env python3
"""Writes how the plants look into the game's resources: the material hub's nineteen materials
(Materials/Hub/<field name>.mat, on the game's colour-swap shaders: the plants' body and accessories,
the alga's see-through bubble, the potted plants', the fading and the pipe's), the particle
sprites (Particles/<Name>.svg: a soft puff, a drop, a spark, a crumb, a leaf) and the scene's
particle hub (ParticleSystemHub.prefab: its eighteen strength-based effects, the footstep dust
"FloorFx" among them), and the accessories: AccessoryHub.asset (a blueprint for each accessory
the first plants wear: its id, the attachment point type it fits, its weight and stiffness and its
template) and the templates Accessories/<Name>.prefab (the accessory's model Models/<Name>.mesh, from
the Blender script models/<Name>.py, and the accessory kind it is); and the nurture effects' tuning
(NurtureEffectsConfiguration.asset).
make_looks.py <generated content folder>"""
import json
import os
import sys

from data_files import asset_path, resource, write_if_changed, write_json

SWAP = 'Pipkin/Content/Gruvio/Custom/ColorSwap'
BUBBLE = 'Pipkin/Content/Gruvio/Custom/ColorSwapBubble'
ALGAE_ACCESSORY = 'Pipkin/Content/Gruvio/Custom/ColorSwapAlgaeAccessory'
PIPE = 'Pipkin/Content/Gruvio/Custom/PipeDeform'

# The hub's fields in their order, each with its shader (and a few values of its own).
MATERIALS = [
    ('colorSwapMaterial', SWAP, {}),
    ('pottedPlantMaterial', SWAP, {}),
    ('pottedPlantAccessoryMaterial', SWAP, {}),
    ('pottedPlantTransparentAccessoryMaterial', BUBBLE, {'floats': {'_Alpha': 0.7}}),
    ('pottedPlantEyeMaterial', SWAP, {}),
    ('pottedPlantEyeLidMaterial', SWAP, {}),
    ('pottedPlantMouthMaterial', SWAP, {}),
    ('fadeMaterial', BUBBLE, {'floats': {'_Alpha': 0.5}}),
    ('pipeDeformMaterial', PIPE, {}),
    ('algaBubbleColorSwap', BUBBLE, {'floats': {'_Alpha': 0.55}}),
    ('algaeAccessoryMaterial', ALGAE_ACCESSORY, {}),
    ('mouthMaterial', SWAP, {}),
    ('accessoryMaterial', SWAP, {}),
    ('eyeMaterial', SWAP, {'floats': {'_RimStrength': 0.15}}),
    ('eyeLidMaterial', SWAP, {}),
    ('pottedPlantMouthKeepOriginalColorsMaterial', SWAP, {}),
    ('pottedPlantColorSwappedAccessoryMaterial', SWAP, {}),
    ('mouthKeepOriginalColorsMaterial', SWAP, {}),
    ('colorSwapAccessoryMaterial', SWAP, {}),
]

SPRITE_SIZE = 64


def sprite_svg(body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SPRITE_SIZE}" height="{SPRITE_SIZE}" '
            f'viewBox="0 0 64 64">\n  <!-- {comment} -->\n  {body}\n</svg>\n')


# White pictures: the particles' start colours tint them.
SPRITES = {
    'Puff': ('<circle cx="32" cy="32" r="26" fill="#ffffff" fill-opacity="0.45"/>'
             '<circle cx="32" cy="32" r="18" fill="#ffffff" fill-opacity="0.7"/>'
             '<circle cx="26" cy="26" r="8" fill="#ffffff"/>', 'A soft round puff of dust or steam.'),
    'Drop': ('<path d="M32,6 C40,22 50,32 50,42 A18,18 0 0 1 14,42 C14,32 24,22 32,6 Z" fill="#ffffff"/>'
             '<ellipse cx="25" cy="40" rx="4" ry="7" fill="#ffffff" fill-opacity="0.5"/>', 'A drop of water.'),
    'Spark': ('<path d="M32,4 L38,26 L60,32 L38,38 L32,60 L26,38 L4,32 L26,26 Z" fill="#ffffff"/>'
              '<circle cx="32" cy="32" r="7" fill="#ffffff"/>', 'A four-pointed spark.'),
    'Crumb': ('<path d="M14,30 Q18,12 36,14 Q54,18 50,36 Q46,52 28,50 Q12,46 14,30 Z" fill="#ffffff"/>',
              'A round crumb.'),
    'Leaf': ('<path d="M8,56 Q10,14 56,8 Q52,52 8,56 Z" fill="#ffffff"/>'
             '<path d="M10,54 L50,14" stroke="#000000" stroke-opacity="0.15" stroke-width="3"/>', 'A small leaf.'),
}


def sprite(name):
    return asset_path('Particles', name + '.svg')


def system(**values):
    return values


FADE = '#ffffff00'

# Each effect: strength curves ([strength, modifier] keys) and its particle systems. Footsteps
# and landings burst; drips, puddles, trails and the warm glow are paced by time or distance.
EFFECTS = {
    'warmParticleSystem': {
        'rate': [[0, 0.5], [1, 1]],
        'systems': [system(lifetime=[0.8, 1.4], speed=[0.2, 0.5], size=[0.05, 0.12], color='#ffcf5a',
                           color2='#ff8a3d', gravity=-0.05, rate=8, shape='Sphere', radius=0.35, endSize=0.4,
                           endColor=FADE, sprite=sprite('Spark'), max=120)]},
    'warmTrailParticleSystem': {
        'rate': [[0, 0.2], [1, 1.5]], 'size': [[0, 0.6], [1, 1.2]],
        'systems': [system(lifetime=[0.4, 0.7], speed=[0.0, 0.2], size=[0.1, 0.2], color='#ffb347',
                           color2='#ff7043', rate=4, rateOverDistance=6, shape='Sphere', radius=0.2, endSize=0.2,
                           endColor=FADE, sprite=sprite('Spark'), max=150)]},
    'drippingParticleSystem': {
        'rate': [[0, 0], [1, 1]],
        'systems': [system(lifetime=[0.6, 0.9], speed=[0.0, 0.3], size=[0.05, 0.09], color='#8fd3ff',
                           color2='#5ab4f0', gravity=0.6, rate=5, shape='Point', endSize=0.8,
                           sprite=sprite('Drop'), max=80)]},
    'drippingTurnParticleSystem': {
        'rate': [[0, 0.5], [1, 2]], 'speed': [[0, 0.5], [1, 1.5]],
        'systems': [system(lifetime=[0.4, 0.7], speed=[1.0, 2.0], size=[0.04, 0.08], color='#8fd3ff',
                           gravity=0.8, burst=[3, 6], shape='Cone', radius=0.1, angle=40, endSize=0.6,
                           sprite=sprite('Drop'), max=80)]},
    'puddlesParticleSystem': {
        'size': [[0, 0.5], [2, 1.5]], 'rate': [[0, 0.5], [2, 1]],
        'systems': [system(lifetime=[1.5, 2.5], speed=0, size=[0.25, 0.45], color='#7cc4f5a0', rate=2,
                           burst=[1, 1], shape='Circle', radius=0.1, endSize=1.4, endColor=FADE, max=30)]},
    'bounceSplashParticleSystem': {
        'rate': [[0, 0.3], [1, 1], [3, 2]], 'speed': [[0, 0.5], [3, 1.5]],
        'systems': [system(lifetime=[0.4, 0.7], speed=[1.5, 3.0], size=[0.05, 0.1], color='#8fd3ff',
                           gravity=0.9, burst=[6, 10], shape='Hemisphere', radius=0.2, endSize=0.5,
                           sprite=sprite('Drop'), max=120)]},
    'floorParticleSystem': {
        'rate': [[0, 0.5], [1, 1], [4, 2.5]], 'speed': [[0, 0.6], [1, 1], [4, 1.6]],
        'size': [[0, 0.7], [1, 1], [4, 1.8]], 'shape': [[0, 0.8], [4, 1.6]],
        'systems': [system(lifetime=[0.5, 0.9], speed=[0.4, 1.1], size=[0.08, 0.18], color='#e3d2b8',
                           color2='#c9b396', gravity=-0.02, burst=[3, 6], shape='Hemisphere', radius=0.15,
                           endSize=2.0, endColor=FADE, drag=2.0, sprite=sprite('Puff'), max=200)]},
    'footstepsInWaterParticleSystem': {
        'rate': [[0, 0.5], [1, 1], [4, 2]],
        'systems': [system(lifetime=[0.8, 1.4], speed=[0.2, 0.6], size=[0.05, 0.12], color='#e6f6ff',
                           gravity=-0.2, burst=[3, 5], shape='Hemisphere', radius=0.15, endSize=1.4,
                           endColor=FADE, max=100)]},
    'mushroomExplostionParticles': {
        'systems': [system(lifetime=[0.6, 1.0], speed=[2.0, 4.0], size=[0.1, 0.2], color='#f7e17a',
                           color2='#f48fb1', gravity=0.5, burst=[12, 18], shape='Sphere', radius=0.2,
                           endSize=0.3, endColor=FADE, sprite=sprite('Spark'), max=120)]},
    'speedParticleSystem': {
        'size': [[0, 0.5], [1, 1]],
        'systems': [system(lifetime=[0.3, 0.5], speed=[0.0, 0.2], size=[0.1, 0.18], color='#ffffffc0',
                           rate=20, rateOverDistance=8, shape='Sphere', radius=0.25, endSize=0.2,
                           endColor=FADE, max=150)]},
    'spitParticles': {
        'systems': [system(lifetime=[0.3, 0.6], speed=[1.5, 3.0], size=[0.05, 0.1], color='#cfe8a9',
                           gravity=0.5, burst=[5, 8], shape='Cone', radius=0.05, angle=20, endSize=0.5,
                           endColor=FADE, max=60)]},
    'fartParticles': {
        'systems': [system(lifetime=[0.8, 1.3], speed=[0.5, 1.0], size=[0.15, 0.3], color='#c8e6a0a0',
                           gravity=-0.1, burst=[5, 8], shape='Cone', radius=0.1, angle=35, endSize=2.0,
                           endColor=FADE, sprite=sprite('Puff'), max=60)]},
    'landParticles': {
        'rate': [[0, 0.5], [1, 1], [3, 2]], 'size': [[0, 0.8], [3, 1.6]],
        'systems': [system(lifetime=[0.5, 0.9], speed=[1.0, 2.2], size=[0.1, 0.22], color='#e3d2b8',
                           gravity=0.1, burst=[8, 12], shape='Circle', radius=0.25, endSize=2.2, endColor=FADE,
                           drag=2.5, sprite=sprite('Puff'), max=150)]},
    'seedPoof': {
        'systems': [system(lifetime=[0.5, 0.8], speed=[1.0, 2.0], size=[0.1, 0.2], color='#fff3c4',
                           burst=[10, 14], shape='Sphere', radius=0.15, endSize=1.5, endColor=FADE, drag=2.0,
                           sprite=sprite('Puff'), max=80)]},
    'chewingParticles': {
        'systems': [system(lifetime=[0.4, 0.7], speed=[0.5, 1.2], size=[0.04, 0.08], color='#c58b4a',
                           color2='#8d5a2b', gravity=0.6, rate=6, loop=True, shape='Cone', radius=0.05,
                           angle=30, endSize=0.7, sprite=sprite('Crumb'), max=60)]},
    'pukeParticles': {
        'systems': [system(lifetime=[0.5, 0.9], speed=[1.5, 2.8], size=[0.06, 0.12], color='#b5d86a',
                           color2='#8fbf3f', gravity=0.8, burst=[10, 16], shape='Cone', radius=0.05, angle=25,
                           endSize=0.6, sprite=sprite('Crumb'), max=80)]},
    'nutritionTriggerParticles': {
        'systems': [system(lifetime=[0.5, 0.8], speed=[1.0, 2.5], size=[0.08, 0.16], color='#fff59d',
                           color2='#ffffff', burst=[10, 14], shape='Sphere', radius=0.2, endSize=0.3,
                           endColor=FADE, sprite=sprite('Spark'), max=80)]},
    'pottedPlantSegmentRemovalParticles': {
        'systems': [system(lifetime=[0.6, 1.0], speed=[1.0, 2.0], size=[0.08, 0.16], color='#8bc34a',
                           color2='#c5e1a5', gravity=0.4, burst=[6, 10], shape='Sphere', radius=0.15,
                           endSize=0.6, sprite=sprite('Leaf'), max=80)]},
}


# The accessories: (id, point type, kind, weight 0..100, stiffness: below 1 it jiggles).
ACCESSORIES = [
    ('FlowerLilyBlob', 'Blob', 'Accessory', 30, 0.6),
    ('FlowerLilyBranch', 'Branch', 'Accessory', 20, 0.5),
    ('AlgaeWaterMelonSnowBlob', 'Blob', 'Accessory', 45, 0.4),
    ('AlgaeWaterMelonSnowBranch', 'Branch', 'Accessory', 15, 0.3),
    ('Eye01', 'Eye', 'Eye', 5, 1.0),
    ('AlgaeEye01', 'Eye', 'Eye', 5, 1.0),
    ('Mouth01', 'Mouth', 'Mouth', 5, 1.0),
    ('Mouth02', 'Mouth', 'Mouth', 5, 1.0),
]


# The face animators (make_face_animators.py) the eyes and mouths run.
FACE_CONTROLLERS = {'Eye': {'controller': asset_path('Animators', 'EyeController.asset')},
                    'Mouth': {'controller': asset_path('Animators', 'MouthController.asset')}}


def accessory_hub():
    blueprints = []
    for name, point, kind, weight, stiffness in ACCESSORIES:
        blueprints.append({'name': name + '_blueprint', 'id': name, 'attachmentPointType': point,
                           'basePrefab': 'Accessories/' + name + '.prefab', 'weight': weight,
                           'stiffness': stiffness, 'squishyness': 1.0})
    return {'$type': 'Gruvio.AccessoryHub', '_blueprints': blueprints}


# The stations' lasting effects: a wet plant tints blue and swells up to 1.5 times as it soaks, a
# warm one glows orange (its leaves less so).
NURTURE = {
    '$type': 'Gruvio.NurtureEffectsConfiguration',
    'maxWarmTintAmount': 0.55, 'greenTintAmountMultiplier': 0.35, 'warmTintColor': [1.0, 0.55, 0.25, 1.0],
    'wetFactor': {'keys': [[0, 0], [0.5, 0.35], [1, 0.5]]},
    'wetTintColorGradient': [[0, [0.7, 0.85, 1.0]], [1, [0.35, 0.55, 0.95]]],
    'wetnessToScaleCurve': {'keys': [[0, 0], [1, 1]], 'interpolation': 'smooth'},
    'wetnessScaleAnimationChangeCurve': {'keys': [[0, 0], [0.3, 1.1], [0.6, 1]], 'interpolation': 'smooth'},
    'wetnessScaleAnimationLoopCurve': {'keys': [[0, 0], [0.5, 0.03], [1, 0]], 'interpolation': 'smooth'},
}


def main(out):
    for name, shader, extra in MATERIALS:
        write_json(resource(out, 'Materials', 'Hub', name + '.mat.json'), dict({'shader': shader}, **extra))
    for name, (body, comment) in SPRITES.items():
        path = resource(out, 'Particles', name + '.svg')
        write_if_changed(path, sprite_svg(body, comment))
        meta = {'sprite': {'pivot': [0.5, 0.5], 'pixelsPerUnit': 64}}
        write_if_changed(path + '.meta', json.dumps(meta, indent=2) + '\n')
    write_json(resource(out, 'AccessoryHub.asset.json'), accessory_hub())
    write_json(resource(out, 'NurtureEffectsConfiguration.asset.json'), NURTURE)
    for name, point, kind, weight, stiffness in ACCESSORIES:
        write_json(resource(out, 'Accessories', name + '.prefab.json'),
                   dict({'$template': 'Gruvio.AccessoryTemplate', 'name': name, 'kind': kind,
                         'model': asset_path('Models', name + '.mesh'), 'rigged': kind in ('Eye', 'Mouth'),
                         'shader': SWAP}, **FACE_CONTROLLERS.get(kind, {})))
    write_json(resource(out, 'ParticleSystemHub.prefab.json'),
               {'$template': 'Gruvio.ParticleSystemHub', 'effects': EFFECTS})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_looks.py <generated content folder>')
    main(sys.argv[1])
