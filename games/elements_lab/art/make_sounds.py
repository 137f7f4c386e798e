#!/usr/bin/env python3
"""Writes the elements lab's sounds into the game's resources, each under the name the creature,
its effects and the voice play it by ("Audio/<name>.wav"), all mono, short and well under full
scale, made deterministically (sox in repeatable mode, fixed syllables):

- the creature's effects, synthesized by sox: elementSoftLands, elementHardLands, elementHeavyLands,
  elementEvolves, elementSticks, elementThrown, elementSmudges1, elementSmudges2, elementEvolvesPop,
  electricSpark1, electricSpark2, thunder1 to thunder3, iceCrack1 to iceCrack4, iceBreak, and the
  loops the rain and the crackle carry (rainLoop, electricCrackle);
- the voice's five sound groups under voices/name/ (happy, hit, pickedUp, anticipation, tickle):
  made-up syllables spoken by espeak-ng (never words), pitched up into a small friendly creature;
- each element's spoken name, voices/symbolNames/<symbol> (espeak-ng, the element's English name);
- music and ambience as note recipes the content build plays through FluidSynth
  (Audio/music/titleMusic, Audio/music/labMusic, Audio/ambience/labAmbience,
  Audio/ambience/toolAmbience), Ogg Vorbis each, filed under its ".wav" key by a .meta beside it
  (the game's audio reads a clip by its bytes, not its key's extension).
make_sounds.py <generated content folder>"""
import os
import shutil
import subprocess
import sys
import tempfile

from make_elements import NAMES, SYMBOLS
from zintra_art import resource, write_if_changed, write_json

RATE = '22050'


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sox(*args):
    run(['sox', '-R'] + [str(a) for a in args])


def synth(out, seconds, *gens_and_effects):
    sox('-n', '-r', RATE, '-c', '1', '-b', '16', out, 'synth', seconds, *gens_and_effects)


def layered(tmp, out, layers, effects=()):
    """Mixes the layers (each (seconds, synth args...)) and applies the effects to the mix."""
    parts = []
    for i, (seconds, *args) in enumerate(layers):
        p = os.path.join(tmp, f'layer{i}.wav')
        synth(p, seconds, *args)
        parts.append(p)
    if len(parts) == 1:
        sox(parts[0], '-b', '16', out, *effects)
    else:
        sox('-m', *parts, '-b', '16', out, *effects)


# [SECTION] Effects: name -> (layers, effects after the mix)

def fade(seconds, tail):
    return ['fade', 'q', '0.005', str(seconds), str(tail)]


