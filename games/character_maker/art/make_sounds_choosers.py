#!/usr/bin/env python3
"""Writes the colour choosers' and the menu strips' sounds into the game's resources as small Ogg
files (22050 Hz, mono): the colour wheel's ticks as it spins (Audio/Choosers/palettebRotate_<k>.ogg,
three wooden clicks a little apart in pitch; the wheel raises their pitch with its speed) and the
strips' swipes as a drag starts (Audio/Choosers/swipe_<k>.ogg, three soft swooshes of filtered
noise). Made by sox in repeatable mode. The names go to Manifests/ChoosersSounds.json:
{"palettebRotateClips": [...], "swipeClips": [...]}.
make_sounds_choosers.py <generated content folder>"""
import os
import shutil
import subprocess
import sys
import tempfile

from art2d_files import MANIFESTS, resource, write_if_changed, write_json

RATE = '22050'
# The ticks: a short plucked click (Hz) under a touch of noise.
TICKS = [(1400, 0.045), (1600, 0.04), (1250, 0.05)]
# The swipes: seconds and the band the noise sweeps through (from Hz, to Hz).
SWIPES = [(0.26, 900, 2600), (0.3, 700, 2200), (0.22, 1100, 3000)]


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def tick(tmp, out, freq, seconds):
    click = os.path.join(tmp, 'click.wav')
    run(['sox', '-R', '-n', '-r', RATE, '-c', '1', click, 'synth', f'{seconds:.3f}', 'pluck', str(freq),
         'fade', 't', '0', f'{seconds:.3f}', f'{seconds * 0.8:.3f}'])
    run(['sox', '-R', click, '-r', RATE, '-c', '1', out, 'highpass', '500', 'gain', '-n', '-9'])


def swipe(tmp, out, seconds, low, high):
    # Noise through a band that rises, swelling in and dying away.
    run(['sox', '-R', '-n', '-r', RATE, '-c', '1', out, 'synth', f'{seconds:.2f}', 'pinknoise',
         'sinc', f'{low}-{high}', 'fade', 'q', f'{seconds * 0.4:.3f}', f'{seconds:.2f}', f'{seconds * 0.55:.3f}',
         'gain', '-n', '-14'])


def write_sound(path, make):
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.ogg')
        make(tmp, target)
        with open(target, 'rb') as f:
            write_if_changed(path, f.read())


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_choosers.py: sox is needed (tools/install-deps.sh installs it)')
    manifest = {'palettebRotateClips': [], 'swipeClips': []}
    for k, (freq, seconds) in enumerate(TICKS, start=1):
        key = f'Audio/Choosers/palettebRotate_{k}.ogg'
        write_sound(resource(out, key), lambda tmp, o, f=freq, s=seconds: tick(tmp, o, f, s))
        manifest['palettebRotateClips'].append(key)
    for k, (seconds, low, high) in enumerate(SWIPES, start=1):
        key = f'Audio/Choosers/swipe_{k}.ogg'
        write_sound(resource(out, key), lambda tmp, o, s=seconds, lo=low, hi=high: swipe(tmp, o, s, lo, hi))
        manifest['swipeClips'].append(key)
    write_json(resource(out, MANIFESTS, 'ChoosersSounds.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_choosers.py <generated content folder>')
    main(sys.argv[1])
