#!/usr/bin/env python3
"""Writes the kitchen's sounds and the sound sets that name them:

- every effect and loop of the kitchen's sound bank (Audio/GameAudioHub.json: one sound set per
  field, in the bank's field order, "kind" "loop" for the sixteen loops), of the character select's
  bank (Audio/SelectionAudioHub.json, five effects) and the three plates' release sounds
  (Audio/Sets/PlateRelease<Girl|Boy|Monster>.json). The clips are Audio/Effects/<name>.ogg, sox
  synthesized: soft thumps, pops, plucks, swishes, sizzles and bubbles, mono, peaks well under full
  scale; hits and cuts have three variations each, so the shuffle bag has something to draw;
- the music as note recipes the content build plays through FluidSynth (Ogg): the character
  select's tune (Audio/Music/CharacterSelect) and the kitchen's two tracks (Audio/Music/KitchenMain,
  Audio/Music/KitchenTools), of the same tempo, length and chords so that a switch between them
  changes the arrangement, never the place in the music.

A sound is made again only when its recipe changes (the recipes' digests are kept in
Manifests/Parts/sound_recipes.json), so a content build with nothing new is quick.
make_sounds.py <generated content folder>"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

from brasko_art import manifest_part, resource, write_if_changed, write_json

RATE = '22050'


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def fade(seconds, tail, attack=0.005):
    return ['fade', 'q', str(attack), str(seconds), str(tail)]


# [SECTION] Sound families: each returns (layers, effects after the mix); a layer is (seconds, synth args ...)

def thump(f0, f1, seconds=0.18, noise=900, gain=-5):
    return ([(seconds, 'sine', f'{f0}-{f1}', *fade(seconds, seconds * 0.75)),
             (seconds * 0.5, 'brownnoise', 'lowpass', str(noise), *fade(seconds * 0.5, seconds * 0.4))],
            ['gain', '-n', str(gain)])


def pop(f0, f1, seconds=0.1, gain=-6):
    return ([(seconds, 'sine', f'{f0}-{f1}', *fade(seconds, seconds * 0.5))], ['gain', '-n', str(gain)])


def pluck(*notes, step=0.09, gain=-6):
    layers = []
    for i, f in enumerate(notes):
        length = step * (len(notes) - i) + 0.15
        layers.append((length, 'pluck', str(f), 'delay', str(step * i), *fade(length, 0.12)))
    return layers, ['reverb', '15', 'gain', '-n', str(gain)]


def swish(seconds, low, high, gain=-10, attack=0.05):
    return ([(seconds, 'pinknoise', 'sinc', f'{low}-{high}', *fade(seconds, seconds * 0.6, attack))],
            ['gain', '-n', str(gain)])


def slide(seconds, f0, f1, gain=-9):
    return ([(seconds, 'brownnoise', 'sinc', '150-1800', *fade(seconds, seconds * 0.5, seconds * 0.3)),
             (seconds, 'sine', f'{f0}-{f1}', *fade(seconds, seconds * 0.6, 0.02))], ['gain', '-n', str(gain)])


def clank(f, seconds=0.35, gain=-8):
    return ([(seconds, 'sine', str(f), *fade(seconds, seconds * 0.9)),
             (seconds, 'sine', str(round(f * 2.76)), *fade(seconds, seconds * 0.8)),
             (0.03, 'whitenoise', 'highpass', '2500', *fade(0.03, 0.025))], ['gain', '-n', str(gain)])


def squish(seconds, cut, gain=-7):
    return ([(seconds, 'brownnoise', 'lowpass', str(cut), 'tremolo', '31', '70', *fade(seconds, seconds * 0.7)),
             (seconds * 0.6, 'sine', '320-140', *fade(seconds * 0.6, seconds * 0.4))], ['gain', '-n', str(gain)])


def chop(f, gain=-5):
    return ([(0.05, 'whitenoise', 'bandpass', str(f), '1q', *fade(0.05, 0.04)),
             (0.12, 'sine', f'{f // 3}-{f // 6}', *fade(0.12, 0.1))], ['gain', '-n', str(gain)])


def splash(seconds=0.5, gain=-6):
    return ([(seconds, 'pinknoise', 'sinc', '400-6000', *fade(seconds, seconds * 0.85)),
             (0.15, 'sine', '600-180', *fade(0.15, 0.12))], ['reverb', '20', 'gain', '-n', str(gain)])


def ring(f, seconds=1.2, gain=-9):
    return ([(seconds, 'sine', str(f), 'tremolo', '18', '90', *fade(seconds, 0.3)),
             (seconds, 'sine', str(f * 2), 'tremolo', '18', '90', *fade(seconds, 0.3))], ['gain', '-n', str(gain)])


def bed(seconds, *args, gain=-14):
    """A loop's bed: steady, without fades (the player fades loops), ending as it began."""
    return ([(seconds, *args)], ['gain', '-n', str(gain)])


