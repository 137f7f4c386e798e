#!/usr/bin/env python3
"""Writes the nature sandbox's sounds as note recipes (.tune.json, rendered by the content build
through FluidSynth with the General MIDI soundfont, tools/content_build/TuneMaker.h) and the sound
sets that name them (Audio/Sets/<name>.json, the kit's sound-set form read by the sound table):

- the sound table's 54 sets (tools, trees, home screen, food and animals), each one or two short
  recipes in Audio/Effects/ (effects) or a loop recipe (loops);
- the seven animals' sound sets (Audio/Animals/<Kind>.json, the kit's animal hub form: eat,
  eatIntense, eatSniff, appear, ambientSounds and, for the bird, flyOff), their recipes beside the
  others in Audio/Effects/;
- the ambience: four loops (Audio/Ambience/DayOverview, NightOverview, DayZoomview,
  NightZoomview: warm pads with birds by day, a soft choir with a music box by night) and its four
  effect sets (birds over the overview, forest birds and an owl in the zoom view, lapping water).

Everything is soft: mallets, harp, celesta, kalimba, pads, the kit's shakers and wood blocks at
moderate velocities, short, no harsh or sudden loud sounds. Deterministic.
Usage: make_sounds.py <generated content folder>"""
import json
import os
import sys

from content_files import write_if_changed

ROOT = os.path.join('Assets', 'Games', 'Feldra', 'Content', '_Resources_', 'Audio')

# General MIDI programs (0-based) and drum keys on channel 9.
CELESTA, GLOCKEN, MUSIC_BOX, VIBES, MARIMBA, XYLO, HARP, FLUTE, PAN_FLUTE, OCARINA = 8, 9, 10, 11, 12, 13, 46, 73, 75, 79
KALIMBA, TAIKO, MELODIC_TOM, BASSOON = 108, 116, 117, 70
NEW_AGE_PAD, WARM_PAD, CHOIR_PAD = 88, 89, 91
BREATH, SEASHORE, BIRD = 121, 122, 123
SHAKER, CABASA, MARACAS, HI_WOOD, LOW_WOOD, LOW_TOM, CLAVES, TRIANGLE = 82, 69, 70, 76, 77, 45, 75, 81


def tune(beats, *parts, tempo=120):
    return {'tempo': tempo, 'beats': beats, 'parts': list(parts)}


def part(program, notes, channel=0):
    return {'program': program, 'channel': channel, 'notes': notes}


def drums(notes):
    return part(0, notes, channel=9)


def run(program, pitches, step=0.25, length=0.5, velocity=64, start=0.0):
    """Notes one after another: a figure, an arpeggio or a glissando."""
    return part(program, [[p, start + i * step, length, velocity] for i, p in enumerate(pitches)])


def chord(program, pitches, beats, velocity=40):
    return part(program, [[p, 0, beats, velocity] for p in pitches])


