#!/usr/bin/env python3
"""Writes the animal doctor's sounds into the game's resources:

- the music, as note recipes the content build plays through FluidSynth into Ogg Vorbis
  (Audio/Music/<name>.tune): WaitingRoomMusic (the radio's easy loop), MinigameMusic (the
  treatments' bouncy loop) and MinigameMusicIntro (its short run-up), Jingle (the sparkle of the
  starry curtain), WakerKlocken (the alarm clock that wakes everyone for a new round) and Snore
  (the waiting room asleep at night, a loop);
- the effects, synthesized by sox (Audio/Effects/<name>.wav, mono, short, well under full scale):
  GardinClose and GardinOpen (the curtain's swish shut and open), ButtonDown and ButtonUp (a round
  pop as a finger presses and lets go).
Deterministic: sox in repeatable mode, fixed notes. make_sounds.py <generated content folder>"""
import os
import shutil
import subprocess
import sys
import tempfile

from pawlo_art import resource, write_if_changed, write_json

RATE = '22050'


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sox(*args):
    run(['sox', '-R'] + [str(a) for a in args])


def synth(out, seconds, *rest):
    sox('-n', '-r', RATE, '-c', '1', '-b', '16', out, 'synth', seconds, *rest)


def layered(tmp, out, layers, effects):
    parts = []
    for i, (seconds, *args) in enumerate(layers):
        p = os.path.join(tmp, f'layer{i}.wav')
        synth(p, seconds, *args)
        parts.append(p)
    if len(parts) == 1:
        sox(parts[0], '-b', '16', out, *effects)
    else:
        sox('-m', *parts, '-b', '16', out, *effects)


def fade(seconds, tail, head=0.005):
    return ['fade', 'q', str(head), str(seconds), str(tail)]


# [SECTION] Effects: name -> (layers, effects after the mix)

EFFECTS = {
    # A soft swish that falls as the curtain draws shut, ending in a cloth thump.
    'GardinClose': ([(0.6, 'pinknoise', 'bandpass', '1800', '1400', 'tremolo', '2', '40', *fade(0.6, 0.3, 0.15)),
                     (0.6, 'sine', '520-180', *fade(0.6, 0.4, 0.2)),
                     (0.6, 'brownnoise', 'lowpass', '300', 'fade', 'q', '0.45', '0.6', '0.12')],
                    ['gain', '-n', '-9']),
    # The swish rising as it opens, with a small bright pluck on top.
    'GardinOpen': ([(0.6, 'pinknoise', 'bandpass', '2200', '1600', 'tremolo', '2', '40', *fade(0.6, 0.35, 0.1)),
                    (0.6, 'sine', '240-760', *fade(0.6, 0.4, 0.1)),
                    (0.6, 'pluck', '1047', 'delay', '0.35', 'fade', 'q', '0.005', '0.6', '0.2')],
                   ['gain', '-n', '-9']),
    'ButtonDown': ([(0.09, 'sine', '420-760', *fade(0.09, 0.05))], ['gain', '-n', '-6']),
    'ButtonUp': ([(0.12, 'sine', '760-1180', *fade(0.12, 0.08)), (0.12, 'pluck', '1568', *fade(0.12, 0.1))],
                 ['gain', '-n', '-7']),
}


# [SECTION] Music: [pitch, start beat, beats, velocity]

NYLON, VIBES, MARIMBA, XYLOPHONE, PIZZICATO, BASS, CELESTA, GLOCKENSPIEL, MUSIC_BOX = 24, 11, 12, 13, 45, 32, 8, 9, 10
WARM_PAD, BREATH, BASSOON, KALIMBA = 89, 121, 70, 108
DRUMS = 9
KICK, RIM, HAT, SHAKER, TRIANGLE = 36, 37, 42, 70, 81

F, DM, BB, C7, G, C, AM, E7 = [53, 57, 60], [50, 53, 57], [46, 50, 53], [48, 52, 55], [55, 59, 62], [48, 52, 55], \
    [45, 48, 52], [52, 56, 59]


def part(program, notes, channel):
    return {'program': program, 'channel': channel, 'notes': notes}


