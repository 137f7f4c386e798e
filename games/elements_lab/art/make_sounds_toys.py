#!/usr/bin/env python3
"""Writes the sounds of the lab's toy box into the game's resources, under the names the box plays
them by ("Audio/<name>.wav"), mono, short and well under full scale, made deterministically by sox:

- toyPick: a toy popping out of the box, or dropping back in (a wooden knock under a rising,
  springy pluck).
make_sounds_toys.py <generated content folder>"""
import os
import shutil
import sys

from make_sounds import fade, layered, write_sound
from zintra_art import resource

TOY_SOUNDS = {
    'toyPick': ([(0.09, 'sine', '260-120', *fade(0.09, 0.07)),
                 (0.06, 'brownnoise', 'lowpass', '1500', *fade(0.06, 0.05)),
                 (0.32, 'pluck', '%3', 'pitch', '0', 'bend', '0.02,700,0.12', *fade(0.32, 0.22))],
                ['gain', '-n', '-6']),
}


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_toys.py: sox is needed (tools/install-deps.sh installs it)')
    audio = resource(out, 'Audio')
    for name, (layers, effects) in TOY_SOUNDS.items():
        write_sound(os.path.join(audio, name + '.wav'), lambda tmp, o, l=layers, e=effects: layered(tmp, o, l, e))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_toys.py <generated content folder>')
    main(sys.argv[1])
