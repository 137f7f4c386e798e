#!/usr/bin/env python3
"""Writes the pots' and the evolution's sounds into the game's resources, with the sound sets the
hubs read by field name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- labPottedPlantGrow: a soft rising wooden bloop as a potted plant pushes up a segment;
- labSeedlingPotted: a little pop as a seedling drops into the soil;
- labPottedPlantAppears: a warm two-note chime as the potted plant shows itself;
- labPlantingJingle: a little rising three-note tune as the seedlings set off for the pot;
- evoStartAnticipation, evoAnticipation, evoSequence, evoTransform, evoEvolveJingle, evoSeedAppears,
  evoSeedClicked, evoSeedPulse, evoAddToChart: the evolution's swell, shimmer, whoosh, sparkle, its
  happy jingle, the seed's pop in, its tap, its pulse and the chart's tick; evoSeedSoaring: the
  seed's airy glide (a loop); plantSpit: a short breathy puff as a seed is blown out (the
  cross-breed machine's special seed).

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_pots.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def tone(out, length, wave, freq, fade_out, gain='-10'):
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', length, wave, freq, 'fade', 'q', '0.01', length, fade_out,
        'gain', gain)


def notes(tmp, out, parts, gain='-6'):
    """Tones one after another: (length, wave, frequency) each."""
    files = []
    for i, (length, wave, freq) in enumerate(parts):
        f = os.path.join(tmp, f'n{i}.wav')
        tone(f, length, wave, freq, str(float(length) * 0.6))
        files.append(f)
    sox(*files, '-r', RATE, '-c', '1', out, 'gain', '-n', gain)


def airy(tmp, out, length, band, gain='-12'):
    noise = os.path.join(tmp, 'air.wav')
    sox('-n', '-r', RATE, '-c', '1', noise, 'synth', length, 'pinknoise', 'bandpass', band, '2q', 'tremolo', '3',
        '40', 'fade', 'q', '0.1', length, '0.2')
    sox(noise, '-r', RATE, '-c', '1', out, 'gain', '-n', gain)


SOUNDS = {
    'labPottedPlantGrow': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.18', 'sine', '220-420')], '-7')),
    'labSeedlingPotted': (0.7, 'effect', lambda tmp, out: notes(tmp, out, [('0.09', 'sine', '600-300')], '-8')),
    'labPottedPlantAppears': (0.8, 'effect',
                              lambda tmp, out: notes(tmp, out, [('0.16', 'triangle', '523'), ('0.3', 'triangle', '784')])),
    'labPlantingJingle': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.12', 'triangle', '659'),
                                                                         ('0.12', 'triangle', '784'),
                                                                         ('0.25', 'triangle', '988')])),
    'evoStartAnticipation': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.8', 'sine', '180-360')], '-8')),
    'evoAnticipation': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('1.0', 'sine', '300-600')], '-8')),
    'evoSequence': (0.8, 'effect', lambda tmp, out: airy(tmp, out, '1.2', '1200')),
    'evoTransform': (0.9, 'effect', lambda tmp, out: notes(tmp, out, [('0.12', 'sine', '880'), ('0.12', 'sine', '1175'),
                                                                    ('0.3', 'sine', '1568')])),
    'evoEvolveJingle': (0.9, 'effect', lambda tmp, out: notes(tmp, out, [('0.15', 'triangle', '523'),
                                                                       ('0.15', 'triangle', '659'),
                                                                       ('0.15', 'triangle', '784'),
                                                                       ('0.4', 'triangle', '1047')])),
    'evoSeedAppears': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.12', 'sine', '400-800')], '-8')),
    'evoSeedClicked': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.07', 'square', '700')], '-12')),
    'evoSeedPulse': (0.6, 'effect', lambda tmp, out: notes(tmp, out, [('0.2', 'sine', '330-350')], '-10')),
    'plantSpit': (0.8, 'effect', lambda tmp, out: airy(tmp, out, '0.35', '500', '-10')),
    'evoSeedSoaring': (0.6, 'loop', lambda tmp, out: airy(tmp, out, '1.5', '900', '-14')),
    'evoAddToChart': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.08', 'triangle', '988'),
                                                                     ('0.2', 'triangle', '1319')])),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_pots.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_pots.py', SOUNDS)
