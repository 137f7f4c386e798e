#!/usr/bin/env python3
"""Writes the frog's and the iguana's treatment sounds into the game's resources
(Audio/Effects/<name>.wav, synthesized by sox as make_sounds.py makes the game's other effects):

- the frog (Grodilainen...): a small grumpy croak for the idle loop and the big happy croak at the
  end; the tube sliding in, squeezed and sliding away; the dab's plop as it comes and its pick;
  the soft rubbing loop that follows the finger's speed;
- the iguana (Leguan...): the flies' buzzing loop; two picks (a fly caught); two gulps with a
  "ptoo" (a fly spat out); the iguana's happy chuckle at the end.
make_sounds_frog67.py <generated content folder>"""
import sys

from pawlo_treatment_art import fade, write_sounds

SOUNDS = {
    # A croak: a low buzzing tone that bends, pulsed by a fast tremolo.
    'GrodilainenCroakSmall': ([(0.4, 'sawtooth', '150-110', 'lowpass', '900', *fade(0.4, 0.2, 0.03)),
                               (0.4, 'square', '75-60', 'lowpass', '500', *fade(0.4, 0.2, 0.03))],
                              ['tremolo', '28', '70', 'gain', '-n', '-12']),
    'GrodilainenCroakFinal': ([(1.1, 'sawtooth', '140-220', 'lowpass', '1200', 'tremolo', '22', '80',
                                *fade(1.1, 0.4, 0.03)),
                               (1.1, 'sine', '280-440', 'tremolo', '5', '60', *fade(1.1, 0.5, 0.05)),
                               (1.1, 'pluck', '523', 'delay', '0.55', *fade(1.1, 0.4))],
                              ['gain', '-n', '-9']),
    'GrodilainenTubeIn': ([(0.3, 'pinknoise', 'bandpass', '1500', '1000', *fade(0.3, 0.2, 0.08)),
                           (0.3, 'sine', '300-600', *fade(0.3, 0.2))], ['gain', '-n', '-11']),
    # The squeeze: a wet squelch (noise through a falling band) and a small rising pop.
    'GrodilainenTubePick': ([(0.3, 'brownnoise', 'bandpass', '700', '500', *fade(0.3, 0.2, 0.01)),
                             (0.3, 'sine', '200-900', *fade(0.3, 0.22))], ['gain', '-n', '-9']),
    'GrodilainenTubeOut': ([(0.3, 'pinknoise', 'bandpass', '1100', '800', *fade(0.3, 0.22, 0.05)),
                            (0.3, 'sine', '600-280', *fade(0.3, 0.2))], ['gain', '-n', '-12']),
    'GrodilainenCreamIn': ([(0.18, 'sine', '420-180', *fade(0.18, 0.12))], ['gain', '-n', '-8']),
    'GrodilainenCreamPick': ([(0.1, 'sine', '520-760', *fade(0.1, 0.06))], ['gain', '-n', '-9']),
    'GrodilainenRub': ([(1.0, 'pinknoise', 'bandpass', '1600', '1400', 'tremolo', '7', '50')], ['gain', '-n', '-15']),
    # A fly: a buzzing saw with a slow wobble, looping without a seam.
    'LeguanBuzz': ([(1.0, 'sawtooth', '220', 'tremolo', '37', '50', 'lowpass', '1800'),
                    (1.0, 'sawtooth', '223', 'tremolo', '6', '30', 'lowpass', '1400')], ['gain', '-n', '-18']),
    'LeguanPick0': ([(0.12, 'sine', '700-1100', *fade(0.12, 0.07))], ['gain', '-n', '-9']),
    'LeguanPick1': ([(0.12, 'sine', '800-1300', *fade(0.12, 0.07))], ['gain', '-n', '-9']),
    # A gulp and a "ptoo": a low bubble, then a short puff of air.
    'LeguanGulp0': ([(0.45, 'sine', '260-90', 'fade', 'q', '0.005', '0.2', '0.1'),
                     (0.45, 'pinknoise', 'highpass', '1500', 'fade', 'q', '0.28', '0.45', '0.12')],
                    ['gain', '-n', '-9']),
    'LeguanGulp1': ([(0.45, 'sine', '300-110', 'fade', 'q', '0.005', '0.2', '0.1'),
                     (0.45, 'pinknoise', 'highpass', '1800', 'fade', 'q', '0.3', '0.45', '0.12')],
                    ['gain', '-n', '-9']),
    'LeguanSmile': ([(0.8, 'square', '330-392', 'lowpass', '1200', 'tremolo', '9', '70', *fade(0.8, 0.3, 0.02)),
                     (0.8, 'pluck', '784', 'delay', '0.3', *fade(0.8, 0.4))], ['gain', '-n', '-10']),
}


def names(prefix):
    return [n for n in SOUNDS if n.startswith(prefix)]


def assets(prefix):
    """The sound keys of one animal's treatment (its names start with `prefix`)."""
    return [f'Audio/Effects/{n}.wav' for n in names(prefix)]


def main(out):
    write_sounds(out, SOUNDS, 'make_sounds_frog67.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_frog67.py <generated content folder>')
    main(sys.argv[1])