def arpeggio(chords, beats_each, pattern, velocity, octave=0):
    notes = []
    for c, chord in enumerate(chords):
        step = beats_each / len(pattern)
        for i, k in enumerate(pattern):
            pitch = chord[k % len(chord)] + 12 * (octave + k // len(chord))
            notes.append([pitch, c * beats_each + i * step, step, velocity])
    return notes


def bass(chords, beats_each, velocity):
    notes = []
    for c, chord in enumerate(chords):
        notes += [[chord[0] - 12, c * beats_each, beats_each / 2, velocity],
                  [chord[2] - 12, c * beats_each + beats_each / 2, beats_each / 2, velocity - 8]]
    return notes


def tune(notes, velocity):
    return [[p, s, l, velocity] for p, s, l in notes]


def waiting_room_music():
    chords = [F, DM, BB, C7, F, DM, BB, C7]
    melody = [[72, 0, 1.5], [69, 1.5, 0.5], [72, 2, 2], [74, 4, 1], [72, 5, 1], [69, 6, 2], [70, 8, 1.5],
              [69, 9.5, 0.5], [67, 10, 2], [65, 12, 1], [67, 13, 1], [69, 14, 2], [72, 16, 1.5], [69, 17.5, 0.5],
              [72, 18, 1], [77, 19, 1], [76, 20, 2], [74, 22, 2], [74, 24, 1], [72, 25, 1], [70, 26, 2],
              [67, 28, 1], [69, 29, 1], [65, 30, 2]]
    return {'tempo': 92, 'beats': 32, 'format': 'ogg', 'parts': [
        part(VIBES, tune(melody, 62), 0),
        part(NYLON, arpeggio(chords, 4, [0, 1, 2, 3, 2, 1, 0, 1], 44), 1),
        part(BASS, bass(chords, 4, 58), 2),
        part(DRUMS, [[SHAKER, b / 2, 0.5, 22 if b % 2 else 30] for b in range(64)], DRUMS)]}


MINIGAME_CHORDS = [C, AM, F, G, C, AM, F, G]


def minigame_music():
    melody = [[72, 0, 0.5], [76, 0.5, 0.5], [79, 1, 1], [76, 2, 0.5], [79, 2.5, 0.5], [81, 3, 1], [79, 4, 0.5],
              [76, 4.5, 0.5], [72, 5, 1], [74, 6, 2], [72, 8, 0.5], [77, 8.5, 0.5], [81, 9, 1], [79, 10, 0.5],
              [77, 10.5, 0.5], [76, 11, 1], [74, 12, 0.5], [76, 12.5, 0.5], [77, 13, 1], [79, 14, 2],
              [84, 16, 0.5], [83, 16.5, 0.5], [81, 17, 1], [79, 18, 1], [76, 19, 1], [77, 20, 0.5], [79, 20.5, 0.5],
              [81, 21, 1], [79, 22, 2], [77, 24, 0.5], [76, 24.5, 0.5], [74, 25, 1], [72, 26, 1], [74, 27, 1],
              [76, 28, 1], [74, 29, 1], [72, 30, 2]]
    drums = []
    for b in range(32):
        drums += [[KICK, b, 0.5, 52 if b % 2 == 0 else 0], [HAT, b + 0.5, 0.25, 30]]
        if b % 2:
            drums.append([RIM, b, 0.25, 40])
    drums = [d for d in drums if d[3] > 0]
    return {'tempo': 116, 'beats': 32, 'format': 'ogg', 'parts': [
        part(MARIMBA, tune(melody, 70), 0),
        part(PIZZICATO, arpeggio(MINIGAME_CHORDS, 4, [0, 2, 1, 2], 46), 1),
        part(BASS, bass(MINIGAME_CHORDS, 4, 62), 2),
        part(DRUMS, drums, DRUMS)]}


def minigame_music_intro():
    run_up = [[60 + p, i * 0.25, 0.25, 58 + i * 3] for i, p in enumerate([0, 2, 4, 5, 7, 9, 11, 12])]
    return {'tempo': 116, 'beats': 4, 'format': 'ogg', 'parts': [
        part(XYLOPHONE, run_up + [[72, 2, 1, 80], [79, 3, 1, 84]], 0),
        part(BASS, [[36, 2, 1, 60], [43, 3, 1, 64]], 1),
        part(DRUMS, [[RIM, 2 + i * 0.25, 0.25, 36 + i * 6] for i in range(8)], DRUMS)]}


def jingle():
    sparkle = [[84, 0, 0.25], [88, 0.25, 0.25], [91, 0.5, 0.25], [96, 0.75, 1.25]]
    return {'tempo': 120, 'beats': 3, 'format': 'ogg', 'parts': [
        part(CELESTA, tune(sparkle, 76), 0),
        part(GLOCKENSPIEL, [[96, 0.75, 1, 56], [100, 1, 1, 50], [103, 1.25, 1.5, 46]], 1),
        part(DRUMS, [[TRIANGLE, 0.75, 1, 50]], DRUMS)]}


def waker_klocken():
    ring = [[88 if i % 2 else 84, i * 0.125, 0.125, 84] for i in range(40)]
    return {'tempo': 120, 'beats': 8, 'format': 'ogg', 'parts': [
        part(GLOCKENSPIEL, ring, 0),
        part(MARIMBA, [[72, 5.5, 0.5, 70], [76, 6, 0.5, 74], [79, 6.5, 1.5, 80]], 1),
        part(DRUMS, [[TRIANGLE, 5.5, 1, 40]], DRUMS)]}


def snore():
    # A slow breath in (with a low, soft honk) and out, over a quiet music box lullaby.
    breath = [[52, 0, 3, 70], [45, 4, 3.5, 54], [52, 8, 3, 70], [45, 12, 3.5, 54]]
    honk = [[38, 0.6, 2.2, 34], [38, 8.6, 2.2, 34]]
    lullaby = [[79, 0, 2], [76, 2, 2], [77, 4, 1], [76, 5, 1], [74, 6, 2], [72, 8, 2], [74, 10, 2], [76, 12, 3]]
    return {'tempo': 60, 'beats': 16, 'format': 'ogg', 'parts': [
        part(BREATH, breath, 0), part(BASSOON, honk, 1), part(MUSIC_BOX, tune(lullaby, 34), 2),
        part(WARM_PAD, [[p, 0, 8, 20] for p in F] + [[p, 8, 8, 20] for p in C7], 3)]}


MUSIC = {'WaitingRoomMusic': waiting_room_music, 'MinigameMusic': minigame_music,
         'MinigameMusicIntro': minigame_music_intro, 'Jingle': jingle, 'WakerKlocken': waker_klocken, 'Snore': snore}


def assets():
    return [f'Audio/Music/{name}.tune' for name in MUSIC] + [f'Audio/Effects/{name}.wav' for name in EFFECTS]


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds.py: sox is needed (tools/install-deps.sh installs it)')
    for name, (layers, effects) in EFFECTS.items():
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, 'out.wav')
            layered(tmp, target, layers, effects)
            with open(target, 'rb') as f:
                write_if_changed(resource(out, 'Audio', 'Effects', name + '.wav'), f.read())
    for name, recipe in MUSIC.items():
        write_json(resource(out, 'Audio', 'Music', name + '.tune.json'), recipe())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