def beds(seconds, layers, gain=-14):
    return ([(seconds, *a) for a in layers], ['gain', '-n', str(gain)])


def ticks(period, count, f, gain=-12):
    """A tick every period seconds: a click, then silence, repeated."""
    return ([(0.02, 'square', str(f), *fade(0.02, 0.015), 'pad', '0', str(period - 0.02), 'repeat', str(count - 1))],
            ['gain', '-n', str(gain)])


# [SECTION] The kitchen's bank, in its field order: name -> (loop, [variation recipes], base volume)

def one(recipe, volume=0.8):
    return (False, [recipe], volume)


def three(make, volume=0.8):
    return (False, [make(k) for k in range(3)], volume)


def loop(recipe, volume=0.7):
    return (True, [recipe], volume)


GAME = {
    'FoodHitWall': three(lambda k: thump(180 + 25 * k, 70 + 10 * k)),
    'FoodHitFood': three(lambda k: squish(0.12 + 0.02 * k, 700 + 150 * k)),
    'FoodHitPlate': three(lambda k: clank(900 + 120 * k, 0.25), 0.6),
    'FoodHitMetal': three(lambda k: clank(620 + 90 * k, 0.4), 0.6),
    'PlateHitWall': one(clank(760, 0.3), 0.6),
    'FoodSelectPop': one(pop(380, 820)),
    'FoodStartScaleAttachment': one(pop(300, 600, 0.2)),
    'FoodCancelScaleAttachment': one(pop(600, 300, 0.18)),
    'FoodRoughness': three(lambda k: swish(0.14 + 0.02 * k, 300, 2500 + 300 * k, -8, 0.01)),
    'FoodAttached': one(pluck(523, 784)),
    'FoodDettached': one(pluck(784, 523)),
    'BackButton': one(pluck(659, 440)),
    'PlayButton': one(pluck(523, 659, 784)),
    'ToolBackButton': one(pluck(587, 392)),
    'CharacterSelectButton': one(pluck(440, 659)),
    'TrayOpen': one(slide(0.45, 200, 420)),
    'TrayClose': one(slide(0.4, 420, 200)),
    'TrayCloseButton': one(pluck(698, 466)),
    'TrayOpenButton': one(pluck(466, 698)),
    'PickupFoodFromTrayPlate': one(pop(420, 900, 0.09)),
    'AddFoodToTrayPlate': one(thump(260, 120, 0.14)),
    'FridgeClose': one(thump(120, 50, 0.35, 500, -4)),
    'FridgeOpen': one(slide(0.4, 160, 320)),
    'ShelfOpen': one(slide(0.35, 240, 480)),
    'ShelfClose': one(slide(0.35, 480, 240)),
    'FridgeAmbiace': loop(beds(3.0, [('sine', '110', 'tremolo', '0.7', '20'), ('brownnoise', 'lowpass', '300')]), 0.4),
    'PutDownTrayItem': one(thump(300, 140, 0.12)),
    'GlassHitTable': one(clank(1500, 0.3), 0.6),
    'FridgePutBackFood': one(pop(700, 350, 0.14)),
    'NinjaSwordSwipeLoop': loop(bed(1.5, 'pinknoise', 'sinc', '500-3500', 'tremolo', '3', '30', gain=-12), 0.6),
    'NinjaSwordFastSwipeLoop': loop(bed(1.5, 'pinknoise', 'sinc', '900-6000', 'tremolo', '5', '40', gain=-11), 0.6),
    'NinjaSwordFastCut': one(swish(0.22, 1200, 8000, -6, 0.02)),
    'PerformedCutFood': three(lambda k: chop(2400 + 400 * k)),
    'FailedCutFood': one(swish(0.2, 400, 1500, -9)),
    'CutTrashFood': one(pluck(330, 262)),
    'FoodCut': three(lambda k: squish(0.2 + 0.03 * k, 1100 + 200 * k)),
    'OvenClose': one(clank(300, 0.45), 0.7),
    'OvenOpen': one(slide(0.5, 180, 300)),
    'EggClockRing': one(ring(1760), 0.7),
    'EggClockWind': one(([(0.5, 'square', '900', 'tremolo', '28', '100', *fade(0.5, 0.1))], ['gain', '-n', '-14'])),
    'TickingNoiseLoop': loop(ticks(0.25, 4, 2200), 0.5),
    'BlendingFoodLoop': loop(beds(2.0, [('sawtooth', '95', 'lowpass', '700'), ('brownnoise', 'tremolo', '11', '60')])),
    'BlendingEmptyLoop': loop(beds(2.0, [('sawtooth', '120', 'lowpass', '900'), ('pinknoise', 'lowpass', '1500')])),
    'WaterTapLoop': loop(bed(2.0, 'pinknoise', 'sinc', '300-5000', 'tremolo', '9', '25')),
    'WaterTapDragLoop': loop(bed(2.0, 'pinknoise', 'sinc', '500-7000', 'tremolo', '13', '35')),
    'WaterTapRelease': one(swish(0.4, 300, 3000, -8)),
    'JuicerCloseLid': one(clank(520, 0.3), 0.7),
    'JuicerPourLoop': loop(bed(2.0, 'pinknoise', 'sinc', '200-2500', 'tremolo', '7', '45')),
    'FoodInJuicer': one(squish(0.25, 900)),
    'JuicerSelected': one(pluck(523, 659, 880)),
    'JuicerButton': one(pop(500, 700, 0.08)),
    'PuffEffect': one(swish(0.3, 200, 2000, -7, 0.01)),
    'WaterSplash': one(splash()),
    'BoilingWaterLoop': loop(beds(3.0, [('brownnoise', 'lowpass', '900', 'tremolo', '6', '60'),
                                        ('pinknoise', 'bandpass', '700', '2q', 'tremolo', '13', '80')])),
    'BoilingInitialCrescendo': one(([(1.5, 'brownnoise', 'lowpass', '1200', 'tremolo', '8', '60', 'fade', 't',
                                      '1.2', '1.5', '0.2')], ['gain', '-n', '-8'])),
    'FoodHitsPot': three(lambda k: clank(420 + 60 * k, 0.35), 0.6),
    'MovementInWater': loop(bed(2.0, 'pinknoise', 'sinc', '150-1500', 'tremolo', '2', '70')),
    'ButterSplash': one(squish(0.3, 1600)),
    'ButterBubblesTrail': one(([(0.6, 'whitenoise', 'highpass', '2000', 'tremolo', '23', '90',
                                 *fade(0.6, 0.4))], ['gain', '-n', '-12'])),
    'FoodHitsPan': three(lambda k: clank(560 + 70 * k, 0.35), 0.6),
    'FryingLoop': loop(beds(3.0, [('whitenoise', 'highpass', '2500', 'tremolo', '37', '85'),
                                  ('whitenoise', 'highpass', '4000', 'tremolo', '53', '95')])),
    'MovementInPan': loop(bed(2.0, 'brownnoise', 'sinc', '200-2500', 'tremolo', '3', '60')),
    'FoodHitsBasket': three(lambda k: clank(980 + 100 * k, 0.25), 0.6),
    'FoodHitsOil': one(([(0.5, 'whitenoise', 'highpass', '1800', 'tremolo', '41', '90', *fade(0.5, 0.4))],
                        ['gain', '-n', '-8'])),
    'ElectricalHuming': loop(beds(2.0, [('sine', '100'), ('sine', '200'), ('sine', '300')], gain=-20), 0.4),
    'DeepFryingLoop': loop(beds(3.0, [('whitenoise', 'highpass', '1800', 'tremolo', '29', '80'),
                                      ('brownnoise', 'lowpass', '600')])),
    'DeepFryingFoodLoop': loop(beds(3.0, [('whitenoise', 'highpass', '1500', 'tremolo', '47', '95'),
                                          ('whitenoise', 'highpass', '3000', 'tremolo', '61', '90')])),
    'TouchDeepFryerBasket': one(clank(1200, 0.2), 0.6),
    'LowerDeepFryerBasket': one(slide(0.5, 400, 200)),
    'LiftDeepFryerBasket': one(slide(0.5, 200, 400)),
}
assert len(GAME) == 70 and sum(1 for v in GAME.values() if v[0]) == 16