# [SECTION] The sound table's sets
# name: (kind, [recipes]); each recipe is one clip of the set, drawn at random when it plays.
E, L = 'effect', 'loop'
GLISS_UP = [60, 64, 67, 72, 76, 79, 84]
SETS = {
    'TreeMaxGrows': (E, [tune(2, run(CELESTA, [72, 76, 79, 84], 0.15, 0.8, 62))]),
    'TreePlanted': (E, [tune(1, run(KALIMBA, [67, 72], 0.12, 0.4, 66)), tune(1, run(KALIMBA, [69, 74], 0.12, 0.4, 66))]),
    'TreeGrowLoop': (L, [tune(2, run(HARP, [60, 64, 67, 72, 67, 64, 62, 65], 0.25, 0.5, 44))]),
    'TreeGrowLoopDay': (L, [tune(2, run(MUSIC_BOX, [72, 76, 79, 76, 74, 77, 81, 77], 0.25, 0.5, 44))]),
    'PlantTreeInWater': (E, [tune(1.5, run(SEASHORE, [60], 1, 0.6, 50), run(MARIMBA, [55, 60], 0.15, 0.4, 56))]),
    'Ruzzle': (E, [tune(1, drums([[CABASA, 0, 0.2, 46], [SHAKER, 0.12, 0.2, 40], [CABASA, 0.25, 0.2, 36]]))]),
    'DigLoop': (L, [tune(1, drums([[MARACAS, 0, 0.2, 44], [LOW_WOOD, 0.25, 0.2, 40], [MARACAS, 0.5, 0.2, 44],
                                   [LOW_WOOD, 0.75, 0.2, 36]]))]),
    'RaiseLoop': (L, [tune(1, run(MELODIC_TOM, [48, 50, 52, 55], 0.25, 0.25, 44))]),
    'WaterLoop': (L, [tune(2, part(SEASHORE, [[62, 0, 2, 52]]))]),
    'CutTree': (E, [tune(1, drums([[LOW_WOOD, 0, 0.3, 70], [LOW_TOM, 0.05, 0.4, 46]])),
                    tune(1, drums([[HI_WOOD, 0, 0.3, 64], [LOW_TOM, 0.05, 0.4, 46]]))]),
    'CutSwish': (L, [tune(1, part(BREATH, [[67, 0, 1, 50]]))]),
    'ZoomIn': (E, [tune(1.5, run(HARP, GLISS_UP, 0.06, 0.6, 54))]),
    'ZoomBack': (E, [tune(1.5, run(HARP, GLISS_UP[::-1], 0.06, 0.6, 54))]),
    'SelectMagnifier': (E, [tune(1, run(GLOCKEN, [84, 88], 0.1, 0.4, 52))]),
    'PutBackMagnifier': (E, [tune(1, run(MARIMBA, [72, 67], 0.1, 0.3, 60))]),
    'GrabMagnifier': (E, [tune(1, run(MARIMBA, [67, 72], 0.1, 0.3, 60))]),
    'SelectMountain': (E, [tune(1, run(MARIMBA, [60, 67, 72], 0.08, 0.3, 64))]),
    'SelectDig': (E, [tune(1, run(MARIMBA, [72, 67, 60], 0.08, 0.3, 64))]),
    'SelectTreeTool': (E, [tune(1, run(KALIMBA, [64, 69, 76], 0.08, 0.3, 64))]),
    'SelectTreeType': (E, [tune(1, run(KALIMBA, [76, 81], 0.08, 0.3, 60))]),
    'SelectAxe': (E, [tune(1, run(XYLO, [67, 62], 0.08, 0.3, 58))]),
    'SelectCamera': (E, [tune(1, run(XYLO, [72, 79], 0.08, 0.3, 58))]),
    'TakePhoto': (E, [tune(1, drums([[CLAVES, 0, 0.2, 60], [TRIANGLE, 0.1, 0.6, 44]]))]),
    'GlobeRotation': (L, [tune(2, chord(WARM_PAD, [48, 55], 2, 40), drums([[SHAKER, b * 0.5, 0.2, 26] for b in range(4)]))]),
    'LeaveHomeScreenSwosh': (E, [tune(2, run(HARP, GLISS_UP + [88, 91], 0.08, 0.8, 54))]),
    'GotoHomeScreenSwosh': (E, [tune(2, run(HARP, ([88, 91] + GLISS_UP)[::-1], 0.08, 0.8, 54))]),
    'PressPlayButton': (E, [tune(1.5, run(CELESTA, [72, 76, 79], 0.1, 0.6, 66))]),
    'PressHomeButton': (E, [tune(1, run(MARIMBA, [67, 60], 0.12, 0.4, 64))]),
    'LogoBirdPick': (E, [tune(1, run(BIRD, [84, 86], 0.12, 0.2, 50))]),
    'LogoBirdFlyOff': (E, [tune(1.5, run(BIRD, [86, 88, 84], 0.1, 0.2, 48), drums([[SHAKER, 0, 0.3, 34]]))]),
    'LogoBirdFlyIn': (E, [tune(1.5, run(BIRD, [84, 88], 0.15, 0.2, 48), drums([[SHAKER, 0.2, 0.3, 30]]))]),
    'FoodGrowUp': (E, [tune(1, run(KALIMBA, [72, 79], 0.1, 0.4, 58))]),
    'FoodThrow': (E, [tune(1, part(BREATH, [[72, 0, 0.3, 44]]), run(MARIMBA, [74], 0.1, 0.3, 50, 0.2))]),
    'FoodDragOut': (E, [tune(1, run(MARIMBA, [62, 69], 0.08, 0.3, 56))]),
    'FoodLanded': (E, [tune(1, drums([[LOW_WOOD, 0, 0.2, 52]]))]),
    'FoodPickup': (E, [tune(1, run(CELESTA, [79, 84], 0.08, 0.4, 58))]),
    'FoodPulledOutOfGround': (E, [tune(1, drums([[CABASA, 0, 0.2, 42]]), run(MARIMBA, [60, 67], 0.1, 0.3, 56, 0.1))]),
    'FoodPulledOutOfWater': (E, [tune(1.5, part(SEASHORE, [[64, 0, 0.5, 46]]), run(MARIMBA, [60, 67], 0.1, 0.3, 56, 0.2))]),
    'FoodEatLoop': (L, [tune(1, drums([[HI_WOOD, 0, 0.1, 36], [LOW_WOOD, 0.25, 0.1, 32], [HI_WOOD, 0.5, 0.1, 36]]))]),
    'FoodEatLoveLoop': (L, [tune(2, run(MUSIC_BOX, [76, 79, 84, 79], 0.5, 0.5, 42),
                                 drums([[HI_WOOD, b * 0.5, 0.1, 32] for b in range(4)]))]),
    'FoodEatDislikeEffect': (E, [tune(1.5, run(BASSOON, [50, 45], 0.3, 0.4, 48))]),
    'DropFishInWater': (E, [tune(1.5, part(SEASHORE, [[66, 0, 0.6, 50]]), run(MARIMBA, [55], 0.1, 0.4, 50, 0.05))]),
    'NoFoodLeft': (E, [tune(1.5, run(VIBES, [67, 64], 0.25, 0.6, 50))]),
    'AnimalSuprised': (E, [tune(1, run(XYLO, [72, 79, 84], 0.05, 0.3, 56))]),
    'NewAnimalAppeardBoom': (E, [tune(2, part(TAIKO, [[41, 0, 0.6, 46]]), run(CELESTA, [72, 79, 84, 88], 0.1, 0.8, 60))]),
    'NewAnimalAppeardSwish': (E, [tune(1.5, run(HARP, GLISS_UP, 0.05, 0.5, 50))]),
    'AnimalSplash': (E, [tune(1.5, part(SEASHORE, [[70, 0, 0.6, 54]]))]),
    'AnimalSwim': (E, [tune(1, part(SEASHORE, [[60, 0, 0.5, 38]])), tune(1, part(SEASHORE, [[64, 0, 0.5, 36]]))]),
    'FootStepLight': (E, [tune(0.5, drums([[HI_WOOD, 0, 0.1, 30]])), tune(0.5, drums([[LOW_WOOD, 0, 0.1, 30]]))]),
    'FootStepHeavy': (E, [tune(0.5, drums([[LOW_TOM, 0, 0.2, 44]]))]),
    'FootStepSnow': (E, [tune(0.5, drums([[MARACAS, 0, 0.15, 34]])), tune(0.5, drums([[SHAKER, 0, 0.15, 34]]))]),
    'AnimalSleeping': (E, [tune(3, part(OCARINA, [[55, 0, 1.2, 36], [52, 1.4, 1.4, 32]]), tempo=80)]),
    'AnimalGrow': (E, [tune(1, run(KALIMBA, [67, 72, 76], 0.1, 0.4, 58))]),
    'AnimalFullGrow': (E, [tune(2, run(CELESTA, [72, 76, 79, 84, 88], 0.12, 0.8, 62))]),
}

