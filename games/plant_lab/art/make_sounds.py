#!/usr/bin/env python3
"""Writes the plant lab's first sounds into the game's resources, with the sound sets that name
them (Audio/Sets/<name>.json, the shared sound-set form the game's hubs read by field name):

- the interface: backButton and buttonDown (Audio/Effects/<name>.ogg), soft plucks and pops that
  sox synthesizes;
- the plants' own calls: FlowerLily_uniqueCall and AlgaeWaterMelonSnow_uniqueCall
  (Audio/Calls/<plant>.ogg), a short cheerful chirp each: made-up syllables spoken by espeak-ng
  (never words), pitched up and shaped by sox; the lily sings a bright rising "lee-lee", the alga
  a rounder bubbly "bloo-boop" with a wobble;
- the lab's ambience: ambienceSnippet1 to ambienceSnippet4 (Audio/Ambience/Snippet<k>.tune, note
  recipes the content build plays through FluidSynth), short warm greenhouse phrases of kalimba,
  marimba, harp and a soft pad.

All mono, at most a few seconds, peaks well under full scale. Deterministic: sox in repeatable
mode, fixed syllables. make_sounds.py <generated content folder>"""
import json
import os
import sys

from data_files import write_if_changed
from sound_files import RATE, effect_set, need, run, sox, write_set, write_sound

RESOURCES = os.path.join('Assets', 'Games', 'Gruvio', 'Content', '_Resources_')

# [SECTION] The interface

def back_button(tmp, out):
    """Two soft plucks going down: the way back."""
    a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
    sox('-n', '-r', RATE, '-c', '1', a, 'synth', '0.11', 'pluck', '784', 'fade', 't', '0', '0.11', '0.06')
    sox('-n', '-r', RATE, '-c', '1', b, 'synth', '0.2', 'pluck', '523', 'fade', 't', '0', '0.2', '0.12')
    sox(a, b, '-r', RATE, '-c', '1', out, 'gain', '-n', '-5', 'reverb', '15')


def button_down(tmp, out):
    """A short round pop, as a finger presses."""
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '0.09', 'sine', '420-760', 'fade', 'q', '0.005', '0.09', '0.05',
        'gain', '-n', '-6')


# [SECTION] The plants' calls

CALLS = {
    # plant: (syllables as espeak-ng phonemes, speed, espeak pitch, sox pitch shift in cents, extra effects)
    'FlowerLily': ("l'i: l'i: j'a", 175, 90, 520, ['tremolo', '7', '20']),
    'AlgaeWaterMelonSnow': ("bl'u: b'u:p", 150, 60, 380, ['tremolo', '13', '45']),
}


def call(tmp, out, plant):
    syllables, speed, pitch, shift, effects = CALLS[plant]
    raw = os.path.join(tmp, 'voice.wav')
    run(['espeak-ng', '-v', 'en-us+f3', '-s', str(speed), '-p', str(pitch), '-a', '120', '-w', raw, f'[[{syllables}]]'])
    sox(raw, '-r', RATE, '-c', '1', out, 'pitch', str(shift), 'lowpass', '5200', *effects, 'trim', '0', '1.2',
        'gain', '-n', '-3', 'fade', 't', '0.01', '0', '0.08')


# [SECTION] The ambience

KALIMBA, MARIMBA, HARP, CELESTA, WARM_PAD, FLUTE = 108, 12, 46, 8, 89, 73


def part(program, notes, channel=0):
    return {'program': program, 'channel': channel, 'notes': notes}


def phrase(tempo, beats, chord, lead_program, lead, lead_velocity=52):
    """A pad chord held under a little tune: [pitch, start beat, length] notes."""
    pad = part(WARM_PAD, [[p, 0, beats, 30] for p in chord], channel=1)
    tune = part(lead_program, [[p, s, l, lead_velocity] for p, s, l in lead])
    return {'tempo': tempo, 'beats': beats, 'parts': [tune, pad]}


SNIPPETS = [
    phrase(84, 8, [48, 55, 64], KALIMBA, [[72, 0, 1], [76, 1, 1], [79, 2, 1.5], [76, 4, 1], [74, 5, 1], [72, 6, 2]]),
    phrase(80, 8, [45, 52, 60], MARIMBA, [[69, 0, 0.5], [72, 0.5, 0.5], [76, 1, 1.5], [74, 3, 1], [72, 4, 1],
                                          [69, 5, 2.5]]),
    phrase(76, 8, [41, 48, 57], HARP, [[65, 0, 1], [69, 1, 1], [72, 2, 1], [77, 3, 2], [76, 5, 1], [72, 6, 2]], 48),
    phrase(88, 8, [43, 50, 59], CELESTA, [[79, 0, 1], [83, 1, 0.5], [81, 1.5, 0.5], [79, 2, 2], [74, 4, 1],
                                          [76, 5, 1], [79, 6, 2]], 46),
]


# [SECTION] The sets

def main(out):
    need('make_sounds.py', 'espeak-ng', 'sox')
    root = os.path.join(out, RESOURCES)
    sets = {}

    for name, make in (('backButton', back_button), ('buttonDown', button_down)):
        clip = f'Audio/Effects/{name}.ogg'
        write_sound(os.path.join(root, clip), make)
        sets[name] = effect_set([clip], 0.8)

    for plant in CALLS:
        clip = f'Audio/Calls/{plant}.ogg'
        write_sound(os.path.join(root, clip), lambda tmp, o, p=plant: call(tmp, o, p))
        sets[f'{plant}_uniqueCall'] = effect_set([clip], 0.9)

    for k, recipe in enumerate(SNIPPETS, start=1):
        path = f'Audio/Ambience/Snippet{k}.tune'
        write_if_changed(os.path.join(root, path + '.json'), json.dumps(recipe, sort_keys=True) + '\n')
        # A snippet keeps its source while it sounds: a burst of one-shots never cuts it short.
        sets[f'ambienceSnippet{k}'] = effect_set([path], 0.6, dontOverride=True)

    for name, entry in sets.items():
        write_set(os.path.join(root, 'Audio', 'Sets', name + '.json'), entry)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
