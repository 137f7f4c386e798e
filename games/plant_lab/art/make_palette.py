#!/usr/bin/env python3
"""Writes the plants' colour sets: ColorSwap/texture.png, twelve sets of four colours (body, leaves,
flower or accent, legs), three columns of 4-pixel sets side by side and four rows, set k at
x = 4 * (k // 4) + i and y = k % 4 with rows counted from the bottom; and the same sets in their
order as Manifests/ColorSets.json (hex colours), which the tests read back against the texture.
make_palette.py <generated content folder>"""
import sys

from data_files import MANIFESTS, png_rgba, resource, write_if_changed, write_json

ROWS = 4  # the texture's height: each column holds four sets

# Warm, soft colours of the house palette; every set keeps its body light enough for a face.
SETS = [
    ('#fff4df', '#7cc45e', '#f6a5b5', '#e8b87a'),  # 0 the lily: cream, fresh green, pink petals
    ('#f6a5b5', '#7cc45e', '#f26b5b', '#3e9b63'),  # 1 the watermelon-snow alga: pink and green
    ('#ffd45a', '#7cc45e', '#f5a03e', '#b87a4b'),  # 2 sunny yellow
    ('#f5a03e', '#3e9b63', '#ffd45a', '#b87a4b'),  # 3 pumpkin orange
    ('#5bbfae', '#7cc45e', '#fff4df', '#3e9b63'),  # 4 teal
    ('#4fa3e0', '#5bbfae', '#ffd45a', '#8d7bd8'),  # 5 sky blue
    ('#8d7bd8', '#7cc45e', '#f6a5b5', '#4fa3e0'),  # 6 violet
    ('#f26b5b', '#7cc45e', '#ffd45a', '#b87a4b'),  # 7 berry red
    ('#f9c5a0', '#7cc45e', '#f26b5b', '#e8b87a'),  # 8 peach
    ('#a8e0c4', '#3e9b63', '#f6a5b5', '#5bbfae'),  # 9 mint
    ('#c9b8f0', '#7cc45e', '#ffd45a', '#8d7bd8'),  # 10 lilac
    ('#e8b87a', '#3e9b63', '#f5a03e', '#b87a4b'),  # 11 warm tan
]


def rgba(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


def main(out):
    columns = (len(SETS) + ROWS - 1) // ROWS
    width = 4 * columns
    grid = [[(255, 255, 255, 255)] * width for _ in range(ROWS)]  # grid[y], y counted from the bottom
    for k, colours in enumerate(SETS):
        for i, colour in enumerate(colours):
            grid[k % ROWS][4 * (k // ROWS) + i] = rgba(colour)
    write_if_changed(resource(out, 'ColorSwap', 'texture.png'), png_rgba(width, ROWS, grid[::-1]))
    write_json(resource(out, MANIFESTS, 'ColorSets.json'), {'sets': [list(s) for s in SETS]})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_palette.py <generated content folder>')
    main(sys.argv[1])
