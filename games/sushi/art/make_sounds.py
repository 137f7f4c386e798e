#!/usr/bin/env python3
"""Writes the restaurant's sounds and the sound sets that name them into the game's resources:

- every member of the three sound sets, synthesized by sox (mono, 22050 Hz, 16-bit WAV, short,
  peaks well under full scale; deterministic: sox in repeatable mode): Audio/<set>/<member>.wav,
  an array member's entries Audio/<set>/<member>_<k>.wav. Each sound's recipe follows its name
  (doors thump, bells ring, knobs and sliders click, porcelain tings, wood knocks, appearing things
  pop up, closing ones drop, loops are two seconds that join end to start);
- the sound-set files AudioHubRestaurant.asset.json, AudioHubFood.asset.json and
  AudioHubStartScene.asset.json: {"$type": "Maroki.<set>", <record field>: {<member>: <sound set>}}
  with the records and members in their declared order; a member is the shared sound-set form
  ({"kind": "effect" | "loop", "clips": [<key>], "baseVolume", ...}), an array member a list of
  them; the restaurant's set also carries "musicList": {"music": [{"clip": <key> or "",
  "markerData": <key> or ""}]}: three stations and, last, a silent one ("" for none);
  AudioHubFood and AudioHubStartScene hold their members at the top level the same way;
- the radio's three stations as note recipes (Audio/Music/RadioStation<k>.tune.json, Ogg, rendered
  by the content build through FluidSynth at 44100 Hz, each longer than 10 s) and their beat
  markers Audio/Music/RadioStation<k>Markers.asset.json: {"$type": "Maroki.AudioMarkerData",
  "audioClip": <key>, "bpm", "markers": [{"sample", "type", "triggered": false}]}, one marker a
  beat, type 2 on a bar's first beat and 1 on the others.
Keys are paths below the game's _Resources_ folder ("Audio/Restaurant/general/doorOpen.wav").
make_sounds.py <generated content folder>"""
import os
import shutil
import subprocess
import sys
import tempfile
import zlib

from maroki_art import resource, write_if_changed, write_json

RATE = '22050'
TUNE_RATE = 44100

# [SECTION] The sets: (record field, [(member, kind)]); kind 'e' effect, 'l' loop, 'ea'/'la' arrays.