# [SECTION] The ambience

def day_loop(birds):
    pad = chord(WARM_PAD, [48, 55, 64], 8, 34)
    harp = run(HARP, [72, 76, 79, 76, 74, 77, 81, 77], 1, 0.9, 30)
    tweets = run(BIRD, [84, 86, 84, 88, 86, 84][:birds], 1.2, 0.25, 36, 0.5)
    return tune(8, pad, harp, tweets, tempo=80)


def night_loop(figure):
    pad = chord(CHOIR_PAD, [45, 52, 60], 8, 30)
    box = run(MUSIC_BOX if figure else OCARINA, [69, 72, 76, 72], 2, 1.6, 26, 0.5)
    return tune(8, pad, box, tempo=72)


AMBIENCE = {
    'DayOverview': day_loop(2),
    'NightOverview': night_loop(True),
    'DayZoomview': day_loop(6),
    'NightZoomview': night_loop(False),
}
AMBIENCE_SETS = {
    'AmbienceOverviewBirds': [tune(2, run(BIRD, [86, 88, 86], 0.12, 0.2, 40))],
    'AmbienceForestDay': [tune(2, run(BIRD, [84, 88, 84, 88], 0.1, 0.2, 38)), tune(2, run(PAN_FLUTE, [84, 81], 0.2, 0.3, 30))],
    'AmbienceForestNight': [tune(3, run(OCARINA, [57, 57], 0.7, 0.5, 34), tempo=90)],
    'AmbienceWater': [tune(2, part(SEASHORE, [[64, 0, 1.5, 40]])), tune(2, part(SEASHORE, [[58, 0, 1.5, 38]]))],
}


