#!/usr/bin/env python3
"""Writes the sounds of the guinea pig's and the snake's treatments into the game's resources
(Audio/Effects/<name>.wav), synthesized by sox as the game's other effects are:

- the guinea pig: the tube squeezed (MarsvinSqueeze) and the tray going (MarsvinTrayAway), the brush
  taken (MarsvinPick1, MarsvinPick2), the brushing loop that follows the strokes (MarsvinBrush), a
  bit of junk popping away (MarsvinJunkAway) and the sparkles of the finish (MarsvinTwinkle1..3);
- the snake: three shell cracks (SnakeyCrack1..3), the egg bursting (SnakeyBurst) and the snake's
  happy whistle (SnakeyWhistle).
make_sounds_teeth67.py <generated content folder>"""
import sys

from pawlo_treatment_art import fade, write_sounds

MARSVIN_SOUNDS = {
    # A soft squelch of paste: a low wobbly tone under a short wet noise.
    'MarsvinSqueeze': ([(0.45, 'sine', '220-140', 'tremolo', '11', '60', *fade(0.45, 0.25)),
                        (0.45, 'brownnoise', 'lowpass', '900', 'tremolo', '7', '70', *fade(0.45, 0.3, 0.05))],
                       ['gain', '-n', '-9']),
    'MarsvinTrayAway': ([(0.35, 'pinknoise', 'bandpass', '1600', '1000', *fade(0.35, 0.25, 0.08)),
                         (0.35, 'sine', '600-1200', *fade(0.35, 0.25))], ['gain', '-n', '-11']),
    'MarsvinPick1': ([(0.14, 'sine', '500-800', *fade(0.14, 0.08))], ['gain', '-n', '-8']),
    'MarsvinPick2': ([(0.14, 'sine', '560-900', *fade(0.14, 0.08))], ['gain', '-n', '-8']),
    # The brushing: a bristly scrub that loops (its volume and pitch follow the strokes).
    'MarsvinBrush': ([(1.0, 'pinknoise', 'bandpass', '3200', '2200', 'tremolo', '12', '55'),
                      (1.0, 'whitenoise', 'highpass', '5000', 'tremolo', '12', '70')], ['gain', '-n', '-13']),
    'MarsvinJunkAway': ([(0.2, 'sine', '700-1500', *fade(0.2, 0.12)),
                         (0.2, 'pluck', '1319', *fade(0.2, 0.15))], ['gain', '-n', '-8']),
    'MarsvinTwinkle1': ([(0.4, 'pluck', '1568', *fade(0.4, 0.3)), (0.4, 'sine', '3136', *fade(0.4, 0.35))],
                        ['gain', '-n', '-10']),
    'MarsvinTwinkle2': ([(0.4, 'pluck', '1760', *fade(0.4, 0.3)), (0.4, 'sine', '3520', *fade(0.4, 0.35))],
                        ['gain', '-n', '-10']),
    'MarsvinTwinkle3': ([(0.4, 'pluck', '2093', *fade(0.4, 0.3)), (0.4, 'sine', '4186', *fade(0.4, 0.35))],
                        ['gain', '-n', '-10']),
}

SNAKEY_SOUNDS = {
    # A shell cracking: a short bright click over a dry crackle.
    'SnakeyCrack1': ([(0.16, 'pinknoise', 'highpass', '2500', *fade(0.16, 0.12)),
                      (0.16, 'sine', '1800-900', *fade(0.08, 0.06))], ['gain', '-n', '-8']),
    'SnakeyCrack2': ([(0.18, 'pinknoise', 'highpass', '2000', *fade(0.18, 0.13)),
                      (0.18, 'sine', '1500-700', *fade(0.08, 0.06))], ['gain', '-n', '-8']),
    'SnakeyCrack3': ([(0.15, 'pinknoise', 'highpass', '3000', *fade(0.15, 0.11)),
                      (0.15, 'sine', '2100-1000', *fade(0.07, 0.05))], ['gain', '-n', '-8']),
    # The egg bursting: a crunchy tumble of shell.
    'SnakeyBurst': ([(0.7, 'brownnoise', 'tremolo', '16', '80', *fade(0.7, 0.45, 0.01)),
                     (0.7, 'pinknoise', 'bandpass', '2600', '1800', 'tremolo', '22', '85', *fade(0.7, 0.5, 0.01))],
                    ['gain', '-n', '-8']),
    # A happy two-note whistle, bending up.
    'SnakeyWhistle': ([(0.8, 'sine', '880-1320', 'tremolo', '6', '20', 'fade', 'q', '0.03', '0.8', '0.3'),
                       (0.8, 'sine', '1760-2640', 'fade', 'q', '0.03', '0.8', '0.3')],
                      ['gain', '-n', '-11']),
}


def main(out):
    write_sounds(out, {**MARSVIN_SOUNDS, **SNAKEY_SOUNDS}, 'make_sounds_teeth67.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_teeth67.py <generated content folder>')
    main(sys.argv[1])
