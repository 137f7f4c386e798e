#!/usr/bin/env python3
"""Writes the chart's sounds into the game's resources, with the sound sets the hubs read by field
name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- chartPlantDown: a soft low wooden tick as a finger comes down on a picture of the chart;
- chartPlantUp: a bright little rising two-note bloop as the picture is chosen;
- chartDown: the lab's hanging chart unrolling down, a papery swish falling in pitch;
- chartDownEnd: its soft thump as it lies at the bottom;
- chartUp: the chart rolling back up, a swish rising;
- chartPullLoop: the paper's rustle while a finger pulls the handle (a loop).

Synthesized by sox from tones and noise (nothing recorded), mono, short, peaks well under full
scale. Deterministic: sox in repeatable mode. make_sounds_chart.py <generated content folder>"""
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


def swish(tmp, out, length, band, bend, gain='-12'):
    """Pink noise through a band that slides by `bend` cents: paper moving."""
    noise = os.path.join(tmp, 'swish.wav')
    sox('-n', '-r', RATE, '-c', '1', noise, 'synth', length, 'pinknoise', 'bandpass', band, '1.5q', 'fade', 'q',
        '0.05', length, str(float(length) * 0.5))
    sox(noise, '-r', RATE, '-c', '1', out, 'pitch', bend, 'gain', '-n', gain)


SOUNDS = {
    'chartPlantDown': (0.7, 'effect', lambda tmp, out: notes(tmp, out, [('0.07', 'sine', '420-300')], '-9')),
    'chartPlantUp': (0.8, 'effect', lambda tmp, out: notes(tmp, out, [('0.08', 'triangle', '587'),
                                                                    ('0.16', 'triangle', '880')], '-7')),
    'chartDown': (0.7, 'effect', lambda tmp, out: swish(tmp, out, '0.7', '1400', '-500')),
    'chartDownEnd': (0.7, 'effect', lambda tmp, out: notes(tmp, out, [('0.12', 'sine', '160-90')], '-8')),
    'chartUp': (0.7, 'effect', lambda tmp, out: swish(tmp, out, '0.6', '1100', '400')),
    'chartPullLoop': (0.5, 'loop', lambda tmp, out: swish(tmp, out, '1.0', '900', '0', '-16')),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_chart.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_chart.py', SOUNDS)