RESTAURANT = [
    ('general', [('indoorAmbience', 'l'), ('outdoorAmbience', 'l'), ('doorOpen', 'e'), ('doorClose', 'e'),
                 ('doorBellOpen', 'e'), ('doorBellClose', 'e'), ('cameraTransitionIn', 'e'),
                 ('cameraTransitionOut', 'e')]),
    ('fridge', [('fridgeOpen', 'e'), ('fridgeClose', 'e'), ('fridgeStaticLoop', 'l'), ('fridgeTumblerTouchStart', 'e'),
                ('fridgeTumblerTouchEnd', 'e'), ('fridgeTumblerLoop', 'l'), ('fridgeTumblerRollEnd', 'e'),
                ('fridgePutBackFoodSmall', 'e'), ('fridgePutBackFoodMedium', 'e'), ('fridgePutBackFoodLarge', 'e')]),
    ('tray', [(n, 'e') for n in (
        'LiftCondimentKetchup_effect', 'LiftCondimentLemonJuice_effect', 'LiftCondimentSaltPepper_effect',
        'LiftCondimentSoy_effect', 'LiftCondimentWasabi_effect', 'PutBackCondimentKetchup_effect',
        'PutBackCondimentLemonJuice_effect', 'PutBackCondimentSaltPepper_effect', 'PutBackCondimentSoy_effect',
        'PutBackCondimentWasabi_effect', 'ShakeKetchup_effect', 'ShakeLemonJuice_effect', 'ShakePepper_effect',
        'ShakeSalt_effect', 'ShakeSoy_effect', 'ShakeWasabi_effect', 'FoodOnTraySpot_effect',
        'SwitchBetweenFoodCondiments_effect', 'TrayClose_effect', 'TrayOpen_effect', 'TraySpotIndication_effect',
        'TrayTouchStartScroll_effect')] + [('TrayScrollingLoop_loop', 'l')] + [(n, 'e') for n in (
        'TrashCanClose_effect', 'TrashCanMode_off_effect', 'TrashCanMode_on_effect', 'TrashCanOpen_effect',
        'TrashingFood_large_effect', 'TrashingFood_medium_effect', 'TrashingFood_small_effect')] +
        [('TrashingMusicality_effects', 'ea'), ('TrashCanModeLoop', 'l'), ('magicTrayButtonAppear', 'e'),
         ('magicTrayButtonDisappear', 'e'), ('magicTrayButtonClick', 'e')]),
    ('shaperTool', [('SpitOutShape_effect', 'e'), ('StartExtruding_effect', 'e'), ('endExtruding_effect', 'e'),
                    ('ExtrudingLoop_loop', 'l'), ('ExtrudingLoopEmpty_loop', 'l'), ('RiceHoseOnTouch_effect', 'e'),
                    ('RiceHoseTouchRelease_effect', 'e'), ('RiseHoseSpitRice_effect', 'e'), ('RiceHoseLoop', 'l'),
                    ('SelectShape_1_effect', 'e'), ('SelectShape_2_effect', 'e'),
                    ('ShapeMachineRoundKnobTouchEnd_effect', 'e'), ('ShapeMachineRoundKnobTouchStart_effect', 'e'),
                    ('ShapeMachineSelectShape_NEW_effect', 'e'), ('SliderTouchSingleClick_NEW_effect', 'e'),
                    ('SliderTouchStart_effect', 'e'), ('SliderTouchStartEnd_effect', 'e'), ('RoundKnobSpinDragging', 'e'),
                    ('RiceNotification_effect', 'e')]),
    ('rolling', [('StartRollingTouch_effect', 'e'), ('EndRollingTouch_effect', 'e'), ('Unroll_effect', 'e'),
                 ('EndRollingFinished_effect', 'e'), ('RollingLoop_loop', 'l'), ('PutSheetGrab_effect', 'e'),
                 ('PutSheetEnd_effect', 'e'), ('SwitchSheet_effect', 'e'), ('PutSheetLoop_loop', 'l'),
                 ('PutSheetBreadGrab_effect', 'e'), ('PutSheetBreadEnd_effect', 'e'), ('PutSheetBreadLoop', 'l'),
                 ('PutRicePress_effect', 'e'), ('PutRiceRelease_effect', 'e'), ('PutRiceSplash_effect', 'e'),
                 ('PutRiceMachineLoop_loop', 'l')]),
    ('frying', [('fryingPanLoop', 'l'), ('liftPan', 'e'), ('dropPan', 'e'), ('panHandling', 'e'), ('panMoveLoop', 'l'),
                ('foodDroppedInPanLight', 'e'), ('foodDroppedInPanHeavy', 'e'), ('foodInPanLoop', 'l'),
                ('oilInPanLoop', 'l'), ('gasStart', 'e'), ('gasLoops', 'la'), ('knobTurnUp', 'e'), ('knobTurnOff', 'e'),
                ('knobTouchStart', 'e'), ('knobTouchEnd', 'e'), ('knobIntensityLevelClick', 'e')]),
    ('cutting', [('knifeSwoosh', 'e'), ('cuttingBoardHit', 'e')]),
    ('presentation', [(n, 'l' if n in ('turntableSpinLoop', 'conveyorBeltLoop', 'stackingRemovalLoop') else 'e') for n in (
        'plateStackTouchDownWood', 'plateStackTouchDownPorcelain', 'platePorcelainStackDropPlate',
        'plateWoodStackDropPlate', 'plateStackThrowAway', 'platePorcelainJumpIn', 'plateWoodenJumpIn',
        'plateWoodOnConveyorBeltImpact', 'platePorcelainOnConveyorBeltImpact', 'plateThrowIn', 'plateWoodImpact',
        'platePorcelainImpact', 'turntableLift', 'turntableDrop', 'turntableSpinLoop', 'turntableThrowingOffPlate',
        'conveyorBeltLoop', 'stickerBoxLidOpen', 'stickerBoxTouchDown', 'stickerBoxTouchDownRelease',
        'stickerTouchDown', 'stickerFlyingAway', 'stickerPlacedOnFood', 'stackingIndication', 'stackingRemovalStart',
        'stackingRemovalLoop', 'gridCellIndicationAsc', 'gridCellIndicationDesc', 'gridCellIndicationFlat',
        'guiRotationAppear', 'guiRotationDisappear')]),
    ('serving', [(n, 'e') for n in ('plateGrabWood', 'plateGrabPorcelain', 'plateImpactWood', 'plateImpactPorcelain',
                                    'servingTrayOut', 'servingTrayIn', 'chopsticksGrab')]),
    ('radio', [(n, 'e') for n in ('radioNoises', 'radioJump', 'radioOnOff', 'radioTouchIn', 'radioTouchOut')]),
]
FOOD = [
    ('foodCollideEffects', [('NormalSmall', 'e')]),
    ('foodActionsEffects', [(n, 'e') for n in ('foodThrown', 'cutSquishy', 'cutLayered', 'cutDry', 'foodPickedUp',
                                               'foodPutBackSmall', 'foodPutBackMedium', 'foodPutBackLarge')]),
]
START_SCENE = [('outdoorAmbience', 'l'), ('logoAppear', 'e')]
# The buttons' own sounds (outside the sets: each button names its own): the bench's select-station
# buttons as a finger or a food comes on them (a pop, a twinkle above it and a short shimmer), their
# reminder as the bench starts again, and the pop of a tool being chosen by its button.
BUTTONS = [('buttonSelectStationHover', 'e'), ('buttonSelectStationTwinkle', 'e'), ('buttonSelectStationClose', 'e'),
           ('buttonSelectStationShimmer', 'l'), ('buttonToolSelect', 'e')]
