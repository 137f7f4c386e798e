#!/usr/bin/env python3
"""Writes the lab camera's shake sounds into the game's resources, with the sound sets the lab's hub
reads by field name (Audio/Sets/<name>.json; clips in Audio/Lab/<name>.ogg):

- labCameraShake_light: a short low rumble of the room, as a heavy plant lands;
- labCameraShake_heavy: a longer, deeper rumble with a rattle of the shelves' pots.

Synthesized by sox from noise and tones (nothing recorded), mono, about a second, peaks well under
full scale. Deterministic: sox in repeatable mode. make_sounds_camera.py <generated content folder>"""
import os

from sound_files import RATE, lab_sounds_main, sox, write_lab_sounds


def rumble(tmp, out, heavy):
    """Brown noise through a low pass under a falling sub tone; the heavy one rattles on top."""
    length = '1.1' if heavy else '0.6'
    noise, tone = os.path.join(tmp, 'noise.wav'), os.path.join(tmp, 'tone.wav')
    sox('-n', '-r', RATE, '-c', '1', noise, 'synth', length, 'brownnoise', 'lowpass', '260' if heavy else '380',
        'tremolo', '11', '50', 'fade', 'q', '0.02', length, '0.5' if heavy else '0.35')
    sox('-n', '-r', RATE, '-c', '1', tone, 'synth', length, 'sine', '70-38' if heavy else '95-60', 'fade', 'q',
        '0.01', length, '0.4')
    parts = [noise, tone]
    if heavy:
        rattle = os.path.join(tmp, 'rattle.wav')
        sox('-n', '-r', RATE, '-c', '1', rattle, 'synth', '0.5', 'whitenoise', 'bandpass', '3200', '3q', 'tremolo',
            '28', '90', 'fade', 'q', '0.01', '0.5', '0.4', 'gain', '-16')
        parts.append(rattle)
    sox('-m', *parts, '-r', RATE, '-c', '1', out, 'gain', '-n', '-5' if heavy else '-8')


SOUNDS = {
    'labCameraShake_light': (0.7, lambda tmp, out: rumble(tmp, out, False)),
    'labCameraShake_heavy': (0.9, lambda tmp, out: rumble(tmp, out, True)),
}


def main(out):
    write_lab_sounds(out, 'make_sounds_camera.py', SOUNDS)


if __name__ == '__main__':
    lab_sounds_main('make_sounds_camera.py', SOUNDS)
