#!/usr/bin/env python3
"""Writes the elements lab's object templates ("Blob/<path>.prefab", "$template" content files)
and materials ("Materials/<name>.mat"), the authored values of the components each template
carries under the components' field names, and the models, textures and sounds they use by their
scoped keys (every one made by this folder's other scripts and models/):

- the effect templates the creature loads by name: Blob/EvolvingEffectTrailing,
  Blob/EvolvingEffect, Blob/BlobIceBlock (five ice meshes from intact to most cracked, the
  collision outline, crack and break effects), Blob/BlobSnow, Blob/BlobSplatController,
  Blob/BlobRain, Blob/BlobGasSmokeTrail, Blob/BlobSmokeIdle, Blob/BlobSmokeTrail,
  Blob/BlobElectricity, Blob/BlobGasLightning, Blob/MiniBlobController (the three mini kinds, each
  with faces and a shadow), Blob/BlobSweat;
- what those name: Blob/Effects/* (splat decal, splat burst, spark, ice crack and break),
  Blob/Minis/* (mini creatures, their faces and shadow);
- the element descriptions' faces (Blob/Faces/*: model, clips, joints, eyelids), voices
  (Blob/Voices/*: the five sound groups) and gas puffs (Blob/Gas/*);
- Manifests/Content.json: every key this folder makes, by kind, for the content tests.
A particle effect is described by its look ("particles": texture, colour, rate, life, size, speed,
spread, gravity, burst) for the builder of the component that owns it.
make_templates.py <generated content folder>"""
import os
import sys

import make_elements
import make_sounds
import make_textures
import zintra_faces
from zintra_art import RESOURCES, hex_colour, model_key, resource, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
SHADERS = 'Pipkin/Content/Zintra/'


def tex(folder, name):
    return f'Textures/{folder}/{name}.png'


def particles(texture, colour='#ffffff', rate=10.0, life=1.0, size=0.3, speed=1.0, spread=360.0, gravity=0.0,
              burst=0, loop=True, collide=False):
    return {'texture': texture, 'color': hex_colour(colour), 'rate': rate, 'lifetime': life, 'startSize': size,
            'speed': speed, 'spread': spread, 'gravity': gravity, 'burst': burst, 'loop': loop, 'collide': collide}


MATERIALS = {
    # The creature's body: its texture, an evolution's blend towards another texture or a colour.
    'BlobTexMat': {'shader': SHADERS + 'BlobTex', 'floats': {'_Progress': 0.0},
                   'colors': {'_Tint': '#ffffff00'}, 'vectors': {'_Scale': [1, 1, 1, 1]}},
    'BlobTex2TexMat': {'shader': SHADERS + 'BlobTex2Tex', 'floats': {'_Progress': 0.0},
                       'colors': {'_Tint': '#ffffff00'}, 'vectors': {'_Scale': [1, 1, 1, 1]}},
    'BlobTex2ColorMat': {'shader': SHADERS + 'BlobTex2Color', 'floats': {'_Progress': 0.0},
                         'colors': {'_Tint': '#ffffff00', '_SecondColor': '#ffffff'},
                         'vectors': {'_Scale': [1, 1, 1, 1]}},
    # The gas cloud and the faces of gas elements.
    'GasCloudMat': {'shader': SHADERS + 'GasCloud', 'mainTexture': tex('Gas', 'GasCloud'),
                    'colors': {'_Color': '#ffffff', '_ShineColor': '#ffffff', '_ShadowColor': '#000000'},
                    'floats': {'_ShineSize': 1.5, '_ShadowOffset': 1.0, '_ShadowSize': 4.0},
                    'vectors': {'_Center': [0, 0, 0, 0], '_Scale': [1, 1, 1, 1]}},
    'BlobGasFaceMaterial': {'shader': SHADERS + 'GasFace', 'color': '#ffffffcc'},
    # Faces, minis, splats, decorations and effects.
    'FaceMat': {'shader': SHADERS + 'VertexColor'},
    'MiniBlobMat': {'shader': SHADERS + 'MiniBlob', 'colors': {'_Color': '#ffffff'},
                    'vectors': {'_Scale': [1, 1, 1, 1]}},
    'SplatMat': {'shader': SHADERS + 'Splat', 'mainTexture': tex('Effects', 'Splat'),
                 'colors': {'_Color': '#ffffff'}, 'vectors': {'_Scale': [1, 2, 1, 1]}},
    'IceMat': {'shader': SHADERS + 'Ice', 'color': '#d8f3ffd0'},
    'ShadowMat': {'shader': SHADERS + 'Shadow', 'mainTexture': tex('Effects', 'Shadow'),
                  'colors': {'_Color': '#3a2a4a80'}},
    'ParticleMat': {'shader': SHADERS + 'Particle', 'colors': {'_Color': '#ffffff'}},
    'LinesMat': {'shader': 'Lines/Colored Blended'},
}