EFFECTS = {
    'elementSoftLands': ([(0.22, 'sine', '190-80', *fade(0.22, 0.16)), (0.12, 'brownnoise', 'lowpass', '900',
                                                                       *fade(0.12, 0.1))], ['gain', '-n', '-5']),
    'elementHardLands': ([(0.15, 'sine', '140-55', *fade(0.15, 0.12)), (0.05, 'pinknoise', 'lowpass', '2200',
                                                                       *fade(0.05, 0.04))], ['gain', '-n', '-4']),
    'elementHeavyLands': ([(0.7, 'sine', '75-32', *fade(0.7, 0.55)), (0.45, 'brownnoise', 'lowpass', '380',
                                                                     *fade(0.45, 0.4))],
                          ['reverb', '30', 'gain', '-n', '-3']),
    'elementEvolves': ([(1.1, 'sine', '330-1320', 'tremolo', '9', '40', *fade(1.1, 0.5)),
                        (1.1, 'pluck', '%0', 'pluck', '%4', 'delay', '0', '0.2', 'fade', 'q', '0.01', '1.1', '0.6'),
                        (1.1, 'pluck', '%7', 'pluck', '%12', 'delay', '0.4', '0.6', 'fade', 'q', '0.01', '1.1', '0.4')],
                       ['reverb', '40', 'gain', '-n', '-5']),
    'elementSticks': ([(0.14, 'pinknoise', 'bandpass', '900', '400', *fade(0.14, 0.1)),
                       (0.14, 'sine', '320-180', *fade(0.14, 0.1))], ['gain', '-n', '-6']),
    'elementThrown': ([(0.38, 'pinknoise', 'bandpass', '1400', '900', 'tremolo', '3', '60',
                        'fade', 'q', '0.15', '0.38', '0.2')], ['gain', '-n', '-8']),
    'elementSmudges1': ([(0.16, 'brownnoise', 'lowpass', '1300', 'tremolo', '38', '70', *fade(0.16, 0.1))],
                        ['gain', '-n', '-7']),
    'elementSmudges2': ([(0.2, 'brownnoise', 'lowpass', '1000', 'tremolo', '26', '80', *fade(0.2, 0.12)),
                         (0.2, 'sine', '240-150', *fade(0.2, 0.14))], ['gain', '-n', '-7']),
    'elementEvolvesPop': ([(0.12, 'sine', '300-950', *fade(0.12, 0.06)), (0.03, 'whitenoise', 'lowpass', '3000',
                                                                         *fade(0.03, 0.02))],
                          ['reverb', '20', 'gain', '-n', '-4']),
    'electricSpark1': ([(0.18, 'whitenoise', 'highpass', '1800', 'tremolo', '70', '95', *fade(0.18, 0.1))],
                       ['gain', '-n', '-8']),
    'electricSpark2': ([(0.28, 'whitenoise', 'highpass', '1400', 'tremolo', '45', '95', *fade(0.28, 0.18)),
                        (0.28, 'square', '110', 'lowpass', '900', *fade(0.28, 0.2))], ['gain', '-n', '-9']),
    'iceBreak': ([(0.7, 'whitenoise', 'highpass', '1500', *fade(0.7, 0.6)),
                  (0.7, 'sine', '2600-1700', 'tremolo', '23', '80', *fade(0.7, 0.5)),
                  (0.7, 'sine', '3400-2100', 'tremolo', '31', '90', *fade(0.7, 0.4))],
                 ['reverb', '35', 'gain', '-n', '-5']),
    'electricCrackle': ([(2.0, 'whitenoise', 'highpass', '2000', 'tremolo', '17', '90', 'tremolo', '53', '70'),
                         (2.0, 'sine', '120', 'tremolo', '8', '40')], ['gain', '-n', '-14']),
    'rainLoop': ([(3.0, 'pinknoise', 'highpass', '900', 'lowpass', '6500', 'tremolo', '11', '25')],
                 ['gain', '-n', '-16']),
}
for k, (start, end, length) in enumerate([(2600, 1900, 0.06), (3100, 2300, 0.05), (2200, 1500, 0.08),
                                          (3600, 2800, 0.045)], start=1):
    EFFECTS[f'iceCrack{k}'] = ([(length, 'whitenoise', 'highpass', '2800', *fade(length, length * 0.8)),
                                (length * 2, 'sine', f'{start}-{end}', *fade(length * 2, length * 1.6))],
                               ['reverb', '15', 'gain', '-n', '-6'])
for k, (seconds, cut) in enumerate([(1.6, 320), (2.1, 260), (2.6, 220)], start=1):
    EFFECTS[f'thunder{k}'] = ([(0.08, 'whitenoise', 'lowpass', '3200', *fade(0.08, 0.06)),
                               (seconds, 'brownnoise', 'lowpass', str(cut), 'tremolo', str(3 + k), '50',
                                'fade', 'q', '0.05', str(seconds), str(seconds * 0.8))],
                              ['reverb', '50', 'gain', '-n', '-3'])


# [SECTION] The voice: group -> [(entry, espeak phonemes, espeak pitch, sox pitch shift in cents)]

