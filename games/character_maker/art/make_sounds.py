#!/usr/bin/env python3
"""Writes the character maker's sounds into the game's resources as small Ogg files (22050 Hz,
mono): the character's 55 sound lists (Audio/Animation3D/<list>/<list>_<k>.ogg, one to three
takes a list, one drawn at random when a row's sound is due), the editor's interface clips
(Audio/UserInteraction/<clip>.ogg) and the editor's music (Audio/Music/EditorMusic, a note recipe
the content build plays through FluidSynth). The character's voice babbles: espeak-ng speaks
made-up syllables given as phonemes (never words), pitched up and softened by sox; scratching and
the box's sounds are not voices, and are made by sox from noise and plucked tones. Deterministic:
seeded syllables, sox in repeatable mode. The names go to Manifests/Sounds.json.
make_sounds.py <generated content folder>"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

from art2d_files import MANIFESTS, resource, write_if_changed, write_json

RATE = '22050'
# The character's sound lists, in the order the catalogue's component declares them, with the
# takes each holds and what it sounds like: a voice mood, or an effect.
LISTS = [
    ('idle5GiggleClip', 2, 'giggle'), ('idle9Sneeze1Clip', 1, 'sneeze'), ('idle8Breathing2Clip', 1, 'breath'),
    ('idle7Laugh1Clip', 2, 'laugh'), ('poseArmsReactionClip', 2, 'happy'), ('characterIdle10SingingClip', 2, 'sing'),
    ('characterIdle11DangleClip', 1, 'hum'), ('poseHeadReactionClip', 2, 'happy'), ('poseHeadReaction2Clip', 1, 'ooh'),
    ('poseChestReactionClip', 2, 'giggle'), ('poseChestReaction2Clip', 1, 'ooh'), ('poseLeftLegReactionClip1', 1, 'happy'),
    ('poseLeftLegReactionClip2', 1, 'hum'), ('poseRightLegReactionClip', 2, 'happy'),
    ('characterIdle4LegScratchClip', 1, 'scratch'), ('poseReactionHopjiveClip1', 1, 'sing'),
    ('poseReactionHopjiveClip2', 1, 'happy'), ('characterIdle2ScratchClip', 2, 'scratch'),
    ('characterIdle6WaveRHandClip', 2, 'hello'), ('poseLeftArmReactionClip', 1, 'happy'),
    ('poseLeftArmReaction2Clip', 1, 'ooh'), ('poseRightArmReactionClip', 1, 'happy'),
    ('poseRightArmReaction2Clip', 1, 'giggle'), ('rotateReactionSmall1Clip1', 1, 'dizzy'),
    ('rotateReactionSmall1Clip2', 1, 'dizzy'), ('rotateReactionSmall2Clip1', 1, 'dizzy'),
    ('rotateReactionSmall2Clip2', 1, 'ooh'), ('rotateReactionSmall3Clip', 1, 'dizzy'), ('rotateReactionBig1Clip1', 1, 'whee'),
    ('rotateReactionBig1Clip2', 1, 'whee'), ('rotateReactionBig1Clip3', 1, 'dizzy'), ('rotateReactionBig2Clip1', 1, 'whee'),
    ('rotateReactionBig2Clip2', 1, 'dizzy'), ('characterIdle12Looking2Clip1', 1, 'hum'),
    ('characterIdle12Looking2Clip2', 1, 'ooh'), ('characterIdle12Looking2Clip3', 1, 'hello'),
    ('characterIdle13Looking3Clip1', 1, 'hum'), ('characterIdle13Looking3Clip2', 1, 'ooh'),
    ('characterIdle13Looking3Clip3', 1, 'giggle'), ('boxEndingHandClip', 1, 'box'), ('boxEndingDoubleHandWaveClip', 1, 'box'),
    ('boxEndingSaluteClip', 1, 'box'), ('boxEndingSadWaveClip', 1, 'boxsad'), ('boxEndingHandWaveClip', 1, 'box'),
    ('boxEndingGrumpyHandClip', 1, 'boxsad'), ('boxIntroBowHandLapClip', 1, 'box'), ('boxIntroNamasteClip', 1, 'box'),
    ('boxIntroBowHandSideClip', 1, 'box'), ('boxIntroStretchLegsClip', 1, 'box'), ('boxIntroStretchBodyClip', 1, 'box'),
    ('boxIntroStretchArmsClip', 1, 'box'), ('boxIntroWaveHandClip', 1, 'box'), ('boxIntroWaveFingerClip', 1, 'box'),
    ('characterIdle14TigerClip', 1, 'growl'), ('characterIdle15BoxingClip', 2, 'happy'),
]
NOT_VOICES = {'scratch', 'box', 'boxsad'}

# Voice moods: syllables to babble (espeak-ng phonemes), speed, pitch, and the sox pitch shift.
CONSONANTS = ['b', 'm', 'n', 'l', 'p', 'd', 'w', 'j']
VOWELS = ["'a", "'i", "'u", "'o", "'e", '@']
MOODS = {
    'giggle': (["h'i", "h'i", "h'e", "h'i"], 210, 90), 'laugh': (["h'a", "h'a", "h'a", "h'o"], 190, 80),
    'sneeze': (["'a:", "'a:", "tS'i"], 160, 70), 'breath': (["h'@:", "h'u:"], 110, 40),
    'sing': (None, 120, 75), 'hum': (["m'm:", "m'u:", "m'm"], 140, 60), 'ooh': (["'u:", "w'o:"], 130, 70),
    'happy': (None, 180, 85), 'hello': (None, 170, 80), 'dizzy': (["w'o:", "w'i:", "w'o"], 130, 50),
    'whee': (["w'i:", "h'i:"], 150, 95), 'growl': (["g'r:", "r'a:", "w'a"], 130, 20),
}


def babble(rng, n):
    return ' '.join(rng.choice(CONSONANTS) + rng.choice(VOWELS) for _ in range(n))


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def voice(tmp, out, mood, seed):
    rng = random.Random(seed)
    syllables, speed, pitch = MOODS[mood]
    text = ' '.join(syllables) if syllables else babble(rng, rng.randint(3, 5))
    if mood == 'sing':
        text = ' '.join(f"l'a: l'u: d'i:" for _ in range(2))
    raw = os.path.join(tmp, 'voice.wav')
    run(['espeak-ng', '-v', 'en-us+f3', '-s', str(speed), '-p', str(pitch), '-a', '120', '-w', raw, f'[[{text}]]'])
    run(['sox', '-R', raw, '-r', RATE, '-c', '1', out, 'pitch', str(300 + rng.randint(0, 200)), 'lowpass', '5000',
         'gain', '-n', '-3', 'fade', 't', '0.01', '0', '0.08'])


def effect(tmp, out, kind, seed):
    rng = random.Random(seed)
    if kind == 'scratch':
        run(['sox', '-R', '-n', '-r', RATE, '-c', '1', out, 'synth', str(0.8 + 0.2 * rng.random()), 'brownnoise',
             'band', '2600', '1400', 'tremolo', str(8 + rng.randint(0, 4)), '95', 'gain', '-n', '-8', 'fade', 't', '0.03', '0', '0.15'])
        return
    notes = [523, 659, 784, 1047] if kind == 'box' else [659, 587, 523, 392]
    if kind == 'box' and seed % 2:
        rng.shuffle(notes)
    parts = []
    for i, f in enumerate(notes[:3]):
        p = os.path.join(tmp, f'n{i}.wav')
        run(['sox', '-R', '-n', '-r', RATE, '-c', '1', p, 'synth', '0.16', 'pluck', str(f), 'fade', 't', '0', '0.16', '0.1'])
        parts.append(p)
    run(['sox', '-R'] + parts + ['-r', RATE, '-c', '1', out, 'gain', '-n', '-4', 'reverb', '20'])


# The interface's clips: (sox synth arguments, effects after).
UI = {
    'palettebOpenClip': 'arp_up', 'palettebCloseClip': 'arp_down',
    'toolsBGInClip': ('0.35', ['pinknoise'], ['band', '900', '600'], False),
    'toolsBGOutClip': ('0.35', ['pinknoise'], ['band', '900', '600'], True),
    'toolsButtonsInClip': ('0.28', ['pinknoise'], ['band', '1500', '900'], False),
    'toolsButtonsOutClip': ('0.28', ['pinknoise'], ['band', '1500', '900'], True),
    'toolsPapersInClip': ('0.4', ['pinknoise'], ['band', '2200', '1200'], False),
    'toolsPapersOutClip': ('0.4', ['pinknoise'], ['band', '2200', '1200'], True),
    'charTapClip': ('0.16', ['sine', '380-760'], [], False),
    'stickerJump': ('0.3', ['sine', '300-900'], ['tremolo', '18', '40'], False),
    'menuButtonClip': ('0.2', ['pluck', '660'], [], False),
    'colorPickerButtonClip': ('0.18', ['pluck', '880'], [], False),
    'facepartTakeClip': ('0.12', ['sine', '700-260'], [], False),
    'facepartTake2Clip': ('0.12', ['sine', '900-360'], [], False),
    'facepartAwayClip': ('0.45', ['sine', '900-280'], ['tremolo', '10', '30'], False),
    'stampTakeClip': ('0.18', ['brownnoise'], ['lowpass', '700'], False),
    'cameraClip': ('0.22', ['whitenoise'], ['band', '3000', '2000', 'tremolo', '14', '100'], False),
    'buttonUpClip': ('0.15', ['pluck', '523'], [], False),
}


def ui_clip(tmp, out, recipe):
    if isinstance(recipe, str):
        notes = [523, 659, 784, 1047] if recipe == 'arp_up' else [1047, 784, 659, 523]
        parts = []
        for i, f in enumerate(notes):
            p = os.path.join(tmp, f'u{i}.wav')
            run(['sox', '-R', '-n', '-r', RATE, '-c', '1', p, 'synth', '0.09', 'pluck', str(f)])
            parts.append(p)
        run(['sox', '-R'] + parts + ['-r', RATE, '-c', '1', out, 'gain', '-n', '-5', 'reverb', '25'])
        return
    seconds, synth, effects, reverse = recipe
    shape = ['fade', 't', '0.02', '0', f'{float(seconds) * 0.8:.3f}']  # played backwards, it swells instead
    run(['sox', '-R', '-n', '-r', RATE, '-c', '1', out, 'synth', seconds] + synth + effects + shape
        + (['reverse'] if reverse else []) + ['gain', '-n', '-6'])


def music():
    """A calm loop for the editor: C, A minor, F, G under a marimba tune and soft strings."""
    chords = [(48, (0, 4, 7)), (45, (0, 3, 7)), (41, (0, 4, 7)), (43, (0, 4, 7))]
    tune = [0, 2, 4, 2, 4, 7, 4, 2]
    pad, bass, lead = [], [], []
    for bar in range(8):
        root, tones = chords[bar % 4]
        start = bar * 4
        bass.append([root - 12, start, 3.8, 60])
        for t in tones:
            pad.append([root + 12 + t, start, 3.9, 38])
        for i, step in enumerate(tune):
            if (bar + i) % 3 == 2:
                continue
            pitch = root + 24 + (tones[step % 3] + 12 * (step // 5))
            lead.append([pitch, start + i * 0.5, 0.45, 64])
    return {'tempo': 96, 'beats': 32, 'parts': [
        {'program': 12, 'channel': 0, 'notes': lead},
        {'program': 48, 'channel': 1, 'notes': pad},
        {'program': 32, 'channel': 2, 'notes': bass}]}


def write_sound(path, make):
    """Makes the sound in a temporary folder and writes it only when its bytes change."""
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.ogg')
        make(tmp, target)
        with open(target, 'rb') as f:
            write_if_changed(path, f.read())


def main(out):
    for tool in ('espeak-ng', 'sox'):
        if not shutil.which(tool):
            sys.exit(f'make_sounds.py: {tool} is needed (tools/install-deps.sh installs it)')
    manifest = {'lists': {}, 'voices': [], 'userInteraction': {}, 'music': 'Audio/Music/EditorMusic.tune'}
    for index, (name, takes, mood) in enumerate(LISTS):
        keys = []
        for k in range(1, takes + 1):
            key = f'Audio/Animation3D/{name}/{name}_{k}.ogg'
            seed = index * 10 + k
            if mood in NOT_VOICES:
                write_sound(resource(out, key), lambda tmp, o, m=mood, s=seed: effect(tmp, o, m, s))
            else:
                write_sound(resource(out, key), lambda tmp, o, m=mood, s=seed: voice(tmp, o, m, s))
            keys.append(key)
        manifest['lists'][name] = keys
        if mood not in NOT_VOICES:
            manifest['voices'].append(name)
    for name, recipe in UI.items():
        key = f'Audio/UserInteraction/{name}.ogg'
        write_sound(resource(out, key), lambda tmp, o, r=recipe: ui_clip(tmp, o, r))
        manifest['userInteraction'][name] = key
    write_if_changed(resource(out, 'Audio/Music/EditorMusic.tune.json'), json.dumps(music(), indent=1) + '\n')
    write_json(resource(out, MANIFESTS, 'Sounds.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