def mat(name):
    return f'Materials/{name}.mat'


def material_file(m):
    """A material as the engine's material reader takes it: it finds its textures by their path in
    the bundle, not by the game's scoped keys, so those are written out in full."""
    out = dict(m)
    if 'mainTexture' in out:
        out['mainTexture'] = RESOURCES + '/' + out['mainTexture']
    if 'textures' in out:
        out['textures'] = {k: RESOURCES + '/' + v for k, v in out['textures'].items()}
    return out


def face(style):
    return {'$template': 'Zintra.BlobFace', 'model': model_key(style), 'material': mat('FaceMat'),
            'BlobFaceMetaData': {'EyeLidControl': zintra_faces.STYLES[style]['lids']},
            'joints': zintra_faces.JOINT_PATHS if zintra_faces.STYLES[style]['lids'] else
            {k: v for k, v in zintra_faces.JOINT_PATHS.items() if not k.startswith('eyeLid')},
            'clips': {name: {'seconds': s, 'loop': loop} for name, (s, loop) in zintra_faces.CLIPS.items()}}


def voice(groups):
    t = {'$template': 'Zintra.BlobVoice', 'folder': make_sounds.VOICE_FOLDER}
    for group, entries in make_sounds.VOICE_GROUPS.items():
        t[group] = [e[0] for i, e in enumerate(entries) if i in groups.get(group, range(len(entries)))]
    return t


# Where a mini's face sits on it, in the mini's own units: on the front of its body (toward the
# camera, which looks along +z), clear of it also when a bounce swells the body by a fifth (the
# round body is 0.84 deep, the hard one 0.7, the gas one about 0.6).
MINI_FACE_AT = [0.0, 0.0, -0.52]


def mini(model, gas=False):
    return {'$template': 'Zintra.MiniBlob', 'model': model_key(model), 'material': mat('MiniBlobMat'),
            'FaceTemplates': ['Blob/Minis/MiniFace1', 'Blob/Minis/MiniFace2'], 'ShadowTemplate': 'Blob/Minis/MiniShadow',
            'BlobGasFaceMaterial': mat('BlobGasFaceMaterial') if gas else '', 'body': {'radius': 0.5},
            'toyDrag': True}


