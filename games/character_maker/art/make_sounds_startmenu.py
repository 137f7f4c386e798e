#!/usr/bin/env python3
"""Writes the start menu's sounds into the game's resources: the play button's click
(Audio/StartMenu/PlayButtonClip.ogg, a bright plucked rise with a soft swish, made by sox) and the
menu's music (Audio/Music/MenuMusic, a note recipe the content build plays through FluidSynth: a
bouncy, short loop in F under a glockenspiel tune). Deterministic. The names go to
Manifests/StartMenuSounds.json. make_sounds_startmenu.py <generated content folder>"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from art2d_files import MANIFESTS, resource, write_if_changed, write_json

RATE = '22050'
PLAY_CLIP = 'Audio/StartMenu/PlayButtonClip.ogg'
MUSIC = 'Audio/Music/MenuMusic.tune'


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def play_click(tmp, out):
    parts = []
    for i, f in enumerate((523, 784, 1047)):
        p = os.path.join(tmp, f'p{i}.wav')
        run(['sox', '-R', '-n', '-r', RATE, '-c', '1', p, 'synth', '0.08', 'pluck', str(f)])
        parts.append(p)
    swish = os.path.join(tmp, 'swish.wav')
    run(['sox', '-R', '-n', '-r', RATE, '-c', '1', swish, 'synth', '0.3', 'pinknoise', 'band', '2400', '1600',
         'fade', 't', '0.05', '0.3', '0.2', 'gain', '-14'])
    notes = os.path.join(tmp, 'notes.wav')
    run(['sox', '-R'] + parts + [notes, 'pad', '0', '0.12'])
    run(['sox', '-R', '-m', notes, swish, '-r', RATE, '-c', '1', out, 'gain', '-n', '-4', 'reverb', '20'])


def music():
    """F, D minor, B flat, C: eight bars of glockenspiel over a plucked bass and a soft organ."""
    chords = [(41, (0, 4, 7)), (38, (0, 3, 7)), (46, (0, 4, 7)), (48, (0, 4, 7))]
    tune = [2, 1, 0, 1, 2, 2, 2, 0]
    bells, bass, pad = [], [], []
    for bar in range(8):
        root, tones = chords[bar % 4]
        start = bar * 4
        bass.append([root - 12, start, 1.8, 62])
        bass.append([root - 5, start + 2, 1.8, 56])
        for t in tones:
            pad.append([root + 12 + t, start, 3.9, 30])
        for i, step in enumerate(tune):
            if bar % 2 and i >= 6:
                continue
            bells.append([root + 24 + tones[step], start + i * 0.5, 0.4, 70])
    return {'tempo': 112, 'beats': 32, 'parts': [
        {'program': 9, 'channel': 0, 'notes': bells},
        {'program': 16, 'channel': 1, 'notes': pad},
        {'program': 33, 'channel': 2, 'notes': bass}]}


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_startmenu.py: sox is needed (tools/install-deps.sh installs it)')
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.ogg')
        play_click(tmp, target)
        with open(target, 'rb') as f:
            write_if_changed(resource(out, PLAY_CLIP), f.read())
    write_if_changed(resource(out, MUSIC + '.json'), json.dumps(music(), indent=1) + '\n')
    write_json(resource(out, MANIFESTS, 'StartMenuSounds.json'), {'buttonClip': PLAY_CLIP, 'music': MUSIC})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_startmenu.py <generated content folder>')
    main(sys.argv[1])