SELECTION = {
    'PlayButton': one(pluck(523, 659, 784, 1047)),
    'CharacterSelectButton': one(pluck(440, 659)),
    'BackButton': one(pluck(659, 440)),
    'DownButton': one(pop(360, 620, 0.08)),
    'ReleaseButton': one(pluck(587, 880)),
}
# Each plate's own sound when its character is chosen: a little tune of three notes each.
PLATES = {
    'Girl': one(pluck(784, 988, 1175), 0.9),
    'Boy': one(pluck(523, 659, 784), 0.9),
    'Monster': one(pluck(196, 247, 294, gain=-4), 0.9),
}

# The condiments' shake sounds (Audio/Sets/Shake<name>.json): a dry rattle for the shakers, a
# glug for the bottles, a wet squeeze for the lemon, and the rarer puff one shake in four plays.
SHAKERS = {
    'Rattle': (False, [swish(0.16 + 0.02 * k, 2500 + 400 * k, 9000, -9, 0.005) for k in range(3)], 0.7),
    'Glug': (False, [squish(0.18 + 0.03 * k, 500 + 120 * k, -6) for k in range(3)], 0.8),
    'Squeeze': one(squish(0.22, 1400, -6), 0.8),
    'Puff': one(pop(300, 140, 0.16, -7), 0.7),
}