VOICE_GROUPS = {
    'happy': [('happy1', "w'i:h'i:", 80, 600), ('happy2', "j'eI!", 90, 650), ('happy3', "h'i:h'i:h'i:", 70, 700)],
    'hit': [('hit1', "'u:f", 40, 450), ('hit2', "'aU!", 50, 500), ('hit3', "'Ip", 60, 550)],
    'pickedUp': [('pickedUp1', "w'u:?", 70, 600), ('pickedUp2', "'u:p", 60, 650), ('pickedUp3', "h'e@?", 80, 600)],
    'anticipation': [('anticipation1', "'u:::", 50, 500), ('anticipation2', "'o:o:h", 60, 550)],
    'tickle': [('tickle1', "h'i:h'i:", 90, 750), ('tickle2', "k'ik'ik'i", 85, 700)],
}
VOICE_FOLDER = 'voices/name/'
NAMES_FOLDER = 'voices/symbolNames/'


def voice(tmp, out, phonemes, pitch, shift):
    raw = os.path.join(tmp, 'voice.wav')
    run(['espeak-ng', '-v', 'en-us+f3', '-s', '165', '-p', str(pitch), '-a', '120', '-w', raw, f'[[{phonemes}]]'])
    sox(raw, '-r', RATE, '-c', '1', '-b', '16', out, 'pitch', str(shift), 'lowpass', '5500', 'trim', '0', '1.0',
        'gain', '-n', '-4', 'fade', 't', '0.01', '0', '0.06')


def spoken_name(tmp, out, name):
    raw = os.path.join(tmp, 'name.wav')
    run(['espeak-ng', '-v', 'en-us+f3', '-s', '150', '-p', '70', '-a', '120', '-w', raw, name + '!'])
    sox(raw, '-r', RATE, '-c', '1', '-b', '16', out, 'pitch', '300', 'lowpass', '6000', 'gain', '-n', '-3',
        'fade', 't', '0.01', '0', '0.05')


# [SECTION] Music and ambience as note recipes: [pitch, start beat, beats, velocity]

CELESTA, MARIMBA, KALIMBA, PIZZICATO, WARM_PAD, VIBES, BASS, MUSIC_BOX = 8, 12, 108, 45, 89, 11, 32, 10


def part(program, notes, channel):
    return {'program': program, 'channel': channel, 'notes': notes}


