#!/usr/bin/env python3
"""Writes the feeding's art into the game's resources: the feeding room and, for each animal, its
feeding set "FeedAnimals/<Name>" (the animal's parts and clips, its mouth, its foods). For now it
writes nothing: the feeding stands in with the healed figure.
make_feeding.py <generated content folder>"""
import sys


def assets():
    """Every asset this writes, by its scoped key."""
    return []


def atlas_frames():
    """The .svg keys packed into atlases."""
    return []


def main(out):
    del out


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_feeding.py <generated content folder>')
    main(sys.argv[1])