def templates():
    ice_meshes = [model_key(f'BlobIceBlock{k}') for k in range(5)]
    t = {
        'Blob/EvolvingEffectTrailing': {'$template': 'Zintra.EffectGroup', 'followCreature': True, 'particles': [
            particles(tex('Effects', 'Sparkle'), '#fff3a8', rate=40, life=0.9, size=0.35, speed=1.5),
            particles(tex('Effects', 'Spark'), '#ffd1f0', rate=0, life=0.6, size=0.6, speed=4, burst=30, loop=False)]},
        'Blob/EvolvingEffect': {'$template': 'Zintra.EffectGroup', 'particles': [
            particles(tex('Effects', 'Spark'), '#fff3a8', rate=0, life=0.8, size=0.7, speed=5, burst=40, loop=False)]},
        'Blob/BlobIceBlock': {'$template': 'Zintra.BlobIceBlock', 'MaxHp': 10.0, 'iceMeshes': ice_meshes,
                              'material': mat('IceMat'), 'HitEffectTemplate': 'Blob/Effects/IceHit',
                              'DieEffectTemplate': 'Blob/Effects/IceBreak',
                              'B2DIceBlob': {'CollisionMesh': model_key('BlobIceBlockCollision'), 'MaxDensity': 0.5}},
        'Blob/BlobSnow': {'$template': 'Zintra.BlobSnow', 'LifeTime': 20.0, 'particles': [
            particles(tex('Effects', 'Snowflake'), '#ffffff', rate=25, life=3, size=0.25, speed=0.6, spread=40,
                      gravity=0.3)]},
        'Blob/BlobSplatController': {'$template': 'Zintra.BlobSplatController', 'LifeSplats': 400, 'SplatAmmo': 20,
                                     'BlobSplatsTemplate': 'Blob/Effects/Splat',
                                     'SplatEmitterTemplate': 'Blob/Effects/SplatBurst'},
        'Blob/BlobRain': {'$template': 'Zintra.BlobRain', 'LifeTime': 20.0, 'SplatAmmo': 20,
                          'BlobSplatsTemplate': 'Blob/Effects/Splat', 'audio': {'clip': 'rainLoop', 'loop': True},
                          'particles': [particles(tex('Effects', 'RainDrop'), '#ffffff', rate=30, life=1.5, size=0.2,
                                                  speed=0.5, spread=20, gravity=1.0, collide=True)]},
        'Blob/BlobGasSmokeTrail': {'$template': 'Zintra.EffectGroup', 'followCreature': True, 'KillTimer': 20.0,
                                   'particles': [particles(tex('Effects', 'Smoke'), '#bfbfbf', rate=12, life=2,
                                                           size=1.2, speed=0.4, spread=60, gravity=-0.1)]},
        'Blob/BlobSmokeIdle': {'$template': 'Zintra.EffectGroup', 'followCreature': True, 'KillTimer': 20.0,
                               'particles': [particles(tex('Effects', 'Smoke'), '#9a9a9a', rate=6, life=2.5, size=0.9,
                                                       speed=0.3, spread=30, gravity=-0.15)]},
        'Blob/BlobSmokeTrail': {'$template': 'Zintra.BlobSmoke', 'KillTimer': 20.0,
                                'particles': [particles(tex('Effects', 'Smoke'), '#a8a8a8', rate=20, life=1.5,
                                                        size=0.7, speed=0.2, spread=180)]},
        'Blob/BlobElectricity': {'$template': 'Zintra.BlobElectricity', 'timeRangeMin': 0.6, 'timeRangeMax': 2.5,
                                 'flashInterval': 0.05, 'SplatTemplate': 'Blob/Effects/Spark', 'SplatCount': 10,
                                 'flashes': [tex('Effects', f'Flash{k}') for k in (1, 2, 3)],
                                 'lightningPlane': tex('Effects', 'LightningPlane'),
                                 'audio': {'clip': 'electricCrackle', 'loop': True},
                                 'RadiationSizeController': True,
                                 'particles': [particles(tex('Effects', 'Spark'), '#fff7a0', rate=15, life=0.4,
                                                         size=2, speed=1.5)]},
        'Blob/BlobGasLightning': {'$template': 'Zintra.BlobLightning', 'timeRangeMin': 0.8, 'timeRangeMax': 3.0,
                                  'flashInterval': 0.06, 'KillTimer': 20.0,
                                  'flashes': [tex('Effects', f'Flash{k}') for k in (1, 2, 3)],
                                  'lightningPlane': tex('Effects', 'LightningPlane')},
        'Blob/MiniBlobController': {'$template': 'Zintra.MiniBlobController', 'MaxMiniBlobs': 5,
                                    'BlobMiniBlobTemplate': 'Blob/Minis/MiniBlob',
                                    'HardMiniBlobTemplate': 'Blob/Minis/MiniBlobHard',
                                    'GasMiniBlobTemplate': 'Blob/Minis/MiniBlobGas'},
        'Blob/BlobSweat': {'$template': 'Zintra.EffectGroup', 'followCreature': True, 'particles': [
            particles(tex('Effects', 'Sweat'), '#bfe6ff', rate=6, life=0.8, size=0.18, speed=1.2, spread=120,
                      gravity=1.0)]},
        # What the effect templates name.
        'Blob/Effects/Splat': {'$template': 'Zintra.BlobSplat', 'SplatMeshes': [model_key(f'Splat{k}') for k in (1, 2, 3)],
                               'MaxLifeTime': 2.0, 'material': mat('SplatMat')},
        'Blob/Effects/SplatBurst': {'$template': 'Zintra.EffectGroup', 'particles': [
            particles(tex('Effects', 'Splat'), '#ffffff', rate=0, life=0.5, size=0.2, speed=3, spread=140, gravity=1.5,
                      burst=8, loop=False)]},
        'Blob/Effects/Spark': {'$template': 'Zintra.EffectGroup', 'particles': [
            particles(tex('Effects', 'Spark'), '#fff7a0', rate=0, life=0.3, size=0.5, speed=4, burst=12, loop=False)]},
        'Blob/Effects/IceHit': {'$template': 'Zintra.EffectGroup', 'particles': [
            particles(tex('Effects', 'IceShard'), '#e8f7ff', rate=0, life=0.6, size=0.2, speed=3, gravity=1.5,
                      burst=8, loop=False)]},
        'Blob/Effects/IceBreak': {'$template': 'Zintra.EffectGroup', 'particles': [
            particles(tex('Effects', 'IceShard'), '#e8f7ff', rate=0, life=1.2, size=0.4, speed=6, gravity=2.0,
                      burst=40, loop=False)]},
        'Blob/Minis/MiniBlob': mini('MiniBlob'),
        'Blob/Minis/MiniBlobHard': mini('MiniBlobHard'),
        'Blob/Minis/MiniBlobGas': mini('MiniBlobGas', gas=True),
        'Blob/Minis/MiniFace1': {'$template': 'Zintra.MiniBlobFace', 'model': model_key('MiniFace1'),
                                 'material': mat('FaceMat'), 'Eyes': 'self', 'position': MINI_FACE_AT},
        'Blob/Minis/MiniFace2': {'$template': 'Zintra.MiniBlobFace', 'model': model_key('MiniFace2'),
                                 'material': mat('FaceMat'), 'Eyes': 'self', 'position': MINI_FACE_AT},
        'Blob/Minis/MiniShadow': {'$template': 'Zintra.MiniBlobShadow', 'MaxDistance': 20.0,
                                  'ShadowColor': hex_colour('#3a2a4a', 0.5), 'ZOffset': 0.3, 'material': mat('ShadowMat')},
        # Gas puffs.
        'Blob/Gas/GasPuff': {'$template': 'Zintra.EffectGroup', 'material': mat('GasCloudMat'), 'particles': [
            particles(tex('Gas', 'GasCloud'), '#ffffff', rate=8, life=2, size=1.4, speed=0.15)]},
        'Blob/Gas/GasTail': {'$template': 'Zintra.GasTail', 'texture': tex('Gas', 'GasTail'),
                             'material': mat('GasCloudMat')},
        # Voices: the bright one has every sound, the deep one the lower ones.
        'Blob/Voices/VoiceBright': voice({}),
        'Blob/Voices/VoiceDeep': voice({'happy': [0, 2], 'hit': [0, 1], 'pickedUp': [0, 1]}),
    }
    for style in zintra_faces.STYLES:
        t['Blob/Faces/' + style] = face(style)
    return t