def arpeggio(chords, beats_each, pattern, velocity, octave=0):
    notes = []
    for c, chord in enumerate(chords):
        for i, step in enumerate(pattern):
            notes.append([chord[step % len(chord)] + 12 * octave + 12 * (step // len(chord)),
                          c * beats_each + i * beats_each / len(pattern), beats_each / len(pattern), velocity])
    return notes


def held(chords, beats_each, velocity):
    return [[p, c * beats_each, beats_each, velocity] for c, chord in enumerate(chords) for p in chord]


C, F, G, AM, DM, E = [60, 64, 67], [53, 57, 60], [55, 59, 62], [57, 60, 64], [50, 53, 57], [52, 56, 59]
TITLE_TUNE = [[72, 0, 1], [76, 1, 1], [79, 2, 2], [77, 4, 1], [76, 5, 1], [74, 6, 2], [72, 8, 1], [74, 9, 1],
              [76, 10, 1], [79, 11, 1], [81, 12, 2], [79, 14, 2], [77, 16, 1], [76, 17, 1], [74, 18, 2], [72, 20, 1],
              [71, 21, 1], [72, 22, 2], [76, 24, 1], [79, 25, 1], [84, 26, 2], [83, 28, 1], [79, 29, 1], [72, 30, 2]]


def title_music():
    chords = [C, F, G, C, AM, F, G, C]
    return {'tempo': 112, 'beats': 32, 'parts': [
        part(MUSIC_BOX, [[p, s, l, 70] for p, s, l in TITLE_TUNE], 0),
        part(MARIMBA, arpeggio(chords, 4, [0, 1, 2, 1], 48, octave=-1), 1),
        part(BASS, [[ch[0] - 24, i * 4, 2, 60] for i, ch in enumerate(chords)], 2),
        part(WARM_PAD, held(chords, 4, 26), 3)]}


def lab_music():
    chords = [F, C, DM, G, F, C, G, C]
    tune = [[69, 0, 2], [72, 2, 2], [67, 4, 3], [64, 8, 2], [65, 10, 2], [69, 12, 3], [72, 16, 2], [74, 18, 2],
            [72, 20, 2], [67, 22, 2], [65, 24, 2], [67, 26, 2], [64, 28, 4]]
    return {'tempo': 92, 'beats': 32, 'parts': [
        part(VIBES, [[p, s, l, 56] for p, s, l in tune], 0),
        part(PIZZICATO, arpeggio(chords, 4, [0, 2, 1, 2], 40, octave=-1), 1),
        part(WARM_PAD, held(chords, 4, 24), 2)]}


def lab_ambience():
    chords = [C, AM, F, G]
    return {'tempo': 60, 'beats': 16, 'parts': [
        part(WARM_PAD, held(chords, 4, 22), 0),
        part(KALIMBA, [[84, 1, 1, 22], [79, 5.5, 1, 18], [88, 9, 1, 20], [83, 13.5, 1, 18]], 1)]}


def tool_ambience():
    chords = [DM, E, DM, E]
    return {'tempo': 66, 'beats': 16, 'parts': [
        part(WARM_PAD, held(chords, 4, 24), 0),
        part(CELESTA, arpeggio(chords, 4, [0, 1, 2, 3], 20, octave=1), 1),
        part(BASS, [[ch[0] - 24, i * 4, 4, 40] for i, ch in enumerate(chords)], 2)]}


TUNES = {'music/titleMusic': title_music, 'music/labMusic': lab_music, 'ambience/labAmbience': lab_ambience,
         'ambience/toolAmbience': tool_ambience}


def write_sound(path, make):
    """Makes the sound in a temporary folder and writes it only when its bytes change."""
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.wav')
        make(tmp, target)
        with open(target, 'rb') as f:
            write_if_changed(path, f.read())


def clip_names():
    """Every clip name this writes (what the game plays them by, below "Audio/")."""
    names = list(EFFECTS)
    names += [VOICE_FOLDER + entry for group in VOICE_GROUPS.values() for entry, *_ in group]
    names += [NAMES_FOLDER + s for s in SYMBOLS]
    names += list(TUNES)
    return names


def main(out):
    for tool in ('espeak-ng', 'sox'):
        if not shutil.which(tool):
            sys.exit(f'make_sounds.py: {tool} is needed (tools/install-deps.sh installs it)')
    audio = resource(out, 'Audio')
    for name, (layers, effects) in EFFECTS.items():
        write_sound(os.path.join(audio, name + '.wav'), lambda tmp, o, l=layers, e=effects: layered(tmp, o, l, e))
    for group in VOICE_GROUPS.values():
        for entry, phonemes, pitch, shift in group:
            write_sound(os.path.join(audio, VOICE_FOLDER + entry + '.wav'),
                        lambda tmp, o, p=phonemes, q=pitch, s=shift: voice(tmp, o, p, q, s))
    for symbol in SYMBOLS:
        write_sound(os.path.join(audio, NAMES_FOLDER + symbol + '.wav'),
                    lambda tmp, o, n=NAMES[symbol]: spoken_name(tmp, o, n))
    for name, recipe in TUNES.items():
        path = os.path.join(audio, name + '.tune.json')
        write_json(path, dict(recipe(), format='ogg'))  # music: a tenth of the bytes
        write_json(path + '.meta', {'scopedPath': 'Audio/' + name + '.wav'})
    write_json(resource(out, 'Manifests', 'Sounds.json'), {'clips': clip_names()})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
