#!/usr/bin/env python3
"""Synthesizes the ghost house's sounds into a generated content folder
(Assets/Games/Wispen/_Resources_/Sounds/*.wav): the soft swoosh loop the ghost makes as it flies
(filtered noise, breathing in and out), the ghost's other sounds (two door creaks heard
before a victim walks in, the open mouth's hum, two soda fizzes, the boo button's heartbeat), the
tall clock's tick, the little chime of the restart button coming into view, and
two music-box loops, a slower one for the title and a
lighter one for the house, loudness-normalized to the same RMS level as every
sound of the game. Deterministic: the same bytes on every build.
Usage: make_sounds.py <generated content folder>"""
import math, os, random, struct, sys, wave

RATE = 44100
TARGET_RMS_DBFS = -20.0

def normalize(samples):
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
    gain = (10 ** (TARGET_RMS_DBFS / 20.0)) / rms
    peak = max(abs(s) for s in samples) * gain
    if peak > 0.98:
        gain *= 0.98 / peak
    return [s * gain for s in samples]

def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, s)) * 32767)) for s in samples))

def swoosh(seconds=1.0):
    rng = random.Random(7)
    n = int(RATE * seconds)
    out, low, band = [], 0.0, 0.0
    for i in range(n):
        white = rng.uniform(-1, 1)
        low += 0.08 * (white - low)          # a gentle low-pass
        band += 0.25 * ((white - low) - band)  # and a band of air above it
        breath = 0.55 + 0.45 * math.sin(2 * math.pi * i / n)  # one swell per loop, seamless
        out.append((0.7 * low + 0.3 * band) * breath)
    return normalize(out)

def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)

def music_box(melody, bass, bpm, seed):
    """A music box over a soft bass: each note a bell (a few decaying partials), a loop that ends
    where it begins. `melody` and `bass` are lists of (semitones from A4 or None, beats)."""
    beat = 60.0 / bpm
    total_beats = sum(b for _, b in melody)
    n = int(RATE * beat * total_beats)
    out = [0.0] * n
    rng = random.Random(seed)
    def bell(start, hz, length, gain, partials):
        i0 = int(start * RATE)
        m = min(int(length * RATE), n - i0)
        for k, (mult, amp, decay) in enumerate(partials):
            w = 2 * math.pi * hz * mult / RATE
            for i in range(m):
                out[(i0 + i) % n] += gain * amp * math.sin(w * i) * math.exp(-decay * i / RATE)
    t = 0.0
    for semis, beats in melody:
        if semis is not None:
            bell(t, note_hz(semis), beat * beats * 2.5, 0.5 + 0.05 * rng.random(),
                 [(1, 1.0, 3.0), (2.0, 0.35, 6.0), (3.01, 0.12, 9.0)])
        t += beat * beats
    t = 0.0
    for semis, beats in bass:
        if semis is not None:
            bell(t, note_hz(semis), beat * beats * 1.2, 0.35, [(1, 1.0, 1.5), (2.0, 0.2, 3.0)])
        t += beat * beats
    return normalize(out)

# A minor lullaby, and a lighter tune in the same key for the rooms.
TITLE = ([(0, 1), (3, 1), (7, 1), (5, 1), (3, 2), (None, 1), (2, 1), (0, 1), (3, 1), (7, 1), (10, 1),
          (8, 2), (7, 2), (5, 1), (3, 1), (2, 1), (-2, 1), (0, 4)],
         [(-24, 4), (-19, 4), (-21, 4), (-17, 4), (-24, 4)])
HOUSE = ([(7, 0.5), (5, 0.5), (3, 0.5), (5, 0.5), (7, 1), (12, 1), (10, 0.5), (8, 0.5), (7, 0.5),
          (5, 0.5), (3, 2), (5, 0.5), (7, 0.5), (8, 0.5), (10, 0.5), (12, 1), (7, 1), (8, 0.5),
          (7, 0.5), (5, 0.5), (2, 0.5), (0, 2)],
         [(-24, 2), (-19, 2), (-21, 2), (-17, 2), (-16, 2), (-19, 2), (-22, 2), (-24, 2)])