# The effect templates the creature and its effects load by name.
NAMED = ['Blob/EvolvingEffectTrailing', 'Blob/EvolvingEffect', 'Blob/BlobIceBlock', 'Blob/BlobSnow',
         'Blob/BlobSplatController', 'Blob/BlobRain', 'Blob/BlobGasSmokeTrail', 'Blob/BlobSmokeIdle',
         'Blob/BlobSmokeTrail', 'Blob/BlobElectricity', 'Blob/BlobGasLightning', 'Blob/MiniBlobController',
         'Blob/BlobSweat']


def main(out):
    made = templates()
    for path, value in made.items():
        write_json(resource(out, path + '.prefab.json'), value)
    for name, value in MATERIALS.items():
        write_json(resource(out, 'Materials', name + '.mat.json'), material_file(value))
    models = sorted(f[:-3] for f in os.listdir(os.path.join(HERE, 'models')) if f.endswith('.py'))
    textures = ([f'Textures/Elements/{s}.png' for s, _, _, own in make_elements.ELEMENTS if own.get('ShapeType') != 'GAS']
                + [tex('Gas', 'GasCloud'), tex('Gas', 'GasTail')] + [tex('Effects', n) for n in make_textures.EFFECTS])
    write_json(resource(out, 'Manifests', 'Content.json'), {
        'elements': ['Elements/' + s + '.asset' for s in make_elements.SYMBOLS],
        'namedTemplates': [p + '.prefab' for p in NAMED],
        'templates': sorted(p + '.prefab' for p in made),
        'materials': sorted(mat(n) for n in MATERIALS),
        'models': [model_key(m) for m in models],
        'textures': textures,
        'sounds': ['Audio/' + c + '.wav' for c in make_sounds.clip_names()],
    })


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_templates.py <generated content folder>')
    main(sys.argv[1])
