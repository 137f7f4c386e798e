#!/usr/bin/env python3
"""Writes the sounds of the burner, freezer and spinner tool scenes into the game's resources
("Audio/<name>.wav", mono, well under full scale, synthesized by sox in repeatable mode):

- one-shots the scenes play by name: splash (the creature lands in the beaker), pullSlider (the gas
  slider's click), showerOn and showerOff (the snow nozzle opening and closing), elementFreezes
  (the creature turning to ice), spark1 to spark3 (the spinner's sparks);
- the loops the scenes' own players carry: tools/boilLoop (the beaker boiling), tools/flameHiss
  (the burner's flame), tools/sprayLoop (the snow spray), tools/spinLoop (the wheel's whirr) and
  tools/brakeLoop (a finger braking the wheel).
make_sounds_heat.py <generated content folder>"""
import os
import shutil
import sys

from make_sounds import fade, layered, write_sound
from zintra_art import resource

LOOPS = 'tools/'

SOUNDS = {
    'splash': ([(0.45, 'pinknoise', 'lowpass', '2400', 'fade', 'q', '0.005', '0.45', '0.4'),
                (0.3, 'sine', '520-180', *fade(0.3, 0.25)), (0.2, 'sine', '900-1500', 'delay', '0.08', *fade(0.28, 0.2))],
               ['reverb', '25', 'gain', '-n', '-6']),
    'pullSlider': ([(0.05, 'square', '1400', 'lowpass', '3000', *fade(0.05, 0.045)),
                    (0.04, 'whitenoise', 'highpass', '2500', *fade(0.04, 0.035))], ['gain', '-n', '-10']),
    'showerOn': ([(0.35, 'whitenoise', 'highpass', '1200', 'fade', 'q', '0.2', '0.35', '0.12'),
                  (0.25, 'sine', '300-700', *fade(0.25, 0.2))], ['gain', '-n', '-8']),
    'showerOff': ([(0.4, 'whitenoise', 'highpass', '1500', 'fade', 'q', '0.01', '0.4', '0.35'),
                   (0.3, 'sine', '700-250', *fade(0.3, 0.25))], ['gain', '-n', '-9']),
    'elementFreezes': ([(0.9, 'sine', '1800-2600', 'tremolo', '28', '70', *fade(0.9, 0.6)),
                        (0.9, 'sine', '2400-3300', 'tremolo', '37', '80', *fade(0.9, 0.5)),
                        (0.5, 'whitenoise', 'highpass', '3000', *fade(0.5, 0.45))], ['reverb', '45', 'gain', '-n', '-6']),
    LOOPS + 'boilLoop': ([(3.0, 'brownnoise', 'lowpass', '700', 'tremolo', '9', '70', 'tremolo', '3.3', '40')],
                         ['gain', '-n', '-12']),
    LOOPS + 'flameHiss': ([(3.0, 'pinknoise', 'bandpass', '1800', '1500', 'tremolo', '13', '20')], ['gain', '-n', '-14']),
    LOOPS + 'sprayLoop': ([(3.0, 'whitenoise', 'highpass', '1800', 'lowpass', '9000', 'tremolo', '21', '15')],
                          ['gain', '-n', '-13']),
    LOOPS + 'spinLoop': ([(2.0, 'sine', '180', 'tremolo', '6', '60'), (2.0, 'pinknoise', 'bandpass', '500', '300')],
                         ['gain', '-n', '-12']),
    LOOPS + 'brakeLoop': ([(2.0, 'whitenoise', 'bandpass', '3800', '1500', 'tremolo', '31', '60'),
                           (2.0, 'sawtooth', '95', 'lowpass', '600', 'tremolo', '17', '50')], ['gain', '-n', '-12']),
}
for k, (start, end, seconds) in enumerate([(4200, 2600, 0.07), (5200, 3300, 0.05), (3600, 2400, 0.09)], start=1):
    SOUNDS[f'spark{k}'] = ([(seconds, 'whitenoise', 'highpass', '3500', *fade(seconds, seconds * 0.8)),
                            (seconds, 'sine', f'{start}-{end}', *fade(seconds, seconds * 0.8))], ['gain', '-n', '-9'])


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds_heat.py: sox is needed (tools/install-deps.sh installs it)')
    audio = resource(out, 'Audio')
    for name, (layers, effects) in SOUNDS.items():
        write_sound(os.path.join(audio, name + '.wav'), lambda tmp, o, l=layers, e=effects: layered(tmp, o, l, e))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_heat.py <generated content folder>')
    main(sys.argv[1])