def creak(seed, seconds=0.9, base_hz=150.0):
    # A stick-slip creak: a train of clicks whose rate wanders, through a resonant wooden body.
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, phase, y1, y2 = [], 0.0, 0.0, 0.0
    r, w = 0.985, 2 * math.pi * 620.0 / RATE
    for i in range(n):
        t = i / n
        rate = base_hz * (1 + 0.35 * math.sin(2 * math.pi * (1.3 + rng.uniform(-0.02, 0.02)) * t)) * (1.2 - 0.4 * t)
        phase += rate / RATE
        x = 0.0
        if phase >= 1.0:
            phase -= 1.0
            x = rng.uniform(0.6, 1.0)
        y = x + 2 * r * math.cos(w) * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y * math.sin(math.pi * t) ** 0.5)
    return normalize(out)

def hum(seconds=1.0):
    # The open mouth: a soft "aah", two formants over a low buzz, seamless over the loop.
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        f0 = 220.0
        v = sum(math.sin(2 * math.pi * f0 * k * t) / k * (1.6 if 3 <= k <= 4 else 0.6) for k in range(1, 8))
        out.append(v)
    return normalize(out)

def fizz(seed, seconds=0.6):
    # Soda bubbles: short rising pops over a hiss.
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out = [0.0] * n
    for i in range(n):
        out[i] = rng.uniform(-1, 1) * 0.15 * (1 - i / n)
    for _ in range(22):
        start, hz = rng.randrange(0, n - 2000), rng.uniform(900, 2200)
        for j in range(1800):
            e = math.exp(-j / 300.0)
            out[start + j] += math.sin(2 * math.pi * hz * (1 + j / 2500.0) * j / RATE) * e
    return normalize(out)

def heartbeat(bpm=84):
    # Lub-dub: two low thumps per beat, one beat per loop.
    n = int(RATE * 60.0 / bpm)
    out = [0.0] * n
    for start, hz, gain in ((0, 55.0, 1.0), (int(0.28 * RATE), 48.0, 0.7)):
        for j in range(int(0.18 * RATE)):
            if start + j < n:
                out[start + j] += gain * math.sin(2 * math.pi * hz * j / RATE) * math.exp(-j / (0.04 * RATE))
    return normalize(out)

def tick(seconds=0.08):
    # A short wooden click: a high partial dying away at once over a little noise.
    rng = random.Random(31)
    n = int(RATE * seconds)
    return normalize([(math.sin(2 * math.pi * 2400 * i / RATE) + 0.4 * rng.uniform(-1, 1)) * math.exp(-i / (0.006 * RATE))
                      for i in range(n)])

def chime(seconds=0.9):
    # Two bell notes rising, the second over the first's ring.
    n = int(RATE * seconds)
    out = [0.0] * n
    for start, hz in ((0.0, note_hz(3)), (0.16, note_hz(10))):
        s = int(start * RATE)
        for j in range(n - s):
            t = j / RATE
            out[s + j] += (math.sin(2 * math.pi * hz * t) + 0.3 * math.sin(2 * math.pi * 2.76 * hz * t)) * math.exp(-5 * t)
    return normalize(out)

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    sounds = os.path.join(sys.argv[1], 'Assets/Games/Wispen/_Resources_/Sounds')
    write(os.path.join(sounds, 'Swoosh.wav'), swoosh())
    write(os.path.join(sounds, 'DoorCreak_1.wav'), creak(11))
    write(os.path.join(sounds, 'DoorCreak_2.wav'), creak(12, 1.1, 120.0))
    write(os.path.join(sounds, 'OpenMouth.wav'), hum())
    write(os.path.join(sounds, 'SodaFly_1.wav'), fizz(21))
    write(os.path.join(sounds, 'SodaFly_2.wav'), fizz(22))
    write(os.path.join(sounds, 'HeartBeat.wav'), heartbeat())
    write(os.path.join(sounds, 'ClockTick.wav'), tick())
    write(os.path.join(sounds, 'RestartChime.wav'), chime())
    write(os.path.join(sounds, 'TitleMusic.wav'), music_box(*TITLE, bpm=72, seed=3))
    write(os.path.join(sounds, 'GameMusic.wav'), music_box(*HOUSE, bpm=96, seed=5))
