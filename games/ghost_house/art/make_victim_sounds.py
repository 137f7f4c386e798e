#!/usr/bin/env python3
"""Synthesizes the little voices the people of the ghost house make as they set off towards
something that caught their eye (Assets/Games/Wispen/_Resources_/Sounds/Intent_<victim>_<n>.wav):
a curious "hm?" that rises and a pleased "ooh" that swells and falls, each in the person's own
pitch (the old man low, the children high). A voice is a few harmonics of its pitch shaped by
two vowel resonances, with a soft start and end and a little vibrato; loudness-normalized like
every sound of the game. Deterministic: the same bytes on every build.
Usage: make_victim_sounds.py <generated content folder>"""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import RATE, normalize, write  # noqa: E402

# Pitch in Hz and how quick the person speaks (a factor on the sound's length).
VOICES = {'oldman': (115.0, 1.15), 'woman': (225.0, 1.0), 'teenager': (185.0, 0.9), 'twins': (310.0, 0.85),
          'boy': (285.0, 0.9)}

# Vowel resonances (centre Hz, width Hz, gain) and the pitch's course over the sound (start, end).
SOUNDS = [
    ('hm', [(260.0, 90.0, 1.0), (1100.0, 160.0, 0.25)], (0.95, 1.22), 0.42),  # "hm?": closed, rising
    ('ooh', [(330.0, 110.0, 1.0), (850.0, 140.0, 0.55)], (1.05, 0.92), 0.5),  # "ooh": round, falling
]


def voice(f0, formants, glide, seconds):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    top = 3500.0
    for i in range(n):
        t = i / n
        f = f0 * (glide[0] + (glide[1] - glide[0]) * t) * (1 + 0.012 * math.sin(2 * math.pi * 5.5 * i / RATE))
        phase += f / RATE
        s = 0.0
        k = 1
        while k * f < top:
            g = sum(gain / (1 + ((k * f - centre) / width) ** 2) for centre, width, gain in formants)
            s += g * math.sin(2 * math.pi * k * phase) / k ** 0.5
            k += 1
        env = min(1.0, t / 0.12) * min(1.0, (1 - t) / 0.3)
        out.append(s * env * env)
    return normalize(out)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_victim_sounds.py <generated content folder>')
    sounds = os.path.join(sys.argv[1], 'Assets/Games/Wispen/_Resources_/Sounds')
    for name, (f0, pace) in VOICES.items():
        for i, (_, formants, glide, seconds) in enumerate(SOUNDS, start=1):
            write(os.path.join(sounds, f'Intent_{name}_{i}.wav'), voice(f0, formants, glide, seconds * pace))