ARRAY_SIZE = {'TrashingMusicality_effects': 5, 'gasLoops': 3}


# [SECTION] Synthesis

def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sox(*args):
    run(['sox', '-R'] + [str(a) for a in args])


def synth(out, seconds, *rest):
    sox('-n', '-r', RATE, '-c', '1', '-b', '16', out, 'synth', seconds, *rest)


def mix(tmp, out, layers, effects=()):
    parts = []
    for i, layer in enumerate(layers):
        p = os.path.join(tmp, f'layer{i}.wav')
        synth(p, *layer)
        parts.append(p)
    if len(parts) == 1:
        sox(parts[0], '-b', '16', out, *effects)
    else:
        sox('-m', *parts, '-b', '16', out, *effects)


def has(name, *words):
    low = name.lower()
    return any(w.lower() in low for w in words)


def vary(name, lo, hi):
    """A value in lo..hi fixed by the name, so that sounds of a family differ a little."""
    return lo + (zlib.crc32(name.encode()) % 1000) / 999.0 * (hi - lo)


def fade(seconds, tail):
    return ['fade', 'q', '0.004', str(seconds), str(tail)]


def loop_recipe(name):
    """Two seconds that join end to start (fades of a few milliseconds only)."""
    edge = ['fade', 't', '0.01', '2', '0.01', 'gain', '-n', '-14']
    if has(name, 'Shimmer'):
        return [('2', 'sine', '1568', 'tremolo', '9', '70'), ('2', 'sine', '2093', 'tremolo', '6', '60')], \
            ['lowpass', '5000'] + edge
    if has(name, 'indoorAmbience'):
        return [('2', 'brownnoise'), ('2', 'sine', '220', 'tremolo', '0.5', '60')], ['lowpass', '700'] + edge
    if has(name, 'outdoorAmbience'):
        return [('2', 'pinknoise'), ('2', 'sine', '2600', 'tremolo', '6', '95')], ['lowpass', '3000'] + edge
    if has(name, 'fridgeStatic'):
        return [('2', 'sine', '110'), ('2', 'brownnoise')], ['lowpass', '400'] + edge
    if has(name, 'fry', 'oil', 'foodInPan'):
        return [('2', 'whitenoise', 'tremolo', '23', '90')], ['highpass', '1800', 'lowpass', '7000'] + edge
    if has(name, 'gas'):
        return [('2', 'pinknoise')], ['bandpass', str(int(vary(name, 500, 1400))), '400'] + edge
    if has(name, 'conveyor', 'turntable', 'Machine', 'Extruding', 'Hose'):
        return [('2', 'sawtooth', str(int(vary(name, 70, 110))), 'tremolo', '8', '40')], ['lowpass', '600'] + edge
    if has(name, 'Tumbler', 'Rolling', 'Scrolling', 'panMove', 'Sheet'):
        return [('2', 'brownnoise', 'tremolo', str(round(vary(name, 5, 12), 1)), '70')], ['lowpass', '1200'] + edge
    return [('2', 'sine', str(int(vary(name, 300, 600))), 'tremolo', '4', '50')], ['lowpass', '2000'] + edge


