#!/usr/bin/env python3
"""Writes the title scene's sounds into the game's resources, with the sound sets the title reads by
name (Audio/Sets/<name>.json; clips in Audio/Title/):

- mainAudioLoop: the title's music (Audio/Title/titleMusic.tune, a note recipe the content build
  plays through FluidSynth): a bouncy, warm sixteen-beat tune in C major on marimba over a plucked
  bass, a kalimba answering and a soft pad, which loops;
- leafFadeAudio: the leaves' soft rustle as they come in round the logo (titleLeafFade.ogg), shaped
  noise that swells and fades;
- playButtonSound (the clip titlePlayButton.ogg, which the title plays through a sound that outlives
  the scene): a round pop, a bright rising three-note chime and a high ring that sounds on into the
  loader.

Synthesized (nothing recorded), mono, peaks well under full scale. Deterministic: sox in repeatable
mode, fixed notes. make_sounds_title.py <generated content folder>"""
import json
import os
import sys

from data_files import resource, write_if_changed
from sound_files import RATE, effect_set, need, sox, write_set, write_sound

MARIMBA, KALIMBA, PIZZICATO, WARM_PAD = 12, 108, 45, 89


def part(program, notes, channel, velocity):
    return {'program': program, 'channel': channel, 'notes': [[p, s, l, velocity] for p, s, l in notes]}


# [pitch, start beat, length]
LEAD = [[72, 0, 0.5], [76, 0.5, 0.5], [79, 1, 1], [76, 2, 0.5], [77, 2.5, 0.5], [79, 3, 1],
        [81, 4, 0.5], [79, 4.5, 0.5], [77, 5, 0.5], [76, 5.5, 0.5], [74, 6, 1.5],
        [74, 8, 0.5], [77, 8.5, 0.5], [81, 9, 1], [79, 10, 0.5], [77, 10.5, 0.5], [76, 11, 1],
        [74, 12, 0.5], [76, 12.5, 0.5], [72, 13, 1], [67, 14, 0.5], [72, 14.5, 1.5]]
ANSWER = [[84, 1.5, 0.5], [84, 3.5, 0.5], [86, 7, 0.5], [88, 7.5, 0.5], [89, 9.5, 0.5], [88, 11.5, 0.5],
          [84, 15, 0.5]]
BASS = [[48, b, 0.8] for b in (0, 2)] + [[53, b, 0.8] for b in (4, 6)] + [[50, b, 0.8] for b in (8, 10)] + \
       [[55, 12, 0.8], [55, 14, 0.8]]
PAD = [[p, s, 4] for s, chord in ((0, (60, 64, 67)), (4, (57, 65, 69)), (8, (62, 65, 69)), (12, (59, 62, 67)))
       for p in chord]

MUSIC = {'tempo': 104, 'beats': 16, 'parts': [part(MARIMBA, LEAD, 0, 60), part(KALIMBA, ANSWER, 1, 44),
                                              part(PIZZICATO, BASS, 2, 50), part(WARM_PAD, PAD, 3, 26)]}


def leaf_fade(tmp, out):
    """Soft leaves brushing past: band-passed pink noise, swelling then fading, with a light flutter."""
    sox('-n', '-r', RATE, '-c', '1', out, 'synth', '1.1', 'pinknoise', 'bandpass', '2600', '1.6q', 'tremolo', '11',
        '35', 'fade', 'h', '0.35', '1.1', '0.6', 'gain', '-n', '-14')


def play_button(tmp, out):
    """A round pop, then three bright notes going up (C, E, G an octave high) and a high C that rings
    on for a second and a half, into the loader."""
    parts = []
    pop = os.path.join(tmp, 'pop.wav')
    sox('-n', '-r', RATE, '-c', '1', pop, 'synth', '0.08', 'sine', '300-700', 'fade', 'q', '0.004', '0.08', '0.05',
        'pad', '0', '0.5')
    parts.append(pop)
    for i, f in enumerate((1046.5, 1318.5, 1568.0)):
        note = os.path.join(tmp, f'n{i}.wav')
        sox('-n', '-r', RATE, '-c', '1', note, 'synth', '0.3', 'pluck', f'{f:.1f}', 'fade', 'q', '0.003', '0.3',
            '0.22', 'pad', f'{0.06 + 0.09 * i:.2f}', '0')
        parts.append(note)
    ring = os.path.join(tmp, 'ring.wav')
    sox('-n', '-r', RATE, '-c', '1', ring, 'synth', '1.3', 'sine', '2093.0', 'sine', '3139.5', 'remix', '-', 'tremolo',
        '6', '30', 'fade', 'q', '0.02', '1.3', '1.1', 'gain', '-12', 'pad', '0.33', '0')
    parts.append(ring)
    sox('-m', *parts, '-r', RATE, '-c', '1', out, 'gain', '-n', '-7', 'reverb', '20')


def main(out):
    need('make_sounds_title.py', 'sox')
    music = 'Audio/Title/titleMusic.tune'
    write_if_changed(resource(out, music + '.json'), json.dumps(MUSIC, sort_keys=True) + '\n')
    loop = effect_set([music], 0.55)
    loop['kind'] = 'loop'
    write_set(resource(out, 'Audio', 'Sets', 'mainAudioLoop.json'), loop)
    write_sound(resource(out, 'Audio/Title/titleLeafFade.ogg'), leaf_fade)
    write_set(resource(out, 'Audio', 'Sets', 'leafFadeAudio.json'), effect_set(['Audio/Title/titleLeafFade.ogg'], 0.7))
    write_sound(resource(out, 'Audio/Title/titlePlayButton.ogg'), play_button)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_title.py <generated content folder>')
    main(sys.argv[1])
