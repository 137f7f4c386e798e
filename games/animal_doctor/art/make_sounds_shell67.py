#!/usr/bin/env python3
"""Writes the snail's and the turtle's treatment sounds into the game's resources
(Audio/Effects/<name>.wav), synthesized by sox as make_sounds.py makes the game's other effects:

- the snail's worms: two soft squeaky picks as a worm is taken, two earthy plops as one drops home,
  and the snail's happy little slurp;
- the turtle: two air whooshes of a fast spin or throw, two shell thumps on landing, a sad wobble
  for a throw that left it on its back, a pick of a leg, the boing of its happy jump and the bright
  chime that it is done.

make_sounds_shell67.py <generated content folder>"""
import sys

from pawlo_treatment_art import fade, write_sounds

SNIGEL = {
    'SnigelPick1': ([(0.16, 'sine', '700-1100', 'tremolo', '30', '40', *fade(0.16, 0.1))], ['gain', '-n', '-10']),
    'SnigelPick2': ([(0.16, 'sine', '760-1250', 'tremolo', '26', '40', *fade(0.16, 0.1))], ['gain', '-n', '-10']),
    'SnigelDrop1': ([(0.22, 'sine', '320-140', *fade(0.22, 0.15)),
                     (0.22, 'brownnoise', 'lowpass', '400', *fade(0.12, 0.1))], ['gain', '-n', '-9']),
    'SnigelDrop2': ([(0.22, 'sine', '360-160', *fade(0.22, 0.15)),
                     (0.22, 'brownnoise', 'lowpass', '500', *fade(0.12, 0.1))], ['gain', '-n', '-9']),
    'SnigelHappy': ([(0.45, 'sine', '500-900', 'tremolo', '12', '60', *fade(0.45, 0.25)),
                     (0.45, 'pluck', '1319', 'delay', '0.2', *fade(0.45, 0.2))], ['gain', '-n', '-10']),
}
TURTLE = {
    'TurtleWhoosh1': ([(0.35, 'pinknoise', 'bandpass', '1400', '900', 'tremolo', '6', '50', *fade(0.35, 0.2, 0.1))],
                      ['gain', '-n', '-12']),
    'TurtleWhoosh2': ([(0.4, 'pinknoise', 'bandpass', '1800', '1200', 'tremolo', '5', '50', *fade(0.4, 0.25, 0.1))],
                      ['gain', '-n', '-12']),
    'TurtleThump1': ([(0.18, 'sine', '150-70', *fade(0.18, 0.14)),
                      (0.18, 'brownnoise', 'lowpass', '300', *fade(0.08, 0.06))], ['gain', '-n', '-8']),
    'TurtleThump2': ([(0.2, 'sine', '130-60', *fade(0.2, 0.15)),
                      (0.2, 'brownnoise', 'lowpass', '260', *fade(0.09, 0.07))], ['gain', '-n', '-8']),
    'TurtleFail': ([(0.6, 'sine', '420-260', 'tremolo', '7', '60', *fade(0.6, 0.3))], ['gain', '-n', '-11']),
    'TurtlePick': ([(0.12, 'sine', '520-860', *fade(0.12, 0.08))], ['gain', '-n', '-10']),
    'TurtleJump': ([(0.4, 'sine', '220-880', 'tremolo', '14', '40', *fade(0.4, 0.25))], ['gain', '-n', '-9']),
    'TurtleDone': ([(0.7, 'pluck', '1047', *fade(0.7, 0.4)), (0.7, 'pluck', '1319', 'delay', '0.12', *fade(0.7, 0.4)),
                    (0.7, 'pluck', '1568', 'delay', '0.24', *fade(0.7, 0.4))], ['gain', '-n', '-8']),
}


def assets(names):
    return [f'Audio/Effects/{name}.wav' for name in names]


def main(out):
    write_sounds(out, {**SNIGEL, **TURTLE}, 'make_sounds_shell67.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_shell67.py <generated content folder>')
    main(sys.argv[1])