def effect_recipe(name):
    """(layers, effects): each layer the arguments of one sox synth."""
    f = vary(name, 0.9, 1.15)
    quiet = ['gain', '-n', '-7']
    if name.startswith('button'):
        if has(name, 'Hover'):  # a round rising pop
            return [('0.2', 'sine', '480-1040'), ('0.2', 'pluck', '784')], fade(0.2, 0.12) + quiet
        if has(name, 'Twinkle'):  # two bright notes above it
            return [('0.4', 'pluck', '1568'), ('0.4', 'pluck', '2093', 'delay', '0.07')], fade(0.4, 0.3) + quiet
        if has(name, 'Close'):  # a soft falling boop
            return [('0.25', 'sine', '880-420'), ('0.25', 'pluck', '523')], fade(0.25, 0.16) + quiet
        return [('0.14', 'sine', '660-990'), ('0.14', 'pluck', '1320')], fade(0.14, 0.09) + quiet  # tool chosen
    if has(name, 'Bell'):
        hz = 1320 if has(name, 'Open') else 1050
        return [('0.9', 'pluck', str(hz)), ('0.9', 'sine', str(hz * 2))], fade(0.9, 0.7) + quiet
    if has(name, 'door') and not has(name, 'Bell'):
        return [('0.3', 'brownnoise'), ('0.3', 'sine', '90-60')], ['lowpass', '500'] + fade(0.3, 0.22) + quiet
    if has(name, 'cameraTransition'):
        sweep = '400-1600' if has(name, 'In') else '1600-400'
        return [('0.5', 'pinknoise'), ('0.5', 'sine', sweep)], ['lowpass', '2500', 'fade', 'q', '0.2', '0.5', '0.25'] + quiet
    if has(name, 'logoAppear'):
        return [('1.0', 'pluck', '523'), ('1.0', 'pluck', '659', 'delay', '0.12'), ('1.0', 'pluck', '784', 'delay', '0.24')], \
            fade(1.0, 0.6) + quiet
    if has(name, 'radioNoises'):
        return [('0.6', 'whitenoise', 'tremolo', '17', '80')], ['bandpass', '2200', '1200'] + fade(0.6, 0.2) + quiet
    if has(name, 'radioJump'):
        return [('0.18', 'sine', '500-1400')], fade(0.18, 0.08) + quiet
    if has(name, 'Porcelain', 'chopsticks', 'Ting', 'Indication', 'Spot'):
        hz = int(vary(name, 1500, 2400))
        return [('0.35', 'pluck', str(hz)), ('0.35', 'sine', str(int(hz * 2.7)))], fade(0.35, 0.3) + quiet
    if has(name, 'Wood', 'Knock', 'Impact', 'Drop', 'Tray', 'Lid', 'PutBack', 'panHandling', 'liftPan'):
        hz = int(vary(name, 160, 320))
        return [('0.2', 'pluck', str(hz)), ('0.2', 'brownnoise')], ['lowpass', '1200'] + fade(0.2, 0.15) + quiet
    if has(name, 'Knob', 'Slider', 'Click', 'Select', 'OnOff', 'Touch', 'Press', 'Release', 'Start', 'End'):
        a, b = int(1300 * f), int(800 * f)
        return [('0.05', 'sine', f'{a}-{b}')], fade(0.05, 0.03) + quiet
    if has(name, 'Shake'):
        return [('0.3', 'whitenoise', 'tremolo', '14', '90')], ['bandpass', str(int(vary(name, 3000, 6000))), '1500'] + \
            fade(0.3, 0.1) + quiet
    if has(name, 'cut', 'Splash', 'Squish', 'Rice', 'Trashing', 'Throw', 'Thrown'):
        return [('0.22', 'pinknoise'), ('0.22', 'sine', f'{int(600 * f)}-{int(200 * f)}')], \
            ['lowpass', str(int(vary(name, 1500, 4000)))] + fade(0.22, 0.16) + quiet
    if has(name, 'Disappear', 'Close', 'off', 'Out', 'Away', 'Down', 'Desc', 'Unroll', 'Exit'):
        return [('0.18', 'sine', f'{int(900 * f)}-{int(350 * f)}')], fade(0.18, 0.1) + quiet
    if has(name, 'Appear', 'Open', 'on_', 'In', 'Up', 'Jump', 'Lift', 'Grab', 'Picked', 'Spit', 'Asc', 'Notification'):
        return [('0.16', 'sine', f'{int(350 * f)}-{int(950 * f)}')], fade(0.16, 0.08) + quiet
    return [('0.22', 'pluck', str(int(vary(name, 400, 800))))], fade(0.22, 0.15) + quiet


def make_sound(path, name, loop):
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.wav')
        layers, effects = loop_recipe(name) if loop else effect_recipe(name)
        mix(tmp, target, layers, effects)
        with open(target, 'rb') as f:
            write_if_changed(path, f.read())


# The photo's three sounds, outside the sets like the buttons' (the photo controller names its own):
# a camera flash (a bright click with a rising whine), the big polaroid coming up (a soft swoosh up
# with a ting) and going away (a swoosh down).
BUTTONS += [('photoCameraFlash', 'e'), ('photoPolaroidBigAppear', 'e'), ('photoPolaroidBigRemove', 'e')]
_effect_recipe_of_sets = effect_recipe


def effect_recipe(name):
    quiet = ['gain', '-n', '-7']
    if name == 'photoCameraFlash':
        return [('0.35', 'whitenoise'), ('0.35', 'sine', '2000-5200')], \
            ['highpass', '1500'] + fade(0.35, 0.3) + quiet
    if name == 'photoPolaroidBigAppear':
        return [('0.45', 'pinknoise'), ('0.45', 'sine', '300-900'), ('0.45', 'pluck', '1760', 'delay', '0.3')], \
            ['lowpass', '3000'] + fade(0.45, 0.2) + quiet
    # The knife: a blade's swoosh through the air (a quick band of noise that rises and falls
    # away) and its knock on the wooden board (a short low thud with a click on top).
    if name == 'knifeSwoosh':
        return [('0.24', 'pinknoise'), ('0.24', 'whitenoise', 'tremolo', '9', '40')], \
            ['bandpass', '2600', '1800', 'fade', 'q', '0.09', '0.24', '0.15'] + quiet
    if name == 'cuttingBoardHit':
        return [('0.12', 'pluck', '190'), ('0.12', 'sine', '120-70'), ('0.12', 'brownnoise')], \
            ['lowpass', '1600'] + fade(0.12, 0.1) + quiet
    if name == 'photoPolaroidBigRemove':
        return [('0.35', 'pinknoise'), ('0.35', 'sine', '900-260')], ['lowpass', '2500'] + fade(0.35, 0.25) + quiet
    return _effect_recipe_of_sets(name)