# [SECTION] The eaters' voices: one bank per character (Audio/Character/<Name>.json), the eater's 32
# sounds by name, in a voice of its own pitch (the girl high, the boy in the middle, the monster low)

def voice(f0, f1, seconds, wobble=6, gain=-8, tone='sine'):
    """A sung syllable: a glide from f0 to f1 with a soft vibrato and a breath under it."""
    return ([(seconds, tone, f'{f0}-{f1}', 'tremolo', str(wobble), '35', *fade(seconds, seconds * 0.5, 0.02)),
             (seconds, 'pinknoise', 'bandpass', str(f0 * 2), '2q', *fade(seconds, seconds * 0.5, 0.03))],
            ['gain', '-n', str(gain)])


def voices(*parts, gain=-8):
    """Syllables one after the other: (f0, f1, seconds) each, sung with a short gap."""
    layers, at = [], 0.0
    for f0, f1, seconds in parts:
        layers.append((seconds, 'sine', f'{f0}-{f1}', 'tremolo', '6', '35', *fade(seconds, seconds * 0.5, 0.02),
                       'pad', str(at), '0'))
        at += seconds + 0.04
    return layers, ['gain', '-n', str(gain)]


def character_bank(p):
    """The 32 sounds of an eater whose voice sits at p Hz."""
    q = lambda k: round(p * k)  # noqa: E731
    return {
        'SuperLoveFoodEffect': one(voices((q(1), q(1.5), 0.18), (q(1.5), q(2), 0.18), (q(2), q(2.4), 0.3))),
        'LoveFoodEffect': one(voices((q(1), q(1.33), 0.2), (q(1.5), q(2), 0.32))),
        'LikeFoodEffect': one(voices((q(1), q(1.25), 0.18), (q(1.25), q(1.5), 0.22))),
        'DislikeFoodEffect': one(voice(q(1.1), q(0.8), 0.45)),
        'NeutralFoodEffect': one(voice(q(1), q(1.05), 0.3, wobble=3)),
        'HateFoodEffect1': one(voices((q(1.2), q(0.9), 0.15), (q(0.9), q(0.6), 0.4), gain=-7)),
        'IgnoreFoodEffect': one(voice(q(1), q(0.75), 0.5, wobble=10)),
        'HappyReactionEffect1': one(voices((q(1.2), q(1.6), 0.15), (q(1.6), q(1.3), 0.2))),
        'HappyReactionEffect2': one(voices((q(1), q(1.5), 0.12), (q(1.2), q(1.8), 0.2))),
        'DislikeReactionEffect': one(voice(q(0.9), q(0.7), 0.4, wobble=12)),
        'BurpReactionEffect': one(([(0.45, 'sawtooth', f'{q(0.35)}-{q(0.25)}', 'tremolo', '28', '80',
                                     'lowpass', '700', *fade(0.45, 0.25, 0.02))], ['gain', '-n', '-6'])),
        'SaltyFoodEffect': one(voices((q(1), q(0.9), 0.15), (q(1.3), q(1.1), 0.3))),
        'PepperyFoodEffect': one(([(0.25, 'sine', f'{q(1)}-{q(1.6)}', *fade(0.25, 0.1, 0.1)),
                                   (0.3, 'whitenoise', 'highpass', '1500', *fade(0.3, 0.25), 'pad', '0.3', '0')],
                                  ['gain', '-n', '-7'])),
        'HotSauceFoodEffect': one(voices((q(1.5), q(2.2), 0.2), (q(2), q(2.4), 0.2), (q(2.2), q(2.6), 0.25), gain=-7)),
        'SourFoodEffect': one(voice(q(1.6), q(1.3), 0.4, wobble=16)),
        'WarmFoodEffect': one(voice(q(1), q(1.2), 0.4, wobble=4)),
        'HotFoodEffect': one(voices((q(1.4), q(1.8), 0.14), (q(1.4), q(1.8), 0.14), (q(1.5), q(2), 0.2))),
        'ChewSmallEffect': one(squish(0.45, 900)),
        'ChewMediumEffect': one(squish(0.7, 800)),
        'ChewBigEffect': one(squish(1.0, 700)),
        'ChewCrunshyEffect': one(([(0.6, 'whitenoise', 'bandpass', '2400', '1q', 'tremolo', '12', '90',
                                    *fade(0.6, 0.3))], ['gain', '-n', '-8'])),
        'DrinkingEffect': one(([(0.9, 'brownnoise', 'lowpass', '600', 'tremolo', '7', '85', *fade(0.9, 0.3, 0.05)),
                                (0.9, 'sine', f'{q(0.6)}-{q(0.7)}', 'tremolo', '7', '90', *fade(0.9, 0.3, 0.05))],
                               ['gain', '-n', '-9'])),
        'BiteEffect': one(chop(1800, gain=-6)),
        'GapingEffect': one(voice(q(0.9), q(1.2), 0.35, wobble=3, gain=-10)),
        'DrinkGapingEffect': one(voice(q(1), q(1.3), 0.3, wobble=3, gain=-10)),
        'ReatToOverSpiceEffect': one(voices((q(1.3), q(1.8), 0.15), (q(1.8), q(1.2), 0.35), gain=-7)),
        'GreetingEffect': one(voices((q(1), q(1.33), 0.18), (q(1.5), q(1.2), 0.3))),
        'IdleEffect': one(voice(q(0.9), q(1), 0.3, wobble=3, gain=-12)),
        'IdleLookingEffect': one(voice(q(1), q(1.3), 0.25, wobble=3, gain=-12)),
        'SpitOutEffect': one(([(0.3, 'pinknoise', 'bandpass', '1200', '1q', *fade(0.3, 0.2, 0.01)),
                               (0.2, 'sine', f'{q(1)}-{q(0.7)}', *fade(0.2, 0.15))], ['gain', '-n', '-7'])),
        'ConfusedEffect': one(voices((q(1), q(1.3), 0.2), (q(1.3), q(1), 0.2), (q(1), q(1.4), 0.3))),
        'FaintEffect': one(voice(q(1.4), q(0.5), 0.9, wobble=5)),
    }