# [SECTION] The animals' sound sets
# Per kind, the six effects of its AnimalAudioHub (Audio/Animals/<Kind>.json): a nibble while it
# chews, a happier one for loved food, a sniff at disliked food, the call when it appears or is
# touched, its ambient calls, and (the bird) its take-off. Calls are soft, small and friendly.
OBOE, TUBA, CLARINET, PICCOLO, WHISTLE = 68, 58, 71, 72, 78


def nibble(top, hits=3, step=0.12):
    return tune(1, drums([[HI_WOOD if i % 2 else LOW_WOOD, i * step, 0.08, top - 4 * i] for i in range(hits)]))


def sparkle(pitches):
    return run(CELESTA, pitches, 0.1, 0.4, 44, 0.3)


def sniff():
    return tune(1, drums([[SHAKER, 0, 0.1, 34], [SHAKER, 0.15, 0.1, 30], [CABASA, 0.3, 0.15, 36]]),
                run(BASSOON, [48], 0.2, 0.4, 40, 0.5))


ANIMAL_HUBS = {
    'Hare': {
        'eat': [nibble(40), nibble(38, 4, 0.1)],
        'eatIntense': [tune(1.5, drums([[HI_WOOD, i * 0.09, 0.06, 42] for i in range(5)]), sparkle([79, 84, 88]))],
        'eatSniff': [sniff()],
        'appear': [tune(1, run(KALIMBA, [72, 79], 0.1, 0.3, 58), drums([[LOW_WOOD, 0.25, 0.1, 40]]))],
        'ambientSounds': [tune(1, drums([[LOW_TOM, 0, 0.15, 30], [LOW_TOM, 0.18, 0.15, 26]])),
                          tune(1, run(PICCOLO, [91, 93], 0.08, 0.12, 30))],
    },
    'Fox': {
        'eat': [nibble(44), nibble(42, 2, 0.15)],
        'eatIntense': [tune(1.5, drums([[LOW_WOOD, i * 0.1, 0.08, 44] for i in range(4)]), sparkle([76, 81, 84]))],
        'eatSniff': [sniff()],
        'appear': [tune(1, run(FLUTE, [81, 86], 0.1, 0.15, 54))],
        'ambientSounds': [tune(1, run(FLUTE, [84, 88, 84], 0.09, 0.12, 44)), tune(1, run(FLUTE, [86, 81], 0.1, 0.15, 42))],
    },
    'Wolf': {
        'eat': [nibble(46), nibble(44, 2, 0.18)],
        'eatIntense': [tune(1.5, drums([[LOW_WOOD, i * 0.12, 0.08, 46] for i in range(4)]), sparkle([72, 76, 79]))],
        'eatSniff': [sniff()],
        'appear': [tune(1.5, run(OCARINA, [64, 67, 69], 0.15, 0.4, 48))],
        'ambientSounds': [tune(3, part(OCARINA, [[62, 0, 0.4, 40], [67, 0.35, 0.5, 42], [71, 0.8, 1.4, 38]]), tempo=90),
                          tune(2, run(OCARINA, [64, 69], 0.4, 0.6, 36))],
    },
    'Bear': {
        'eat': [tune(1, drums([[LOW_TOM, 0, 0.15, 42], [LOW_WOOD, 0.2, 0.1, 38], [LOW_TOM, 0.4, 0.15, 40]]))],
        'eatIntense': [tune(1.5, drums([[LOW_TOM, i * 0.14, 0.12, 44] for i in range(4)]), sparkle([67, 72, 76]))],
        'eatSniff': [tune(1, drums([[SHAKER, 0, 0.12, 36], [SHAKER, 0.2, 0.12, 32]]), run(TUBA, [38], 0.2, 0.5, 40, 0.45))],
        'appear': [tune(1.5, run(TUBA, [41, 45], 0.2, 0.4, 50))],
        'ambientSounds': [tune(2, part(BASSOON, [[43, 0, 0.5, 40], [41, 0.45, 0.7, 36]])),
                          tune(2, run(TUBA, [40, 43], 0.3, 0.4, 38))],
    },
    'Deer': {
        'eat': [nibble(36, 3, 0.16), nibble(34, 2, 0.2)],
        'eatIntense': [tune(1.5, drums([[HI_WOOD, i * 0.12, 0.06, 38] for i in range(4)]), sparkle([76, 79, 83]))],
        'eatSniff': [sniff()],
        'appear': [tune(1.5, run(HARP, [67, 71, 74, 79], 0.07, 0.5, 50))],
        'ambientSounds': [tune(1, run(OBOE, [76, 74], 0.15, 0.2, 40)), tune(1, run(CLARINET, [74], 0.2, 0.35, 38))],
    },
    'Beaver': {
        'eat': [tune(1, drums([[HI_WOOD, i * 0.07, 0.05, 40] for i in range(6)]))],
        'eatIntense': [tune(1.5, drums([[HI_WOOD, i * 0.06, 0.05, 44] for i in range(8)]), sparkle([79, 83, 86]))],
        'eatSniff': [sniff()],
        'appear': [tune(1, drums([[LOW_WOOD, 0, 0.15, 54]]), run(MARIMBA, [67, 72], 0.1, 0.3, 54, 0.15))],
        'ambientSounds': [tune(1, drums([[LOW_WOOD, 0, 0.12, 48], [SHAKER, 0.1, 0.3, 26]])),
                          tune(1, run(XYLO, [84, 86, 84], 0.06, 0.1, 36))],
    },
    'Bird': {
        'eat': [tune(1, drums([[CLAVES, 0, 0.05, 30], [CLAVES, 0.12, 0.05, 28]]))],
        'eatIntense': [tune(1, drums([[CLAVES, i * 0.08, 0.05, 32] for i in range(4)]), sparkle([88, 91]))],
        'eatSniff': [tune(1, run(BIRD, [80], 0.1, 0.15, 34))],
        'appear': [tune(1, run(BIRD, [86, 89], 0.1, 0.15, 46))],
        'ambientSounds': [tune(1.5, run(BIRD, [86, 88, 86], 0.12, 0.18, 40)), tune(1.5, run(WHISTLE, [93, 96, 93], 0.08, 0.1, 30)),
                          tune(1.5, run(BIRD, [84, 89], 0.2, 0.2, 38))],
        'flyOff': [tune(1, drums([[SHAKER, 0, 0.25, 34], [CABASA, 0.1, 0.2, 28]]), run(BIRD, [88], 0.1, 0.15, 36, 0.05))],
    },
}