# [SECTION] Sets

def sound_set(key, loop, name):
    entry = {'kind': 'loop' if loop else 'effect', 'clips': [key], 'baseVolume': 0.8}
    if loop:
        entry.update({'loopFallIn': 0.2, 'loopFallOff': 0.2})
    elif not has(name, 'Bell', 'logo', 'cameraTransition'):
        entry.update({'randomPitch': True, 'pitchRange': [0.95, 1.05]})
    return entry


def members(out, folder, record, names, made):
    value = {}
    for name, kind in names:
        loop = kind.startswith('l')
        if kind.endswith('a'):
            entries = []
            for k in range(1, ARRAY_SIZE[name] + 1):
                key = f'Audio/{folder}/{name}_{k}.wav'
                make_sound(resource(out, key), f'{name}{k}', loop)
                made.append(key)
                entries.append(sound_set(key, loop, name))
            value[name] = entries
        else:
            key = f'Audio/{folder}/{name}.wav'
            make_sound(resource(out, key), name, loop)
            made.append(key)
            value[name] = sound_set(key, loop, name)
    return value


# [SECTION] Radio music

MARIMBA, VIBES, KOTO, SHAMISEN, FLUTE, PIZZ, BASS, STRINGS = 12, 11, 107, 106, 73, 45, 33, 48
# A station is (tempo, parts), a part (program, channel, notes [pitch, start beat, beats, velocity]); BAR is
# the beats of a bar.
BAR = 4


def station_one():
    """Bouncy marimba pop in C with a walking bass and a light kit."""
    tune = [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 72]
    lead = [[p, i * 2, 1.5, 70] for i, p in enumerate(tune)]
    bass = [[p, i * 2, 1.8, 64] for i, p in enumerate([48, 52, 53, 55, 48, 52, 53, 43, 48, 52, 53, 55, 50, 55, 43, 48])]
    drums = [[36 if b % 2 == 0 else 38, b, 0.5, 55] for b in range(32)] + [[42, b + 0.5, 0.25, 40] for b in range(32)]
    return 112, [(MARIMBA, 0, lead), (BASS, 1, bass), (0, 9, drums)]


def station_two():
    """A calm koto tune on a five-note scale over a soft flute drone."""
    scale = [62, 64, 67, 69, 71, 74, 76]
    steps = [0, 2, 3, 4, 3, 2, 1, 0, 2, 4, 5, 4, 3, 1, 2, 0]
    lead = [[scale[s], i * 2, 1.9, 72] for i, s in enumerate(steps)]
    drone = [[50, b * 8, 8, 38] for b in range(4)] + [[57, b * 8, 8, 34] for b in range(4)]
    return 88, [(KOTO, 0, lead), (FLUTE, 1, drone)]


