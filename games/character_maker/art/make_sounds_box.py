#!/usr/bin/env python3
"""Writes the box's own sounds into the game's resources as small Ogg files (22050 Hz, mono): the
pattern change (Audio/Box/patternChangeClip.ogg), a soft rising swish with a sparkle of plucked
notes on top as the new pattern scrolls up the walls. Made by sox from noise and plucked tones,
in repeatable mode. The names go to Manifests/SoundsBox.json.
make_sounds_box.py <generated content folder>"""
import os
import shutil
import subprocess
import sys
import tempfile

from art2d_files import MANIFESTS, resource, write_if_changed, write_json

RATE = '22050'
PATTERN_CHANGE = 'Audio/Box/patternChangeClip.ogg'


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def pattern_change(tmp, out):
    swish = os.path.join(tmp, 'swish.wav')
    run(['sox', '-R', '-n', '-r', RATE, '-c', '1', swish, 'synth', '0.7', 'pinknoise', 'sinc', '400-3200',
         'fade', 'q', '0.35', '0.7', '0.3', 'gain', '-n', '-14'])
    notes = []
    for i, f in enumerate((784, 988, 1175, 1568)):
        p = os.path.join(tmp, f'n{i}.wav')
        run(['sox', '-R', '-n', '-r', RATE, '-c', '1', p, 'synth', '0.12', 'pluck', str(f), 'fade', 't', '0', '0.12', '0.08',
             'pad', str(0.12 + 0.11 * i)])
        notes.append(p)
    sparkle = os.path.join(tmp, 'sparkle.wav')
    run(['sox', '-R', '-m'] + notes + [sparkle])
    run(['sox', '-R', '-m', swish, sparkle, '-r', RATE, '-c', '1', out, 'reverb', '30', 'gain', '-n', '-5'])


def write_sound(path, make):
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.ogg')
        make(tmp, target)
        with open(target, 'rb') as f:
            write_if_changed(path, f.read())


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_box.py: sox is needed (tools/install-deps.sh installs it)')
    write_sound(resource(out, PATTERN_CHANGE), pattern_change)
    write_json(resource(out, MANIFESTS, 'SoundsBox.json'), {'patternChangeClip': PATTERN_CHANGE})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_box.py <generated content folder>')
    main(sys.argv[1])
