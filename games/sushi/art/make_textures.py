#!/usr/bin/env python3
"""Writes the restaurant's textures into the game's resources (plain Python PNGs, RGBA):

- Textures/MagicWall.png (128 x 128, tiles along x): the back wall's calm teal paper with rows of
  cream drops, which the magic wall repeats once per metre;
- Textures/ScrollStripes.png (64 x 64, tiles both ways): warm diagonal stripes for the scrolling
  belts and banners (ScrollingPlane);
- Textures/ScrollClouds.png (256 x 64, tiles along x): soft clouds on sky blue for the window's
  banner, also as ScrollCloudsSmall.png (128 x 32, the low-detail group's) and ScrollCloudsLarge.png
  (512 x 128, the recent chips');
- Textures/WindTrail.png (128 x 16): a white streak fading out at its tail and its edges, drawn by
  the wind trails.
make_textures.py <generated content folder>"""
import math
import sys

from maroki_art import hex_colour, png_rgba, resource, smooth, write_if_changed

TEXTURES = ['Textures/MagicWall.png', 'Textures/ScrollStripes.png', 'Textures/ScrollClouds.png',
            'Textures/WindTrail.png', 'Textures/ScrollCloudsSmall.png', 'Textures/ScrollCloudsLarge.png']


def rgb(h):
    return tuple(hex_colour(h)[:3])


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def magic_wall(x, y):
    paper, drop = rgb('#9EDCCD'), rgb('#E9F7EE')
    cell = 32
    cx, cy = (x % cell) - cell / 2, (y % cell) - cell / 2
    if (y // cell) % 2:
        cx = ((x + cell // 2) % cell) - cell / 2
    # A drop: a circle below a point.
    r = math.hypot(cx, cy - 2) if cy > -2 else math.hypot(cx * 1.6, (cy - 2) * 0.8)
    k = 1 - smooth((r - 4.0) / 1.2)
    return (*lerp(paper, drop, k), 1.0)


def stripes(x, y):
    a, b = rgb('#F5A03F'), rgb('#FFD35A')
    t = ((x + y) % 32) / 32.0
    k = smooth((abs(t - 0.5) - 0.22) / 0.04)
    return (*lerp(a, b, k), 1.0)


def clouds(x, y):
    sky, cloud = rgb('#8FD0F2'), rgb('#FFFDF8')
    k = 0.0
    for cx, cy, r in ((40, 34, 14), (58, 28, 18), (78, 36, 12), (160, 24, 12), (178, 30, 16), (200, 34, 10)):
        for dx in (-256, 0, 256):
            d = math.hypot(x - cx - dx, (y - cy) * 1.3)
            k = max(k, 1 - smooth((d - r) / 2.0))
    return (*lerp(sky, cloud, k), 1.0)


def clouds_at(scale):
    # The same clouds on a picture `scale` times the 256 x 64 one (the centre of each pixel).
    return lambda x, y: clouds((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5)


def wind_trail(x, y):
    along = x / 127.0
    across = abs(y - 7.5) / 8.0
    a = smooth(1 - along) * smooth(1 - across * 1.15) * 0.8
    return (1.0, 1.0, 1.0, a)


def main(out):
    for key, (w, h, pixel) in zip(TEXTURES, ((128, 128, magic_wall), (64, 64, stripes), (256, 64, clouds),
                                             (128, 16, wind_trail), (128, 32, clouds_at(0.5)),
                                             (512, 128, clouds_at(2.0)))):
        write_if_changed(resource(out, key), png_rgba(w, h, pixel))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_textures.py <generated content folder>')
    main(sys.argv[1])
