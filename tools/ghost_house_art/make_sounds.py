#!/usr/bin/env python3
"""Synthesizes the ghost house's sounds into a generated content folder
(Assets/Games/Wispen/_Resources_/Sounds/*.wav): the soft swoosh loop the ghost makes as it flies
(filtered noise, breathing in and out), loudness-normalized to the same RMS level as every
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

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds.py <generated content folder>')
    write(os.path.join(sys.argv[1], 'Assets/Games/Wispen/_Resources_/Sounds/Swoosh.wav'), swoosh())