CHARACTER_VOICES = {'Girl': 392, 'Boy': 294, 'Monster': 147}
assert all(len(character_bank(p)) == 32 for p in CHARACTER_VOICES.values())


# [SECTION] Music: [pitch, start beat, beats, velocity]

MARIMBA, KALIMBA, PIZZICATO, WARM_PAD, VIBES, BASS, ACCORDION, CLARINET, GLOCKENSPIEL, UKULELE = \
    12, 108, 45, 89, 11, 32, 21, 71, 9, 24
C, F, G, AM = [60, 64, 67], [60, 65, 69], [59, 62, 67], [57, 60, 64]
KITCHEN_CHORDS = [C, F, G, C, AM, F, G, C]
TEMPO, BEATS = 104, 32


def part(program, notes, channel):
    return {'program': program, 'channel': channel, 'notes': notes}


def bass(chords, beats_each, velocity=58):
    return [[ch[0] - 24 + (7 if b % 2 else 0), i * beats_each + b, 1, velocity]
            for i, ch in enumerate(chords) for b in range(beats_each)]


def comp(chords, beats_each, velocity=40):
    return [[p, i * beats_each + b + 0.5, 0.5, velocity] for i, ch in enumerate(chords) for b in range(beats_each)
            for p in ch]


MELODY = [[72, 0, 1], [74, 1, 1], [76, 2, 2], [77, 4, 1], [76, 5, 1], [74, 6, 2], [71, 8, 1], [72, 9, 1], [74, 10, 2],
          [72, 12, 3], [76, 16, 1], [79, 17, 1], [81, 18, 2], [77, 20, 2], [76, 22, 2], [74, 24, 1], [72, 25, 1],
          [71, 26, 2], [72, 28, 4]]


