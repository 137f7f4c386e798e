#!/usr/bin/env python3
"""Synthesizes the inventions workshop's sound effects as 16-bit mono AIFF files at the mixer's
rate into the game's resources (Assets/Games/Tinkra/Content/_Resources_/Audio/<name>.aif), where
the game's effect player finds them by name: soft wooden taps and bells for the buttons, wheels
and colour wheel, squishy splats and a spray for the paint, gentle thuds for steps and bumps,
whirring gears for the crane, and seamless loops for the rolling ball and the stretch man's motor.
Everything is warm and quiet (no harsh highs, no sudden loud starts) and brought to one loudness.
Deterministic: the same bytes on every build (seeded noise, plain Python arithmetic; numpy, when
present, only speeds up the loudness pass and the packing).
Usage: make_sounds.py <generated content folder>"""
import math
import os
import random
import struct
import sys

from sound_files import write_if_changed

try:
    import numpy
except ImportError:  # plain Python does the same, more slowly
    numpy = None

RATE = 48000
TARGET_RMS_DBFS = -21.0
FOLDER = os.path.join('Assets', 'Games', 'Tinkra', 'Content', '_Resources_', 'Audio')


# [SECTION] Files

def extended80(value):
    """An IEEE 754 80-bit extended float, as the AIFF header gives its sample rate."""
    if value == 0:
        return b'\0' * 10
    exponent = int(math.floor(math.log2(value)))
    mantissa = int(value / 2 ** exponent * (1 << 63))
    return struct.pack('>HQ', exponent + 16383, mantissa)