def station_three():
    """Sunny vibraphone swing with pizzicato strings."""
    chords = [[60, 64, 67], [65, 69, 72], [62, 65, 69], [67, 71, 74]]
    vib = []
    for bar in range(8):
        for p in chords[bar % 4]:
            vib.append([p + 12, bar * 4, 1.5, 60])
        vib.append([chords[bar % 4][1] + 12, bar * 4 + 2.5, 1, 56])
    pizz = [[chords[b // 4 % 4][0] - 12, b, 0.5, 58] for b in range(32)]
    return 120, [(VIBES, 0, vib), (PIZZ, 1, pizz)]


STATIONS = [station_one, station_two, station_three]
STATION_BEATS = 32


def radio_music(out):
    items = []
    keys = []
    for k, make in enumerate(STATIONS, start=1):
        tempo, parts = make()
        recipe = {'tempo': tempo, 'beats': STATION_BEATS, 'format': 'ogg',
                  'parts': [{'program': p, 'channel': c, 'notes': n} for p, c, n in parts]}
        if STATION_BEATS * 60.0 / tempo <= 10.0:
            raise ValueError(f'radio station {k} is not longer than 10 s')
        clip = f'Audio/Music/RadioStation{k}.tune'
        write_json(resource(out, clip + '.json'), recipe, sort_keys=True)
        markers = [{'sample': round(b * 60.0 / tempo * TUNE_RATE), 'type': 2 if b % BAR == 0 else 1, 'triggered': False}
                   for b in range(STATION_BEATS)]
        marker_key = f'Audio/Music/RadioStation{k}Markers.asset'
        write_json(resource(out, marker_key + '.json'),
                   {'$type': 'Maroki.AudioMarkerData', 'audioClip': clip, 'bpm': float(tempo), 'markers': markers})
        items.append({'clip': clip, 'markerData': marker_key})
        keys += [clip, marker_key]
    items.append({'clip': '', 'markerData': ''})  # the silent station
    return {'music': items}, keys


def sound_keys():
    """Every sound file's key and the members that name them, as main writes them."""
    keys = []
    for folder, records in ([('Restaurant/' + r, n) for r, n in RESTAURANT] + [('Food', n) for _, n in FOOD] +
                            [('StartScene', START_SCENE), ('Buttons', BUTTONS)]):
        for name, kind in records:
            if kind.endswith('a'):
                keys += [f'Audio/{folder}/{name}_{k}.wav' for k in range(1, ARRAY_SIZE[name] + 1)]
            else:
                keys.append(f'Audio/{folder}/{name}.wav')
    keys += customer_sound_keys()
    keys += customer_loop_keys()
    return keys


# [SECTION] The customers' voices
# Each customer's voice pack: the same calls in its own pitch (Character_B low, Character_C high),
# round sine glides with a soft pluck, like a small creature humming.
CUSTOMER_VOICES = {'Character_A': 1.0, 'Character_B': 0.78, 'Character_C': 1.3}
CUSTOMER_SOUNDS = {  # name: (seconds, glide from, glide to) in Hz before the customer's pitch
    'greeting': (0.45, 420, 760), 'goodbye': (0.5, 700, 380), 'poke': (0.2, 600, 900),
    'pokeWhileEating': (0.25, 500, 560), 'plateHappy': (0.5, 500, 1000), 'plateIndiffrent': (0.35, 520, 520),
    'plateUnsure': (0.45, 600, 420), 'plateEmpty': (0.5, 520, 300), 'biteLove': (0.55, 600, 1200),
    'biteLike': (0.35, 560, 820), 'biteDislike': (0.35, 480, 360), 'biteHate': (0.5, 420, 220),
    'spicy': (0.6, 900, 1500)}


def customer_sound_keys():
    return [f'Audio/Customers/{c}_{n}.wav' for c in CUSTOMER_VOICES for n in CUSTOMER_SOUNDS]


def customer_sounds(out):
    made = []
    for character, pitch in CUSTOMER_VOICES.items():
        for name, (seconds, a, b) in CUSTOMER_SOUNDS.items():
            key = f'Audio/Customers/{character}_{name}.wav'
            lo, hi = int(a * pitch), int(b * pitch)
            layers = [(str(seconds), 'sine', f'{lo}-{hi}', 'tremolo', '9', '30'),
                      (str(seconds), 'pluck', str(hi))]
            with tempfile.TemporaryDirectory() as tmp:
                target = os.path.join(tmp, 'out.wav')
                mix(tmp, target, layers, fade(seconds, seconds * 0.6) + ['gain', '-n', '-6'])
                with open(target, 'rb') as f:
                    write_if_changed(resource(out, key), f.read())
            made.append(key)
    return made



# The customers' loops, two seconds that join end to start, at each customer's pitch: soft steps,
# a slow humming breath while it waits, and a round munching while it chews.
CUSTOMER_LOOPS = {  # name: (tone in Hz before the customer's pitch, beats per second, tremolo depth)
    'walkingLoop': (180, 4, 90), 'idleLoop': (260, 0.5, 40), 'chewingLoop': (330, 3, 85)}


def customer_loop_keys():
    return [f'Audio/Customers/{c}_{n}.wav' for c in CUSTOMER_VOICES for n in CUSTOMER_LOOPS]


def customer_loops(out):
    made = []
    for character, pitch in CUSTOMER_VOICES.items():
        for name, (tone, beats, depth) in CUSTOMER_LOOPS.items():
            key = f'Audio/Customers/{character}_{name}.wav'
            layers = [('2', 'sine', str(int(tone * pitch)), 'tremolo', str(beats), str(depth)),
                      ('2', 'brownnoise', 'tremolo', str(beats), '95')]
            with tempfile.TemporaryDirectory() as tmp:
                target = os.path.join(tmp, 'out.wav')
                mix(tmp, target, layers, ['lowpass', '1800', 'fade', 't', '0.01', '2', '0.01', 'gain', '-n', '-16'])
                with open(target, 'rb') as f:
                    write_if_changed(resource(out, key), f.read())
            made.append(key)
    return made

def main(out):
    if not shutil.which('sox'):
        sys.exit('make_sounds.py: sox is needed (tools/install-deps.sh installs it)')
    made = []
    restaurant = {'$type': 'Maroki.AudioHubRestaurant'}
    restaurant['musicList'], music_keys = radio_music(out)
    for record, names in RESTAURANT:
        restaurant[record] = members(out, 'Restaurant/' + record, record, names, made)
    food = {'$type': 'Maroki.AudioHubFood'}
    for record, names in FOOD:
        food[record] = members(out, 'Food', record, names, made)
    start = {'$type': 'Maroki.AudioHubStartScene'}
    start.update(members(out, 'StartScene', '', START_SCENE, made))
    members(out, 'Buttons', '', BUTTONS, made)  # each button names its own (the restaurant's assembly)
    write_json(resource(out, 'AudioHubRestaurant.asset.json'), restaurant)
    write_json(resource(out, 'AudioHubFood.asset.json'), food)
    write_json(resource(out, 'AudioHubStartScene.asset.json'), start)
    made += customer_sounds(out)
    made += customer_loops(out)
    return made + music_keys


# [SECTION] The customers' sound packs
# Each customer's pack: 48 sounds in seven groups, read by the customer's audio as Data/<customer>AudioPack.json
# (group -> member -> sound set). The calls and loops made above are reused where they fit; the rest are
# made here at the customer's pitch: voices as round sine glides with a soft pluck (a second rising or
# falling hum for the two-part ones), effects as warm low thumps, pats, claps, pops and the phone's chime
# and shutter.
CUSTOMER_PACK = [  # (group, member, recipe): ('call', name) reuses a call above, ('loop', name) a loop above,
    #                ('voice', seconds, from Hz, to Hz), ('fx', kind, seconds)
    ('locomotion', 'walkingLoop', ('loop', 'walkingLoop')),
    ('idle', 'idleLoop', ('loop', 'idleLoop')),
    ('idle', 'idleBreakEffect', ('voice', 0.5, 480, 640)),
    ('idle', 'idleBreakSecondaryEffect', ('voice', 0.4, 640, 520)),
    ('idle', 'phoneFX', ('fx', 'chime', 0.35)),
    ('idle', 'phonePhotoFX', ('fx', 'shutter', 0.25)),
    ('entrance', 'greeting', ('call', 'greeting')),
    ('entrance', 'sitDown', ('voice', 0.35, 560, 420)),
    ('entrance', 'sitDownFX', ('fx', 'thump', 0.3)),
    ('plateServing', 'plateEnter', ('voice', 0.35, 500, 700)),
    ('plateServing', 'plateEnterFX', ('fx', 'pop', 0.2)),
    ('plateServing', 'plateEnterEmpty', ('call', 'plateEmpty')),
    ('plateServing', 'plateEnterEmptyFX', ('fx', 'thump', 0.25)),
    ('plateServing', 'plateEnterHappy', ('call', 'plateHappy')),
    ('plateServing', 'plateEnterHappyFX', ('fx', 'twinkle', 0.35)),
    ('plateServing', 'plateEnterUnsure', ('call', 'plateUnsure')),
    ('plateServing', 'plateEnterUnsureFX', ('fx', 'pat', 0.2)),
    ('plateServing', 'plateEnterIndifirent', ('call', 'plateIndiffrent')),
    ('plateServing', 'plateEnterIndifirenFX', ('fx', 'pat', 0.18)),
    ('plateServing', 'leaving', ('voice', 0.45, 620, 400)),
    ('plateServing', 'leavingFX', ('fx', 'thump', 0.3)),
    ('plateServing', 'pickUpFood', ('voice', 0.25, 540, 720)),
    ('plateServing', 'pickUpFoodFX', ('fx', 'click', 0.12)),
    ('plateServing', 'putChopstickDown', ('voice', 0.25, 600, 500)),
    ('plateServing', 'putChopstickDownFX', ('fx', 'click', 0.15)),
    ('plateServing', 'poke', ('call', 'poke')),
    ('plateServing', 'pokeEating', ('call', 'pokeWhileEating')),
    ('tasting', 'loveReaction', ('call', 'biteLove')),
    ('tasting', 'loveReactionFX', ('fx', 'twinkle', 0.45)),
    ('tasting', 'likeReaction', ('call', 'biteLike')),
    ('tasting', 'likeReactionFX', ('fx', 'pop', 0.2)),
    ('tasting', 'likeReactionSecondary', ('voice', 0.3, 620, 840)),
    ('tasting', 'likeReactionSecondaryFX', ('fx', 'pop', 0.16)),
    ('tasting', 'dislikeReaction', ('call', 'biteDislike')),
    ('tasting', 'dislikeReactionFX', ('fx', 'pat', 0.2)),
    ('tasting', 'dislikeReactionSecondary', ('voice', 0.35, 460, 340)),
    ('tasting', 'dislikeReactionSecondaryFX', ('fx', 'pat', 0.16)),
    ('tasting', 'hateReaction', ('call', 'biteHate')),
    ('tasting', 'hateReactionFX', ('fx', 'thump', 0.35)),
    ('tasting', 'spicyReaction', ('voice', 0.6, 700, 1300)),
    ('tasting', 'spicyReactionFX', ('call', 'spicy')),
    ('tasting', 'chewingLoop', ('loop', 'chewingLoop')),
    ('tasting', 'swallow', ('voice', 0.3, 380, 220)),
    ('exiting', 'godbye', ('call', 'goodbye')),
    ('handImpacts', 'handOnTable', ('fx', 'thump', 0.2)),
    ('handImpacts', 'fingerOnTable', ('fx', 'click', 0.1)),
    ('handImpacts', 'handClapMuffled', ('fx', 'clap', 0.18)),
    ('handImpacts', 'handClapSmall', ('fx', 'clap', 0.12)),
]
CUSTOMER_PACK_GROUPS = ['locomotion', 'idle', 'entrance', 'plateServing', 'tasting', 'exiting', 'handImpacts']


def customer_pack_key(character, recipe, member):
    if recipe[0] in ('call', 'loop'):
        return f'Audio/Customers/{character}_{recipe[1]}.wav'
    return f'Audio/Customers/{character}_{member}.wav'


def customer_pack_keys():
    """The pack's own new files (the reused calls and loops are listed above)."""
    return [customer_pack_key(c, r, m) for c in CUSTOMER_VOICES for _, m, r in CUSTOMER_PACK
            if r[0] not in ('call', 'loop')]


def customer_pack_fx(kind, seconds, pitch):
    s = str(seconds)
    if kind == 'thump':  # a soft hand or a body on wood: low sine drop in warm noise
        return [(s, 'sine', f'{int(160 * pitch)}-{int(70 * pitch)}'), (s, 'brownnoise')], \
            ['lowpass', '900'] + fade(seconds, seconds * 0.8) + ['gain', '-n', '-8']
    if kind == 'pat':  # a lighter pat
        return [(s, 'sine', f'{int(240 * pitch)}-{int(140 * pitch)}'), (s, 'pinknoise')], \
            ['lowpass', '1400'] + fade(seconds, seconds * 0.85) + ['gain', '-n', '-10']
    if kind == 'click':  # chopsticks or a fingertip on the counter
        return [(s, 'pluck', str(int(1300 * pitch))), (s, 'pinknoise')], \
            ['highpass', '600', 'lowpass', '4000'] + fade(seconds, seconds * 0.9) + ['gain', '-n', '-10']
    if kind == 'clap':  # small muffled hands
        return [(s, 'pinknoise'), (s, 'sine', str(int(420 * pitch)))], \
            ['lowpass', '2600'] + fade(seconds, seconds * 0.9) + ['gain', '-n', '-9']
    if kind == 'pop':  # a round pop
        return [(s, 'sine', f'{int(500 * pitch)}-{int(900 * pitch)}'), (s, 'pluck', str(int(900 * pitch)))], \
            fade(seconds, seconds * 0.7) + ['gain', '-n', '-9']
    if kind == 'twinkle':  # two soft bells up
        return [(s, 'pluck', str(int(1320 * pitch))), (s, 'pluck', str(int(1760 * pitch)), 'delay', str(seconds / 3))], \
            fade(seconds, seconds * 0.5) + ['gain', '-n', '-9']
    if kind == 'chime':  # the phone lights up: a short two-note chime
        return [(s, 'sine', '1568'), (s, 'sine', '2093', 'delay', str(seconds / 2))], \
            ['tremolo', '12', '20'] + fade(seconds, seconds * 0.4) + ['gain', '-n', '-12']
    if kind == 'shutter':  # the phone's photo: a soft double click
        return [(s, 'whitenoise', 'trim', '0', '0.03', 'pad', '0', '0.05'), (s, 'pluck', '2200', 'delay', '0.08')], \
            ['highpass', '900', 'lowpass', '6000'] + fade(seconds, seconds * 0.6) + ['gain', '-n', '-10']
    raise ValueError(kind)


def customer_pack_recipe(recipe, pitch):
    if recipe[0] == 'voice':
        _, seconds, a, b = recipe
        lo, hi = int(a * pitch), int(b * pitch)
        return [(str(seconds), 'sine', f'{lo}-{hi}', 'tremolo', '8', '25'), (str(seconds), 'pluck', str(max(lo, hi)))], \
            fade(seconds, seconds * 0.6) + ['lowpass', '3500', 'gain', '-n', '-6']
    return customer_pack_fx(recipe[1], recipe[2], pitch)


def customer_packs(out):
    made = []
    for character, pitch in CUSTOMER_VOICES.items():
        pack = {g: {} for g in CUSTOMER_PACK_GROUPS}
        for group, member, recipe in CUSTOMER_PACK:
            key = customer_pack_key(character, recipe, member)
            loop = recipe[0] == 'loop'
            if recipe[0] not in ('call', 'loop'):
                layers, effects = customer_pack_recipe(recipe, pitch)
                with tempfile.TemporaryDirectory() as tmp:
                    target = os.path.join(tmp, 'out.wav')
                    mix(tmp, target, layers, effects)
                    with open(target, 'rb') as f:
                        write_if_changed(resource(out, key), f.read())
                made.append(key)
            entry = {'kind': 'loop' if loop else 'effect', 'clips': [key], 'baseVolume': 0.6 if loop else 0.8}
            if loop:
                entry.update({'loopFallIn': 0.2, 'loopFallOff': 0.2})
            pack[group][member] = entry
        write_json(resource(out, 'Data', character + 'AudioPack.json'), pack)
    return made


_sound_keys_before_packs = sound_keys
_main_before_packs = main


def sound_keys():  # noqa: F811 (the keys above and the packs' own)
    return _sound_keys_before_packs() + customer_pack_keys()


def main(out):  # noqa: F811 (the sounds above, then the packs)
    return _main_before_packs(out) + customer_packs(out)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
