#!/usr/bin/env python3
"""Writes the sounds of the mixer and the oscillator into the game's resources ("Audio/<name>.wav"),
synthesized by sox the way make_sounds.py makes the creature's, mono, short and well under full scale:

- the mixer: explosion, emptyTube (the big tube draining), pullTubeTap (the tap's lever), grabTube
  (a small tube taken up), and the loops pourTube (liquid running from a tube's lip) and mixerRumble
  (the big tube's growl before it bursts);
- the oscillator: pullOscillatorSlider (the ratchet click every half unit of the handle), and the
  loops oscillatorHum (its pitch follows the handle) and oscillatorBuzz (its volume does).
Also writes Manifests/MixSounds.json with the names, for the content tests.
make_sounds_mix.py <generated content folder>"""
import os
import shutil
import sys

from make_sounds import fade, layered, write_sound
from zintra_art import resource, write_json

SOUNDS = {
    # The mixer.
    'explosion': ([(1.4, 'brownnoise', 'lowpass', '700', 'fade', 'q', '0.002', '1.4', '1.2'),
                   (0.25, 'whitenoise', 'lowpass', '4000', *fade(0.25, 0.22)),
                   (0.9, 'sine', '90-35', *fade(0.9, 0.7))], ['reverb', '45', 'gain', '-n', '-2']),
    'emptyTube': ([(1.2, 'pinknoise', 'bandpass', '600', '500', 'tremolo', '14', '70', 'fade', 'q', '0.05', '1.2',
                    '0.4'),
                   (1.2, 'sine', '520-180', 'tremolo', '9', '50', 'fade', 'q', '0.05', '1.2', '0.5')],
                  ['gain', '-n', '-9']),
    'pullTubeTap': ([(0.09, 'square', '420-260', *fade(0.09, 0.07)),
                     (0.05, 'pinknoise', 'highpass', '1800', *fade(0.05, 0.04))], ['gain', '-n', '-8']),
    'grabTube': ([(0.16, 'sine', '1320', *fade(0.16, 0.14)), (0.16, 'sine', '1980', *fade(0.16, 0.1))],
                 ['gain', '-n', '-10']),
    'pourTube': ([(1.5, 'pinknoise', 'bandpass', '1100', '700', 'tremolo', '11', '60'),
                  (1.5, 'sine', '700', 'tremolo', '17', '90', 'gain', '-12')], ['gain', '-n', '-12']),
    'mixerRumble': ([(2.0, 'brownnoise', 'lowpass', '260', 'tremolo', '7', '60'),
                     (2.0, 'sine', '55', 'tremolo', '5', '40')], ['gain', '-n', '-6']),
    # The oscillator.
    'pullOscillatorSlider': ([(0.035, 'square', '1800', *fade(0.035, 0.03)),
                              (0.03, 'whitenoise', 'highpass', '3000', *fade(0.03, 0.025))], ['gain', '-n', '-11']),
    'oscillatorHum': ([(2.0, 'sine', '110'), (2.0, 'sine', '220', 'gain', '-8'), (2.0, 'sine', '330', 'gain', '-14')],
                      ['tremolo', '4', '20', 'gain', '-n', '-10']),
    'oscillatorBuzz': ([(2.0, 'sawtooth', '98', 'lowpass', '1800'),
                        (2.0, 'whitenoise', 'bandpass', '2400', '1500', 'tremolo', '31', '90', 'gain', '-10')],
                       ['gain', '-n', '-14']),
}


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_mix.py: sox is needed (tools/install-deps.sh installs it)')
    audio = resource(out, 'Audio')
    for name, (layers, effects) in SOUNDS.items():
        write_sound(os.path.join(audio, name + '.wav'), lambda tmp, o, l=layers, e=effects: layered(tmp, o, l, e))
    write_json(resource(out, 'Manifests', 'MixSounds.json'), {'clips': sorted(SOUNDS)})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_mix.py <generated content folder>')
    main(sys.argv[1])
