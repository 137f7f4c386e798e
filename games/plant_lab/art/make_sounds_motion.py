#!/usr/bin/env python3
"""Writes the walking plant's body sounds into the game's resources, with the sound sets the general
hub reads by field name (Audio/Sets/<name>.json; clips in Audio/Movement/<name><k>.ogg):

- footsteps by weight: plantFootstepTiny (a light tick of soil), plantFootstepLight,
  plantFootstepsMedium and plantFootstepsHeavy (rounder, deeper pats), two takes each, and the
  damp ones: plantFootstepMoist (a little squelch) and plantFootstepWet (a watery pat);
- the jump (plantJump, a springy rising boing), the landings (plantLandsSoft, a cushioned pat;
  plantLandsHard, a heavy thump with a rattle of soil; plantLandsSplash, a splash);
- being lifted (plantPickUp, a bright rising whoop) and flung (plantThrown, a whoosh);
- bumps into a wall (plantCollisionSoft, a soft bonk; plantCollisionHard, a hollow thud).

Every sound is synthesized by sox from noise and tones (nothing recorded), mono, under a second,
peaks well under full scale. Deterministic: sox in repeatable mode.
make_sounds_motion.py <generated content folder>"""
import os
import sys

from data_files import resource
from sound_files import RATE, effect_set, need, sox, write_set, write_sound


def tone(path, length, *synth, effects=()):
    sox('-n', '-r', RATE, '-c', '1', path, 'synth', length, *synth, *effects)


def mix(out, parts, *effects):
    """Mixes the parts (each made into its own file) and shapes the result."""
    if len(parts) == 1:
        sox(parts[0], '-r', RATE, '-c', '1', out, *effects)
    else:
        sox('-m', *parts, '-r', RATE, '-c', '1', out, *effects)


# [SECTION] Footsteps

def footstep(tmp, out, low, high, length, gain, take):
    """A pat of soil: a short brown-noise burst through a low pass over a small falling thump."""
    dust, thump = os.path.join(tmp, 'dust.wav'), os.path.join(tmp, 'thump.wav')
    tone(dust, length, 'brownnoise', effects=('lowpass', high * (1.0 + 0.08 * take), 'fade', 'q', '0.003',
                                                length, length * 0.8))
    tone(thump, length, 'sine', f'{low * (1.0 + 0.1 * take)}-{low * 0.6}',
         effects=('fade', 'q', '0.002', length, length * 0.9))
    mix(out, [dust, thump], 'gain', '-n', gain)


def squelch(tmp, out, wet):
    """A damp step: a pat with a quick bending bubble on top (wetter: longer, higher)."""
    pat, bubble = os.path.join(tmp, 'pat.wav'), os.path.join(tmp, 'bubble.wav')
    tone(pat, '0.12', 'pinknoise', effects=('bandpass', '900', '1.2q', 'fade', 'q', '0.004', '0.12', '0.1'))
    sweep = '600-1400' if wet else '380-700'
    tone(bubble, '0.1', 'sine', sweep, effects=('fade', 'q', '0.01', '0.1', '0.08', 'gain', '-8'))
    mix(out, [pat, bubble], 'gain', '-n', '-9')


# [SECTION] Jumps and landings

def jump(tmp, out):
    """A springy boing: a rising tone with a quick wobble."""
    tone(out, '0.22', 'sine', '220-640', effects=('tremolo', '24', '40', 'fade', 'q', '0.005', '0.22', '0.12',
                                                   'gain', '-n', '-8'))


def lands(tmp, out, hard):
    """A landing: a falling thump under a puff of soil; a hard one is deeper, longer and rattles."""
    thump, dust = os.path.join(tmp, 'thump.wav'), os.path.join(tmp, 'dust.wav')
    length = '0.42' if hard else '0.2'
    tone(thump, length, 'sine', '120-42' if hard else '170-80', effects=('fade', 'q', '0.002', length, '0.3'))
    tone(dust, length, 'brownnoise', effects=('lowpass', '1400' if hard else '700', 'fade', 'q', '0.004', length,
                                               '0.3' if hard else '0.16'))
    parts = [thump, dust]
    if hard:
        rattle = os.path.join(tmp, 'rattle.wav')
        tone(rattle, '0.3', 'whitenoise', effects=('bandpass', '2600', '2q', 'tremolo', '30', '90', 'fade', 'q',
                                                   '0.02', '0.3', '0.25', 'gain', '-14'))
        parts.append(rattle)
    mix(out, parts, 'gain', '-n', '-4' if hard else '-8')