def aiff_bytes(samples):
    if numpy is not None:
        data = (numpy.clip(numpy.asarray(samples, dtype=numpy.float64), -1, 1) * 32767).round().astype('>i2').tobytes()
    else:
        data = b''.join(struct.pack('>h', int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    comm = struct.pack('>hIh', 1, len(samples), 16) + extended80(RATE)
    ssnd = struct.pack('>II', 0, 0) + data
    body = b'AIFF' + b'COMM' + struct.pack('>I', len(comm)) + comm + b'SSND' + struct.pack('>I', len(ssnd)) + ssnd
    return b'FORM' + struct.pack('>I', len(body)) + body


def write(folder, name, samples):
    write_if_changed(os.path.join(folder, name + '.aif'), aiff_bytes(normalize(samples)))


def normalize(samples):
    if numpy is not None:
        a = numpy.asarray(samples, dtype=numpy.float64)
        rms = float(numpy.sqrt(numpy.mean(a * a))) or 1.0
        peak = float(numpy.max(numpy.abs(a)))
    else:
        rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
        peak = max(abs(s) for s in samples)
    gain = 10 ** (TARGET_RMS_DBFS / 20.0) / rms
    if peak * gain > 0.89:
        gain = 0.89 / peak
    return [s * gain for s in samples]


# [SECTION] Building blocks

def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(out, sound, at=0.0, gain=1.0):
    i0 = int(at * RATE)
    if len(out) < i0 + len(sound):
        out.extend([0.0] * (i0 + len(sound) - len(out)))
    for i, s in enumerate(sound):
        out[i0 + i] += gain * s
    return out


def envelope(i, n, attack, decay):
    """A soft start (no click) and an exponential fall."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = min(1.0, (n - i) / (0.004 * RATE))  # the last 4 ms fade to nothing
    return a * math.exp(-decay * t) * tail


def tone(hz, seconds, partials=((1, 1.0),), attack=0.004, decay=8.0, glide=1.0, vibrato=0.0):
    """A pitched sound: partials (multiple, level) on one phase, gliding to hz * glide."""
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = hz * glide ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 6 * i / RATE)
        phase += 2 * math.pi * f / RATE
        v = sum(level * math.sin(mult * phase) for mult, level in partials)
        out.append(v * envelope(i, n, attack, decay))
    return out


def marimba(hz, seconds=0.35, decay=9.0):
    return tone(hz, seconds, ((1, 1.0), (4.0, 0.12), (10.0, 0.02)), 0.002, decay)


def bell(hz, seconds=0.6, decay=5.0):
    return tone(hz, seconds, ((1, 1.0), (2.0, 0.3), (3.01, 0.1), (5.4, 0.03)), 0.002, decay)


def noise(seconds, seed, smooth=0.1, attack=0.005, decay=6.0, sweep=1.0):
    """Soft noise: white noise through a one-pole low-pass whose coefficient moves by `sweep`."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        k = min(0.9, smooth * sweep ** (i / n))
        low += k * (rng.uniform(-1, 1) - low)
        out.append(low * envelope(i, n, attack, decay))
    return out


def loop_noise(seconds, seed, smooth, wobble_hz, depth):
    """A seamless loop of soft noise: the end is cross-faded into the start, and the swell repeats
    a whole number of times."""
    n = int(RATE * seconds)
    fade = int(RATE * 0.1)
    rng = random.Random(seed)
    raw, low = [], 0.0
    for _ in range(n + fade):
        low += smooth * (rng.uniform(-1, 1) - low)
        raw.append(low)
    out = raw[:n]
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + raw[n + i] * (1 - w)
    cycles = max(1, round(wobble_hz * seconds))
    return [s * (1 - depth + depth * (0.5 + 0.5 * math.sin(2 * math.pi * cycles * i / n))) for i, s in enumerate(out)]


def loop_hum(seconds, hz, partials, wobble_hz, depth):
    """A seamless hum: every partial completes whole cycles over the loop."""
    n = int(RATE * seconds)
    cycles = max(1, round(hz * seconds))
    wob = max(1, round(wobble_hz * seconds))
    out = []
    for i in range(n):
        p = 2 * math.pi * cycles * i / n
        v = sum(level * math.sin(mult * p) for mult, level in partials)
        out.append(v * (1 - depth + depth * (0.5 + 0.5 * math.sin(2 * math.pi * wob * i / n))))
    return out


def note(semitones_from_c5):
    return 523.25 * 2 ** (semitones_from_c5 / 12.0)


# [SECTION] The sounds

def interface_sounds():
    yield 'select', mix(marimba(note(0), 0.25), marimba(note(4), 0.25), 0.07)
    yield 'buttonPressed', mix(tone(note(-5), 0.12, ((1, 1.0), (2, 0.2)), 0.002, 30, glide=1.15),
                               noise(0.03, 11, 0.3, 0.001, 80), 0, 0.3)
    yield 'switchToggle', mix(marimba(note(7), 0.1, 40), marimba(note(2), 0.12, 35), 0.06)
    yield 'rotateWheel', mix(tone(note(12), 0.05, ((1, 1.0), (3, 0.2)), 0.001, 70), noise(0.03, 12, 0.4, 0.001, 120),
                             0, 0.25)
    yield 'wheelRelease', tone(note(-3), 0.35, ((1, 1.0), (2, 0.15)), 0.003, 9, glide=0.7, vibrato=0.02)
    yield 'colorwheelSpin', mix(tone(note(-5), 0.45, ((1, 1.0), (2, 0.25)), 0.01, 4, glide=2.0, vibrato=0.03),
                                noise(0.45, 13, 0.05, 0.02, 4, 3.0), 0, 0.4)
    win = silence(0.9)
    for k, semis in enumerate((0, 4, 7, 12)):
        mix(win, bell(note(semis), 0.6, 5.5), 0.1 * k, 0.8)
    yield 'colorwheelWin', win
    yield 'colorSelect', bell(note(9), 0.4, 7)
    yield 'minorError', mix(marimba(note(-8), 0.22, 10), marimba(note(-11), 0.3, 9), 0.14)


def ball_sounds():
    yield 'ballPainting', loop_noise(1.0, 21, 0.12, 3, 0.25)
    yield 'ballRolling', loop_noise(1.0, 22, 0.02, 2, 0.3)
    yield 'controlBallRolling', mix(loop_noise(0.5, 23, 0.03, 4, 0.35), loop_hum(0.5, 110, ((1, 0.2),), 2, 0.4))
    yield 'ballSplash', mix(noise(0.35, 24, 0.25, 0.003, 9, 0.2), tone(note(-17), 0.2, ((1, 1.0),), 0.003, 18,
                                                                       glide=0.6), 0, 0.5)
    yield 'ballCollided', tone(130, 0.22, ((1, 1.0), (2, 0.25)), 0.002, 16, glide=0.65)


def walker_sounds():
    yield 'footstep1', mix(tone(95, 0.12, ((1, 1.0), (2.3, 0.2)), 0.002, 30, glide=0.8), noise(0.05, 31, 0.08, 0.001, 60))
    yield 'footstep2', mix(tone(82, 0.12, ((1, 1.0), (2.3, 0.2)), 0.002, 30, glide=0.8), noise(0.05, 32, 0.08, 0.001, 60))
    yield 'rotate', tone(note(-12), 0.3, ((1, 1.0), (2, 0.35), (3, 0.1)), 0.02, 5, glide=1.25, vibrato=0.04)
    yield 'jumping', tone(note(-7), 0.3, ((1, 1.0), (2, 0.2)), 0.004, 7, glide=2.2)
    yield 'falling', tone(note(5), 0.55, ((1, 1.0), (2, 0.15)), 0.01, 3, glide=0.35, vibrato=0.015)
    yield 'landing', mix(tone(90, 0.22, ((1, 1.0), (2, 0.3)), 0.002, 14, glide=0.7), noise(0.08, 33, 0.1, 0.001, 40))


def paint_sounds():
    for k in range(2):
        yield 'paintShot%d' % k, tone(note(-10 + 3 * k), 0.2, ((1, 1.0), (2, 0.3)), 0.004, 14, glide=2.4 - 0.4 * k)
        yield 'paintSplash%d' % k, mix(noise(0.3, 41 + k, 0.3, 0.002, 11, 0.15),
                                       tone(note(-15 + 2 * k), 0.18, ((1, 1.0),), 0.002, 18, glide=0.5), 0, 0.4)


def block_sounds():
    for k in range(3):
        crumble = silence(0.45)
        rng = random.Random(50 + k)
        for j in range(7):
            mix(crumble, noise(0.08, 60 + 10 * k + j, 0.2 + 0.1 * rng.random(), 0.001, 45), 0.04 * j + 0.02 * rng.random(),
                0.9 - 0.1 * j)
        mix(crumble, tone(110 + 15 * k, 0.2, ((1, 1.0),), 0.002, 20, glide=0.6), 0, 0.6)
        yield 'blockBreak%d' % k, crumble
    for k, semis in enumerate((-5, -3, 0, 2)):
        yield 'blockPlaced%d' % k, tone(note(semis - 12), 0.16, ((1, 1.0), (2.76, 0.3), (5.4, 0.05)), 0.001, 24)
    yield 'blockPlacedVertical', tone(note(-10), 0.22, ((1, 1.0), (2.76, 0.3)), 0.001, 18, glide=1.4)
    yield 'blockPlacedStretch', mix(tone(note(-8), 0.2, ((1, 1.0), (2.76, 0.3)), 0.001, 20), bell(note(7), 0.3, 10), 0.03,
                                    0.35)


def crane_sounds():
    gear = ((1, 1.0), (2, 0.4), (3, 0.15))
    yield 'craneTurn', tone(note(-17), 0.3, gear, 0.02, 5, glide=1.1, vibrato=0.08)
    for k in range(4):
        yield 'craneStep%d' % k, mix(tone(140 + 12 * k, 0.15, ((1, 1.0), (2.7, 0.25)), 0.002, 25, glide=0.8),
                                     noise(0.05, 70 + k, 0.15, 0.001, 60), 0, 0.5)
    yield 'craneLower', tone(note(-14), 0.6, gear, 0.03, 2.5, glide=0.7, vibrato=0.06)
    yield 'craneRise', tone(note(-19), 0.6, gear, 0.03, 2.5, glide=1.4, vibrato=0.06)
    yield 'craneGrab', mix(marimba(note(-12), 0.15, 30), marimba(note(-9), 0.15, 30), 0.05)


def stretch_sounds():
    yield 'stretchOneStep', tone(note(10), 0.05, ((1, 1.0), (3, 0.15)), 0.001, 80)
    yield 'stretchDrive', mix(loop_hum(1.0, 70, ((1, 0.6), (2, 0.3), (3, 0.1)), 4, 0.2), loop_noise(1.0, 81, 0.03, 2, 0.3))
    yield 'stretchUp', loop_hum(1.0, 150, ((1, 0.6), (2, 0.25), (3, 0.1)), 6, 0.25)
    yield 'stretchDown', loop_hum(1.0, 110, ((1, 0.6), (2, 0.25), (3, 0.1)), 5, 0.25)


GROUPS = (interface_sounds, ball_sounds, walker_sounds, paint_sounds, block_sounds, crane_sounds, stretch_sounds)


def main(out_root):
    folder = os.path.join(out_root, FOLDER)
    os.makedirs(folder, exist_ok=True)
    for group in GROUPS:
        for name, samples in group():
            write(folder, name, samples)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    main(sys.argv[1])
