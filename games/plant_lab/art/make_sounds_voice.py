#!/usr/bin/env python3
"""Writes the plant characters' voices into the game's resources: for each plant kind the seventeen
voices of its hub (Audio/Voices/<plant>_<voice>.ogg with the sets <plant>_<voice>), from grunts and
a surprised squeak to a yawn of contentment and a little song. Made-up syllables spoken by
espeak-ng (never words), pitched up and shaped by sox: the lily bright and clear, the alga round
and bubbly with a wobble. All mono, under about a second and a half, peaks well under full scale;
deterministic (sox in repeatable mode). make_sounds_voice.py <generated content folder>"""
import os
import sys

from sound_files import RATE, effect_set, need, run, write_set, write_sound

RESOURCES = os.path.join('Assets', 'Games', 'Gruvio', 'Content', '_Resources_')

# voice: (syllables as espeak-ng phonemes, speed, espeak pitch 0-99, extra sox effects, seconds)
VOICES = {
    'annoyedGrunt': ("hm'm@", 140, 20, ['bass', '4'], 0.6),
    'anticipation': ("u:u:u:'u:", 120, 60, ['tremolo', '9', '40'], 1.3),
    'disgusted': ("'i:jU", 150, 35, [], 0.7),
    'dislike': ("n'@n@", 160, 30, [], 0.7),
    'eating': ("n'Omn'Omn'Om", 210, 50, [], 1.0),
    'feelNice': ("m'a:a:", 120, 55, [], 1.0),
    'feelReallyNice': ("w'u:h'a:a:", 130, 70, ['tremolo', '6', '25'], 1.2),
    'happyEvolution': ("j'a:h'u:j'a:", 170, 85, [], 1.3),
    'hurtGrunt': ("'Uf", 150, 30, [], 0.45),
    'jumpGrunt': ("h'Ip", 190, 60, [], 0.35),
    'powerup': ("w'u:u:'i:i:", 110, 90, ['tremolo', '12', '35'], 1.4),
    'puke': ("bl'@@rk", 140, 25, ['bass', '3'], 0.9),
    'singing': ("l'a:l@l'a:l@l'u:", 150, 75, [], 1.5),
    'surprisedHappy': ("'u:p", 180, 95, [], 0.45),
    'surprisedScared': ("'i:k", 200, 99, [], 0.4),
    'tickledLaugh': ("h'ih'ih'ih'i", 230, 80, [], 1.0),
    'yummy': ("m'm'a:m", 140, 65, [], 0.9),
}

# plant: (espeak voice, sox pitch shift in cents, extra effects)
PLANTS = {
    'FlowerLily': ('en-us+f3', 520, ['lowpass', '5400']),
    'AlgaeWaterMelonSnow': ('en-us+f2', 380, ['lowpass', '4200', 'tremolo', '11', '30']),
}


def voice(tmp, out, plant, name):
    syllables, speed, pitch, extra, seconds = VOICES[name]
    espeak_voice, shift, colour = PLANTS[plant]
    raw = os.path.join(tmp, 'voice.wav')
    run(['espeak-ng', '-v', espeak_voice, '-s', str(speed), '-p', str(pitch), '-a', '110', '-w', raw,
         f'[[{syllables}]]'])
    run(['sox', '-R', raw, '-r', RATE, '-c', '1', out, 'pitch', str(shift), *colour, *extra, 'trim', '0',
         str(seconds), 'gain', '-n', '-4', 'fade', 't', '0.01', '0', '0.08'])


def main(out):
    need('make_sounds_voice.py', 'espeak-ng', 'sox')
    root = os.path.join(out, RESOURCES)
    for plant in PLANTS:
        for name in VOICES:
            clip = f'Audio/Voices/{plant}_{name}.ogg'
            write_sound(os.path.join(root, clip), lambda tmp, o, p=plant, n=name: voice(tmp, o, p, n))
            write_set(os.path.join(root, 'Audio', 'Sets', f'{plant}_{name}.json'), effect_set([clip], 0.85))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_voice.py <generated content folder>')
    main(sys.argv[1])
