#!/usr/bin/env python3
"""Writes the budgie's and the worm's treatment sounds into the game's resources
(Audio/Effects/<name>.wav, synthesized by sox as make_sounds.py makes the game's other effects):

- the budgie: UndulatGumPick (a soft sticky pluck as the gum is taken), UndulatGumSnap (the strand's
  snap and splat; played lower it is the spring-back), UndulatChirp0 to UndulatChirp4 (the chirp
  after a snap, by the pulls still to go: brighter and longer the nearer the bird is to free) and
  UndulatChirpLong (the happy trill as it flies off);
- the worm: WormSqueak0 to WormSqueak2 (rubbery squeaks as a finger strokes it), WormOuch0 and
  WormOuch1 (its cries when stretched too far), WormOpen0 to WormOpen2 (the knot loosening a step,
  rising each time), WormOpened (the freed worm's happy stretch) and WormKiss (a kiss).
Deterministic: sox in repeatable mode, fixed notes. make_sounds_beak67.py <generated content folder>"""
import sys

from pawlo_treatment_art import fade, write_sounds


def chirp(k):
    """The chirp with k pulls still to go after the snap: 0 is the last and brightest."""
    top = 3600 - k * 260
    seconds = 0.22 + (4 - k) * 0.05
    return ([(seconds, 'sine', f'{top - 900}-{top}', 'tremolo', '24', '60', *fade(seconds, seconds * 0.5)),
             (seconds, 'sine', f'{top - 400}-{top - 700}', 'delay', f'{seconds * 0.45:.3f}',
              *fade(seconds, seconds * 0.4))], ['gain', '-n', '-10'])


UNDULAT_SOUNDS = {
    'UndulatGumPick': ([(0.14, 'sine', '260-520', *fade(0.14, 0.08)),
                        (0.14, 'pinknoise', 'lowpass', '900', *fade(0.14, 0.1))], ['gain', '-n', '-9']),
    'UndulatGumSnap': ([(0.28, 'sine', '900-140', *fade(0.28, 0.2)),
                        (0.28, 'brownnoise', 'lowpass', '600', 'fade', 'q', '0.003', '0.28', '0.22'),
                        (0.28, 'pluck', '220', *fade(0.28, 0.2))], ['gain', '-n', '-7']),
    **{f'UndulatChirp{k}': chirp(k) for k in range(5)},
    'UndulatChirpLong': ([(1.2, 'sine', '2600-3800', 'tremolo', '18', '70', *fade(1.2, 0.5)),
                          (1.2, 'sine', '3200-2800', 'tremolo', '22', '60', 'delay', '0.3', *fade(1.2, 0.4))],
                         ['gain', '-n', '-10']),
}

WORM_SOUNDS = {
    **{f'WormSqueak{k}': ([(0.12, 'sine', f'{500 + k * 120}-{760 + k * 160}', 'tremolo', '40', '50',
                             *fade(0.12, 0.06))], ['gain', '-n', '-12']) for k in range(3)},
    'WormOuch0': ([(0.45, 'sine', '900-420', 'tremolo', '9', '40', *fade(0.45, 0.25)),
                   (0.45, 'square', '450-210', 'lowpass', '1200', *fade(0.45, 0.25))], ['gain', '-n', '-11']),
    'WormOuch1': ([(0.5, 'sine', '1100-380', 'tremolo', '12', '50', *fade(0.5, 0.3)),
                   (0.5, 'square', '550-190', 'lowpass', '1100', *fade(0.5, 0.3))], ['gain', '-n', '-11']),
    **{f'WormOpen{k}': ([(0.4, 'pluck', f'{523 * (k + 2) // 2}', *fade(0.4, 0.3)),
                         (0.4, 'sine', f'{300 + k * 100}-{600 + k * 200}', *fade(0.4, 0.3))], ['gain', '-n', '-9'])
       for k in range(3)},
    'WormOpened': ([(0.9, 'sine', '300-900', 'tremolo', '6', '30', *fade(0.9, 0.4)),
                    (0.9, 'pluck', '1047', 'delay', '0.3', *fade(0.9, 0.5)),
                    (0.9, 'pluck', '1319', 'delay', '0.45', *fade(0.9, 0.4))], ['gain', '-n', '-9']),
    'WormKiss': ([(0.25, 'pinknoise', 'highpass', '1800', 'fade', 'q', '0.002', '0.25', '0.2'),
                  (0.25, 'sine', '1400-2200', *fade(0.25, 0.2))], ['gain', '-n', '-10']),
}

SOUNDS = {**UNDULAT_SOUNDS, **WORM_SOUNDS}


def assets():
    return [f'Audio/Effects/{n}.wav' for n in SOUNDS]


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_beak67.py <generated content folder>')
    write_sounds(sys.argv[1], SOUNDS, 'make_sounds_beak67.py')