def drums(beats):
    notes = []
    for b in range(beats):
        notes.append([36 if b % 2 == 0 else 42, b, 0.5, 50])
        notes.append([42, b + 0.5, 0.5, 30])
    return notes


def kitchen_main():
    """The kitchen's main track: marimba tune, plucked comping, walking bass, light drums."""
    return {'tempo': TEMPO, 'beats': BEATS, 'parts': [
        part(MARIMBA, [[p, s, l, 70] for p, s, l in MELODY], 0), part(PIZZICATO, comp(KITCHEN_CHORDS, 4), 1),
        part(BASS, bass(KITCHEN_CHORDS, 4), 2), part(0, drums(BEATS), 9)]}


def kitchen_tools():
    """The tools' track: the same tune and chords as the main one, played by clarinet and ukulele
    over a softer bed, so that a switch keeps the music's place and only changes its colour."""
    return {'tempo': TEMPO, 'beats': BEATS, 'parts': [
        part(CLARINET, [[p - 12, s, l, 62] for p, s, l in MELODY], 0), part(UKULELE, comp(KITCHEN_CHORDS, 4, 36), 1),
        part(BASS, bass(KITCHEN_CHORDS, 4, 50), 2), part(WARM_PAD, [[p, i * 4, 4, 26] for i, ch in
                                                                      enumerate(KITCHEN_CHORDS) for p in ch], 3)]}


def character_select():
    """Character select: a bouncy glockenspiel and accordion waltz-like tune in F."""
    chords = [F, C, G, C]
    tune = [[77, 0, 1], [81, 1, 1], [84, 2, 2], [82, 4, 1], [79, 5, 1], [76, 6, 2], [74, 8, 1], [77, 9, 1],
            [79, 10, 2], [77, 12, 4]]
    return {'tempo': 96, 'beats': 16, 'parts': [
        part(GLOCKENSPIEL, [[p, s, l, 64] for p, s, l in tune], 0), part(ACCORDION, comp(chords, 4, 34), 1),
        part(BASS, bass(chords, 4, 50), 2)]}


TUNES = {'Audio/Music/CharacterSelect': character_select, 'Audio/Music/KitchenMain': kitchen_main,
         'Audio/Music/KitchenTools': kitchen_tools}


# [SECTION] Writing

def synth_to(tmp, out, recipe):
    layers, effects = recipe
    parts = []
    for i, (seconds, *args) in enumerate(layers):
        p = os.path.join(tmp, f'layer{i}.wav')
        run(['sox', '-R', '-n', '-r', RATE, '-c', '1', '-b', '16', p, 'synth', str(seconds)] + [str(a) for a in args])
        parts.append(p)
    mix = [parts[0]] if len(parts) == 1 else ['-m'] + parts
    run(['sox', '-R'] + mix + ['-r', RATE, '-c', '1', out] + [str(e) for e in effects])