def splash(tmp, out):
    """A splash: a bright noise burst dying away, with a drip."""
    burst, drip = os.path.join(tmp, 'burst.wav'), os.path.join(tmp, 'drip.wav')
    tone(burst, '0.4', 'whitenoise', effects=('highpass', '1200', 'lowpass', '6000', 'fade', 'q', '0.005', '0.4',
                                              '0.36'))
    tone(drip, '0.4', 'sine', '900-1600', effects=('pad', '0.22', 'trim', '0', '0.4', 'fade', 'q', '0.01', '0.4',
                                                   '0.06', 'gain', '-10'))
    mix(out, [burst, drip], 'gain', '-n', '-7')


# [SECTION] Lifted and flung, bumps

def pick_up(tmp, out):
    """Up it goes: a bright rising whoop."""
    tone(out, '0.26', 'sine', '330-990', effects=('tremolo', '9', '25', 'fade', 'q', '0.02', '0.26', '0.1',
                                                  'gain', '-n', '-9'))


def thrown(tmp, out):
    """A whoosh through the air."""
    tone(out, '0.36', 'pinknoise', effects=('bandpass', '1500', '1.5q', 'tremolo', '6', '60', 'fade', 'h', '0.12',
                                            '0.36', '0.2', 'gain', '-n', '-8'))


def collision(tmp, out, hard):
    """A bonk on the wall: a plucked low tone over a knock (hard: deeper and louder)."""
    bonk, knock = os.path.join(tmp, 'bonk.wav'), os.path.join(tmp, 'knock.wav')
    tone(bonk, '0.3', 'pluck', '130' if hard else '250', effects=('fade', 'q', '0.001', '0.3', '0.2'))
    tone(knock, '0.08', 'brownnoise', effects=('lowpass', '900', 'fade', 'q', '0.001', '0.08', '0.07'))
    mix(out, [bonk, knock], 'gain', '-n', '-4' if hard else '-9')


# [SECTION] The sets

# name: (takes, base volume, random pitch range or None, maker(tmp, out, take))
SOUNDS = {
    'plantFootstepTiny': (2, 0.5, [0.95, 1.1], lambda t, o, k: footstep(t, o, 260, 1800, 0.06, -16, k)),
    'plantFootstepLight': (2, 0.6, [0.95, 1.08], lambda t, o, k: footstep(t, o, 180, 1200, 0.08, -13, k)),
    'plantFootstepsMedium': (2, 0.7, [0.95, 1.05], lambda t, o, k: footstep(t, o, 120, 900, 0.11, -11, k)),
    'plantFootstepsHeavy': (2, 0.8, [0.95, 1.05], lambda t, o, k: footstep(t, o, 80, 600, 0.16, -8, k)),
    'plantFootstepMoist': (1, 0.6, [0.9, 1.1], lambda t, o, k: squelch(t, o, False)),
    'plantFootstepWet': (1, 0.6, [0.9, 1.1], lambda t, o, k: squelch(t, o, True)),
    'plantJump': (1, 0.7, [0.95, 1.05], lambda t, o, k: jump(t, o)),
    'plantLandsSoft': (1, 0.7, [0.95, 1.05], lambda t, o, k: lands(t, o, False)),
    'plantLandsHard': (1, 0.85, None, lambda t, o, k: lands(t, o, True)),
    'plantLandsSplash': (1, 0.7, None, lambda t, o, k: splash(t, o)),
    'plantPickUp': (1, 0.7, [0.95, 1.05], lambda t, o, k: pick_up(t, o)),
    'plantThrown': (1, 0.7, None, lambda t, o, k: thrown(t, o)),
    'plantCollisionSoft': (1, 0.8, [0.95, 1.05], lambda t, o, k: collision(t, o, False)),
    'plantCollisionHard': (1, 0.9, None, lambda t, o, k: collision(t, o, True)),
}


def main(out):
    need('make_sounds_motion.py', 'sox')
    for name, (takes, volume, pitch, make) in SOUNDS.items():
        clips = []
        for take in range(takes):
            clip = f'Audio/Movement/{name}{take + 1}.ogg'
            write_sound(resource(out, clip), lambda tmp, o, k=take, m=make: m(tmp, o, k))
            clips.append(clip)
        entry = effect_set(clips, volume, **({'randomPitch': True, 'pitchRange': pitch} if pitch else {}))
        write_set(resource(out, 'Audio', 'Sets', name + '.json'), entry)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_motion.py <generated content folder>')
    main(sys.argv[1])
