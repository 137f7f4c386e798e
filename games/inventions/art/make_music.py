#!/usr/bin/env python3
"""Writes the inventions workshop's music as note recipes (.tune.json, which the content build
renders through FluidSynth with the General MIDI soundfont, as Ogg Vorbis,
tools/content_build/TuneMaker.h) into the game's resources: Audio/Music/Track0 to Track7, one per
character, and Audio/Music/MenuMusic.

The eight tracks share one tempo, one length and one chord progression, so that the main scene
can cross-fade from one to another in step: only the lead instrument and its figure change with
the character (ball, block carrier, block man, painter, stomper, crane, jump man, stretch man, in
that order: a character's music track is its index here). The menu has a slower lullaby of its
own. Gentle General MIDI instruments at moderate velocities; deterministic.
Usage: make_music.py <generated content folder>"""
import json
import os
import sys

from sound_files import write_if_changed

FOLDER = os.path.join('Assets', 'Games', 'Tinkra', 'Content', '_Resources_', 'Audio', 'Music')
TEMPO = 100
BEATS = 32  # eight bars of four: 19.2 seconds, the same for every track
# Two bars a chord: C, A minor, F, G (MIDI root, chord tones as semitones over it).
PROGRESSION = [(48, (0, 4, 7)), (45, (0, 3, 7)), (41, (0, 4, 7)), (43, (0, 4, 7))]

# (General MIDI program, figure, octave above the chord root, velocity)
LEADS = [
    (12, 'bounce', 24, 72),   # marimba: the rolling ball
    (13, 'steps', 24, 66),    # xylophone: the block carrier
    (11, 'waltz', 24, 70),    # vibraphone: the block man
    (73, 'song', 24, 64),     # flute: the painter
    (45, 'stomp', 24, 76),    # pizzicato strings: the stomper
    (10, 'arpeggio', 36, 64), # music box: the crane
    (108, 'hop', 24, 70),     # kalimba: the jump man
    (71, 'climb', 24, 62),    # clarinet: the stretch man
]

# Each figure: (beat within the two bars, index into the chord's tones, octave offset, length).
FIGURES = {
    'bounce': [(b, i % 3, 0, 0.45) for i, b in enumerate([0, 1, 1.5, 2, 3, 4, 5, 5.5, 6, 7])],
    'steps': [(b, (0, 1, 2, 1)[i % 4], 0, 0.9) for i, b in enumerate(range(8))],
    'waltz': [(0, 0, 0, 1.9), (2, 2, 0, 0.9), (3, 1, 0, 0.9), (4, 0, 1, 1.9), (6, 2, 0, 1.9)],
    'song': [(0, 2, 0, 1.5), (1.5, 1, 0, 0.5), (2, 0, 0, 2), (4, 1, 0, 1), (5, 2, 0, 1), (6, 0, 1, 2)],
    'stomp': [(b, 0 if i % 2 == 0 else 2, 0, 0.4) for i, b in enumerate([0, 1, 2, 3, 4, 5, 6, 7])],
    'arpeggio': [(0.5 * k, (0, 1, 2, 1)[k % 4], k // 8, 0.45) for k in range(16)],
    'hop': [(0, 0, 0, 0.4), (0.5, 2, 0, 0.4), (1.5, 1, 1, 0.4), (3, 2, 0, 0.9), (4, 0, 1, 0.4),
            (4.5, 2, 0, 0.4), (5.5, 1, 0, 0.4), (7, 0, 0, 0.9)],
    'climb': [(0, 0, 0, 1), (1, 1, 0, 1), (2, 2, 0, 1), (3, 0, 1, 1), (4, 1, 1, 2), (6, 2, 0, 2)],
}


def shared_parts():
    """The bass and the soft chord pad every track carries, so that a cross-fade stays in tune."""
    bass, pad = [], []
    for k, (root, tones) in enumerate(PROGRESSION):
        start = 8 * k
        for beat in (0, 2, 4, 6):
            bass.append([root - 12 + (7 if beat in (2, 6) else 0), start + beat, 1.8, 62])
        for t in tones:
            pad.append([root + 12 + t, start, 7.9, 38])
    return [{'program': 32, 'channel': 1, 'notes': bass}, {'program': 89, 'channel': 2, 'notes': pad}]


def lead_part(program, figure, octave, velocity):
    notes = []
    for k, (root, tones) in enumerate(PROGRESSION):
        for beat, index, up, length in FIGURES[figure]:
            notes.append([root + octave + tones[index] + 12 * up, 8 * k + beat, length, velocity])
    return {'program': program, 'channel': 0, 'notes': notes}


def shaker():
    """A quiet shaker on the off-beats (the drum kit's maracas)."""
    return {'program': 0, 'channel': 9, 'notes': [[70, b + 0.5, 0.25, 34] for b in range(BEATS)]}


def track(index):
    program, figure, octave, velocity = LEADS[index]
    return {'tempo': TEMPO, 'beats': BEATS, 'parts': [lead_part(program, figure, octave, velocity)] + shared_parts() +
            [shaker()]}


def menu_music():
    """A slow celesta lullaby over strings: C, F, A minor, G, twice."""
    melody = [(76, 2), (74, 1), (72, 1), (74, 2), (67, 2), (72, 2), (69, 1), (71, 1), (72, 4),
              (76, 2), (77, 1), (76, 1), (74, 2), (72, 2), (71, 2), (69, 1), (71, 1), (72, 4)]
    notes, beat = [], 0
    for pitch, length in melody:
        notes.append([pitch, beat, length * 0.95, 60])
        beat += length
    chords = [(48, (0, 4, 7)), (41, (0, 4, 7)), (45, (0, 3, 7)), (43, (0, 4, 7))] * 2
    strings = [[root + 12 + t, 4 * k, 3.9, 40] for k, (root, tones) in enumerate(chords) for t in tones]
    return {'tempo': 76, 'beats': beat, 'parts': [{'program': 8, 'channel': 0, 'notes': notes},
                                                  {'program': 49, 'channel': 1, 'notes': strings}]}


def write(folder, name, recipe):
    # Music is kept as Ogg Vorbis: a tenth of the bytes of the 16-bit wave, and no loss one hears.
    recipe = dict(recipe, format='ogg')
    write_if_changed(os.path.join(folder, name + '.tune.json'), json.dumps(recipe, indent=1, sort_keys=True) + '\n')


def main(out_root):
    folder = os.path.join(out_root, FOLDER)
    os.makedirs(folder, exist_ok=True)
    for i in range(len(LEADS)):
        write(folder, 'Track%d' % i, track(i))
    write(folder, 'MenuMusic', menu_music())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_music.py <generated content folder>')
    main(sys.argv[1])
