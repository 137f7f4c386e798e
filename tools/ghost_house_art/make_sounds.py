#!/usr/bin/env python3
"""Synthesizes the ghost house's sounds into a generated content folder
(Assets/Games/Wispen/_Resources_/Sounds/*.wav): the soft swoosh loop the ghost makes as it flies
(filtered noise, breathing in and out), and two music-box loops, a slower one for the title and a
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

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    sounds = os.path.join(sys.argv[1], 'Assets/Games/Wispen/_Resources_/Sounds')
    write(os.path.join(sounds, 'Swoosh.wav'), swoosh())
    write(os.path.join(sounds, 'TitleMusic.wav'), music_box(*TITLE, bpm=72, seed=3))
    write(os.path.join(sounds, 'GameMusic.wav'), music_box(*HOUSE, bpm=96, seed=5))
