#!/usr/bin/env python3
"""Writes the periodic table's sounds into the game's resources ("Audio/<name>.wav", mono, short,
well under full scale, made by sox in repeatable mode as make_sounds.py makes the creature's):

- selectElement: a bright two-note chime as a made cell is tapped;
- the tool icons' own sounds, each a little of its tool: evoIconBurner (a soft whoosh of flame),
  evoIconFreezer (a glassy tinkle), evoIconMixer (a bubbling blip), evoIconSpinner (a rising
  whirr), evoIconOscillator (a buzzing zap).
("selectTool", which a leading icon also plays, is the lab's tool buttons' sound.)
make_sounds_table.py <generated content folder>"""
import os
import shutil
import sys

from make_sounds import fade, layered, write_sound
from zintra_art import resource

TABLE_SOUNDS = {
    'selectElement': ([(0.32, 'pluck', '%12', 'fade', 'q', '0.005', '0.32', '0.25'),
                       (0.32, 'pluck', '%19', 'delay', '0.08', 'fade', 'q', '0.005', '0.32', '0.2')],
                      ['reverb', '25', 'gain', '-n', '-6']),
    'evoIconBurner': ([(0.45, 'brownnoise', 'lowpass', '1200', 'tremolo', '7', '50', 'fade', 'q', '0.12', '0.45', '0.3'),
                       (0.45, 'sine', '160-260', *fade(0.45, 0.3))], ['gain', '-n', '-7']),
    'evoIconFreezer': ([(0.4, 'sine', '2400', 'tremolo', '18', '70', *fade(0.4, 0.35)),
                        (0.4, 'sine', '3200', 'delay', '0.06', *fade(0.4, 0.3))], ['reverb', '30', 'gain', '-n', '-8']),
    'evoIconMixer': ([(0.35, 'sine', '420-760', 'tremolo', '24', '90', *fade(0.35, 0.25))],
                     ['gain', '-n', '-7']),
    'evoIconSpinner': ([(0.5, 'triangle', '220-660', 'tremolo', '30', '60', *fade(0.5, 0.2))], ['gain', '-n', '-9']),
    'evoIconOscillator': ([(0.3, 'square', '110', 'tremolo', '60', '90', 'lowpass', '1800', *fade(0.3, 0.2)),
                           (0.3, 'whitenoise', 'highpass', '2500', 'tremolo', '45', '95', *fade(0.3, 0.2))],
                          ['gain', '-n', '-10']),
}


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_table.py: sox is needed (tools/install-deps.sh installs it)')
    audio = resource(out, 'Audio')
    for name, (layers, effects) in TABLE_SOUNDS.items():
        write_sound(os.path.join(audio, name + '.wav'), lambda tmp, o, l=layers, e=effects: layered(tmp, o, l, e))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_table.py <generated content folder>')
    main(sys.argv[1])
