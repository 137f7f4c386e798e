#!/usr/bin/env python3
"""Writes the sounds of the elements lab's title, back button, chart and congratulations into the
game's resources under the names they are played by ("Audio/<name>.wav"), mono and short:

- synthesized by sox (repeatable mode): backButton (a soft wooden pop), confetti (a bright paper
  flutter), curtainDown and curtainUp (the chart's roll falling and rising), chartRoll (the loop the
  chart's own source plays while a finger tugs it), titlePlay (the play button's chime);
- fanfare: a short note recipe the content build plays through FluidSynth (brass and bells).
make_sounds_title.py <generated content folder>"""
import os
import sys

import make_sounds
from zintra_art import resource, write_json


def fade(seconds, tail):
    return ['fade', 'q', '0.005', str(seconds), str(tail)]


EFFECTS = {
    'backButton': ([(0.12, 'sine', '520-260', *fade(0.12, 0.1)), (0.04, 'pinknoise', 'lowpass', '2500',
                                                                  *fade(0.04, 0.03))], ['gain', '-n', '-6']),
    'confetti': ([(0.35, 'whitenoise', 'highpass', '3500', 'tremolo', '31', '85', *fade(0.35, 0.3)),
                  (0.35, 'sine', '1800-2600', 'tremolo', '13', '70', *fade(0.35, 0.3))], ['gain', '-n', '-10']),
    'curtainDown': ([(0.9, 'pinknoise', 'lowpass', '1800', 'tremolo', '22', '60', *fade(0.9, 0.5)),
                     (0.9, 'sine', '420-160', *fade(0.9, 0.6))], ['gain', '-n', '-8']),
    'curtainUp': ([(0.9, 'pinknoise', 'lowpass', '1800', 'tremolo', '22', '60', *fade(0.9, 0.5)),
                   (0.9, 'sine', '160-420', *fade(0.9, 0.6))], ['gain', '-n', '-8']),
    'chartRoll': ([(1.0, 'pinknoise', 'lowpass', '1400', 'tremolo', '18', '55')], ['gain', '-n', '-12']),
    'titlePlay': ([(0.5, 'pluck', '%12', 'pluck', '%16', 'delay', '0', '0.1', *fade(0.5, 0.35)),
                   (0.5, 'pluck', '%19', 'delay', '0.2', *fade(0.5, 0.25))], ['reverb', '30', 'gain', '-n', '-5']),
}

TRUMPET, GLOCKENSPIEL = 56, 9


def fanfare():
    tune = [[67, 0, 0.5], [72, 0.5, 0.5], [76, 1, 0.5], [79, 1.5, 1.5], [76, 3, 0.5], [79, 3.5, 2.5]]
    bells = [[84, 1.5, 1], [88, 3.5, 1], [91, 4, 2]]
    return {'tempo': 150, 'beats': 6, 'parts': [
        {'program': TRUMPET, 'channel': 0, 'notes': [[p, s, l, 96] for p, s, l in tune]},
        {'program': GLOCKENSPIEL, 'channel': 1, 'notes': [[p, s, l, 70] for p, s, l in bells]}]}


def main(out):
    audio = resource(out, 'Audio')
    for name, (layers, effects) in EFFECTS.items():
        make_sounds.write_sound(os.path.join(audio, name + '.wav'),
                                lambda tmp, o, l=layers, e=effects: make_sounds.layered(tmp, o, l, e))
    path = os.path.join(audio, 'fanfare.tune.json')
    write_json(path, fanfare())
    write_json(path + '.meta', {'scopedPath': 'Audio/fanfare.wav'})
    write_json(resource(out, 'Manifests', 'SoundsTitle.json'), {'clips': list(EFFECTS) + ['fanfare']})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_title.py <generated content folder>')
    main(sys.argv[1])
