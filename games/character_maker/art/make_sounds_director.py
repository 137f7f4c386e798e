#!/usr/bin/env python3
"""Writes the animation director's and the drag rotation's sounds into the game's resources as
small Ogg files (22050 Hz, mono): the face reactions' voices (Audio/CharacterAnimation/<list>/
<list>_<k>.ogg for happyClips, surprisedClips and pleasedClips: a short babble in that mood,
espeak-ng speaking made-up syllables given as phonemes, never words, pitched up and softened by
sox) and the spin's creaks (Audio/RotationManager3D/rotateClips/rotateClips_<k>.ogg: a wooden
creak, a buzzing tone through a narrow band with a stutter). Deterministic: seeded syllables, sox
in repeatable mode. The names go to Manifests/DirectorSounds.json.
make_sounds_director.py <generated content folder>"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

from art2d_files import MANIFESTS, resource, write_if_changed, write_json

RATE = '22050'
# The voices: (list, takes, syllables to pick from, espeak speed, espeak pitch, sox pitch shift).
VOICES = [
    ('happyClips', 3, ["h'a", "j'a", "w'i", "b'i"], 190, 85, 380),
    ('surprisedClips', 3, ["'o:", "w'o:", "'u:", "h'o"], 150, 95, 420),
    ('pleasedClips', 3, ["m'm", "n'i:", "m'a:", "l'i"], 140, 70, 330),
]
# The creaks: (takes, base frequency in Hz).
CREAKS = [(4, 140)]


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def voice(tmp, out, syllables, speed, pitch, shift, seed):
    rng = random.Random(seed)
    text = ' '.join(rng.choice(syllables) for _ in range(rng.randint(2, 3)))
    raw = os.path.join(tmp, 'voice.wav')
    run(['espeak-ng', '-v', 'en-us+f3', '-s', str(speed), '-p', str(pitch), '-a', '120', '-w', raw, f'[[{text}]]'])
    run(['sox', '-R', raw, '-r', RATE, '-c', '1', out, 'pitch', str(shift + rng.randint(0, 80)), 'lowpass', '5000',
         'gain', '-n', '-3', 'fade', 't', '0.01', '0', '0.08'])


def creak(out, base, seed):
    rng = random.Random(seed)
    seconds = 0.22 + 0.08 * rng.random()
    low = base + rng.randint(-20, 20)
    run(['sox', '-R', '-n', '-r', RATE, '-c', '1', out, 'synth', f'{seconds:.3f}', 'sawtooth', f'{low}-{low + 40}',
         'band', str(900 + rng.randint(0, 300)), '300', 'tremolo', str(28 + rng.randint(0, 10)), '90',
         'overdrive', '8', 'gain', '-n', '-9', 'fade', 't', '0.01', '0', '0.06'])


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
            sys.exit(f'make_sounds_director.py: {tool} is needed (tools/install-deps.sh installs it)')
    manifest = {}
    for index, (name, takes, syllables, speed, pitch, shift) in enumerate(VOICES):
        keys = []
        for k in range(1, takes + 1):
            key = f'Audio/CharacterAnimation/{name}/{name}_{k}.ogg'
            write_sound(resource(out, key), lambda tmp, o, s=index * 10 + k: voice(tmp, o, syllables, speed, pitch,
                                                                                     shift, 700 + s))
            keys.append(key)
        manifest[name] = keys
    keys = []
    for takes, base in CREAKS:
        for k in range(1, takes + 1):
            key = f'Audio/RotationManager3D/rotateClips/rotateClips_{k}.ogg'
            write_sound(resource(out, key), lambda tmp, o, s=k: creak(o, base, 800 + s))
            keys.append(key)
    manifest['rotateClips'] = keys
    write_json(resource(out, MANIFESTS, 'DirectorSounds.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_director.py <generated content folder>')
    main(sys.argv[1])
