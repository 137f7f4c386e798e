#!/usr/bin/env python3
"""Writes the feeding's sounds into the game's resources (Audio/Effects/<name>.wav), synthesized by
sox as the game's other effects are: three crunchy bites (FeedCrunch1-3: a short bright noise
burst with a snap, for carrots, biscuits, seeds and leaves), two soft munches (FeedMunch1-2: a
muffled squelchy nibble, for fish, cheese, berries and bread) and two knocks of food on the table
(FeedKnock1-2: a small hollow wooden tock). make_sounds_feed67.py <generated content folder>"""
import sys

from pawlo_treatment_art import fade, write_sounds

SOUNDS = ['FeedCrunch1', 'FeedCrunch2', 'FeedCrunch3', 'FeedMunch1', 'FeedMunch2', 'FeedKnock1', 'FeedKnock2']


def crunch(centre, snap):
    return ([(0.16, 'pinknoise', 'bandpass', str(centre), '1800', 'tremolo', '40', '85', *fade(0.16, 0.1)),
             (0.06, 'square', f'{snap}-{snap // 2}', *fade(0.06, 0.04))], ['gain', '-n', '-10'])


def munch(low):
    return ([(0.2, 'brownnoise', 'lowpass', str(low), 'tremolo', '22', '70', *fade(0.2, 0.12)),
             (0.18, 'sine', f'{low // 4}-{low // 8}', *fade(0.18, 0.1))], ['gain', '-n', '-11'])


def knock(pitch):
    return ([(0.09, 'sine', f'{pitch}-{int(pitch * 0.7)}', *fade(0.09, 0.07)),
             (0.03, 'brownnoise', 'lowpass', '1200', *fade(0.03, 0.02))], ['gain', '-n', '-12'])


EFFECTS = {
    'FeedCrunch1': crunch(2600, 900), 'FeedCrunch2': crunch(3100, 1100), 'FeedCrunch3': crunch(2200, 800),
    'FeedMunch1': munch(900), 'FeedMunch2': munch(1100),
    'FeedKnock1': knock(520), 'FeedKnock2': knock(430),
}


def assets():
    return [f'Audio/Effects/{name}.wav' for name in SOUNDS]


def main(out):
    write_sounds(out, EFFECTS, 'make_sounds_feed67.py')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_sounds_feed67.py <generated content folder>')
    main(sys.argv[1])