def sound_set(clips, is_loop, volume):
    entry = {'kind': 'loop' if is_loop else 'effect', 'clips': clips, 'baseVolume': volume}
    if not is_loop and len(clips) > 1:
        entry.update(randomPitch=True, pitchRange=[0.92, 1.08])
    return entry


def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds.py: sox is needed (tools/install-deps.sh installs it)')
    digests_path = resource(out, 'Manifests', 'Parts', 'sound_recipes.json')
    try:
        with open(digests_path) as f:
            old = json.load(f)
    except (OSError, ValueError):
        old = {}
    digests = {}
    made = {'clips': [], 'sets': [], 'hubs': {}, 'music': []}

    def clip(name, recipe):
        key = f'Audio/Effects/{name}.ogg'
        path = resource(out, key)
        digest = hashlib.sha1(json.dumps(recipe).encode()).hexdigest()
        digests[key] = digest
        if old.get(key) != digest or not os.path.exists(path):
            with tempfile.TemporaryDirectory() as tmp:
                target = os.path.join(tmp, 'out.ogg')
                synth_to(tmp, target, recipe)
                with open(target, 'rb') as f:
                    write_if_changed(path, f.read())
        made['clips'].append(key)
        return key

    def bank(prefix, table):
        sets = {}
        for name, (is_loop, recipes, volume) in table.items():
            base = f'{prefix}{name}'
            clips = [clip(base if len(recipes) == 1 else f'{base}{k + 1}', r) for k, r in enumerate(recipes)]
            sets[name] = sound_set(clips, is_loop, volume)
        return sets

    game = bank('', GAME)
    selection = bank('Selection', SELECTION)
    # The bank keeps its fields in their declared order (json.dumps keeps insertion order).
    write_if_changed(resource(out, 'Audio', 'GameAudioHub.json'), json.dumps(game, indent=1) + '\n')
    write_if_changed(resource(out, 'Audio', 'SelectionAudioHub.json'), json.dumps(selection, indent=1) + '\n')
    made['hubs'] = {'Audio/GameAudioHub.json': list(game), 'Audio/SelectionAudioHub.json': list(selection)}
    for name, entry in bank('PlateRelease', PLATES).items():
        key = f'Audio/Sets/PlateRelease{name}.json'
        write_json(resource(out, key), entry)
        made['sets'].append(key)
    for name, p in CHARACTER_VOICES.items():
        key = f'Audio/Character/{name}.json'
        eater = bank(f'Character{name}', character_bank(p))
        write_if_changed(resource(out, key), json.dumps(eater, indent=1) + '\n')
        made['hubs'][key] = list(eater)
    for name, entry in bank('Shake', SHAKERS).items():
        key = f'Audio/Sets/Shake{name}.json'
        write_json(resource(out, key), entry)
        made['sets'].append(key)
    # The shelf's tool buttons: each tool's own little chime as it is chosen (kept through the swap).
    tool_chimes = {
        'CharacterView': one(pluck(659, 784, 988)), 'CuttingBoard': one(pluck(523, 698, 880)),
        'Boiler': one(pluck(392, 523, 659)), 'FryingPan': one(pluck(587, 740, 880)),
        'Juicer': one(pluck(698, 880, 1047)), 'Oven': one(pluck(440, 554, 659)),
        'DeepFryer': one(pluck(494, 622, 740)),
    }
    for name, entry in bank('ToolSelected', tool_chimes).items():
        key = f'Audio/Sets/ToolSelected{name}.json'
        write_json(resource(out, key), entry)
        made['sets'].append(key)
    for key, recipe in TUNES.items():
        path = resource(out, key + '.tune.json')
        write_json(path, dict(recipe(), format='ogg'))
        write_json(path + '.meta', {'scopedPath': key + '.ogg'})
        made['music'].append(key + '.ogg')
    write_json(digests_path, digests)
    manifest_part(out, 'sounds', made)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
