#!/usr/bin/env python3
"""Writes the sounds of the lab's tools and its first-start introduction into the game's resources
("Audio/<name>.wav", mono, short, well under full scale, made deterministically by sox):

- selectTool: a bright two-note chime as a tool opens;
- selectElement: a round wooden knock, which the introduction and the hints play at each tool's
  own pitch as the tool shakes.

Also writes Manifests/HubSounds.json, the names it wrote, for the content tests.
make_sounds_hub.py <generated content folder>"""
import os
import shutil
import sys

from make_sounds import fade, layered, write_sound
from zintra_art import resource, write_json

SOUNDS = {
    'selectTool': ([(0.09, 'sine', '880', *fade(0.09, 0.05)), (0.28, 'sine', '1320', 'delay', '0.07',
                                                               *fade(0.35, 0.25))],
                   ['gain', '-n', '-6']),
    'selectElement': ([(0.18, 'sine', '520-430', *fade(0.18, 0.15)), (0.04, 'pinknoise', 'bandpass', '1800', '2q',
                                                                      *fade(0.04, 0.03))],
                      ['gain', '-n', '-5']),
}


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_hub.py: sox is needed (tools/install-deps.sh installs it)')
    audio = resource(out, 'Audio')
    for name, (layers, effects) in SOUNDS.items():
        write_sound(os.path.join(audio, name + '.wav'), lambda tmp, o, l=layers, e=effects: layered(tmp, o, l, e))
    write_json(resource(out, 'Manifests', 'HubSounds.json'), {'clips': sorted(SOUNDS)})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_hub.py <generated content folder>')
    main(sys.argv[1])