def write_set(root, name, kind, recipes):
    clips = []
    for i, recipe in enumerate(recipes):
        clip = 'Audio/Effects/%s%d' % (name, i)
        write_if_changed(os.path.join(root, 'Effects', '%s%d.tune.json' % (name, i)), json.dumps(recipe, sort_keys=True) + '\n')
        clips.append(clip + '.tune')
    entry = {'kind': kind, 'clips': clips, 'baseVolume': 0.8 if kind == 'effect' else 0.7}
    if kind == 'effect' and len(recipes) > 1:
        entry.update({'randomPitch': True, 'pitchRange': [0.95, 1.05]})
    if kind == 'loop':
        entry.update({'loopFallIn': 0.2, 'loopFallOff': 0.3})
    write_if_changed(os.path.join(root, 'Sets', name + '.json'), json.dumps(entry, indent=1, sort_keys=True) + '\n')


def write_animal_hub(root, kind, hub):
    """The kind's AnimalAudioHub: each effect a set of its recipes (Audio/Effects/<Kind><Effect><i>)."""
    sets = {}
    for effect, recipes in hub.items():
        clips = []
        for i, recipe in enumerate(recipes):
            name = '%s%s%s%d' % (kind, effect[0].upper(), effect[1:], i)
            write_if_changed(os.path.join(root, 'Effects', name + '.tune.json'), json.dumps(recipe, sort_keys=True) + '\n')
            clips.append('Audio/Effects/%s.tune' % name)
        entry = {'kind': 'effect', 'clips': clips, 'baseVolume': 0.7 if effect == 'ambientSounds' else 0.8}
        if len(clips) > 1 or effect in ('eat', 'ambientSounds'):
            entry.update({'randomPitch': True, 'pitchRange': [0.94, 1.06]})
        sets[effect] = entry
    write_if_changed(os.path.join(root, 'Animals', kind + '.json'), json.dumps(sets, indent=1, sort_keys=True) + '\n')


def main(out_root):
    root = os.path.join(out_root, ROOT)
    for folder in ('Effects', 'Sets', 'Ambience', 'Animals'):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    assert len(SETS) == 54
    for name, (kind, recipes) in SETS.items():
        write_set(root, name, kind, recipes)
    for name, recipes in AMBIENCE_SETS.items():
        write_set(root, name, 'effect', recipes)
    for kind, hub in ANIMAL_HUBS.items():
        write_animal_hub(root, kind, hub)
    for name, recipe in AMBIENCE.items():
        write_if_changed(os.path.join(root, 'Ambience', name + '.tune.json'), json.dumps(recipe, sort_keys=True) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
