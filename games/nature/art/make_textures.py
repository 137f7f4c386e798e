#!/usr/bin/env python3
"""Writes the nature sandbox's world textures as PNG files into the game's resources
(Assets/Games/Feldra/Content/_Resources_/Textures/), where the texture controller looks them up by
device tier:

- Nature/grassTexture01, sandTexture01, snowTexture01, borderTexture01 + "_1024" | "_2048";
- Nature/treeTexture01, subFoliageTexture01 + "_2048" | "_4096" (near white: the models' own
  colours show through);
- Skybox/skyDay, skyDusk, skyNight, skyDawn + "_2048" | "_4096": vertical gradients from the
  horizon (bottom row) to the zenith (top row), one per light set.

A tier's suffix names the device class it is for; the pictures are soft and low in detail, so
each is kept at a small size (the higher tier twice the lower) to keep the bundle light. Colours
are the warm, calm ones of the style board. Deterministic (seeded noise, plain Python).
Usage: make_textures.py <generated content folder>"""
import math
import os
import random
import struct
import sys
import zlib

from content_files import write_if_changed

ROOT = os.path.join('Assets', 'Games', 'Feldra', 'Content', '_Resources_', 'Textures')


def png(width, height, pixel):
    """An RGB PNG whose pixel (x, y) (y = 0 the top row) is pixel(x, y) -> (r, g, b) in 0..1."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(max(0, min(255, int(round(c * 255)))) for c in pixel(x, y))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


def value_noise(size, cells, seed):
    """Smooth tiling noise in 0..1 on a size x size grid with `cells` lattice cells a side."""
    rnd = random.Random(seed)
    lattice = [[rnd.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        fx, fy = x * cells / size, y * cells / size
        x0, y0 = int(fx), int(fy)
        tx, ty = fx - x0, fy - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = lattice[y0 % cells][x0 % cells]
        b = lattice[y0 % cells][(x0 + 1) % cells]
        c = lattice[(y0 + 1) % cells][x0 % cells]
        d = lattice[(y0 + 1) % cells][(x0 + 1) % cells]
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty
    return at


def ground(base, shade, light, seed):
    def make(size):
        coarse, fine = value_noise(size, 6, seed), value_noise(size, 24, seed + 1)

        def pixel(x, y):
            n = 0.65 * coarse(x, y) + 0.35 * fine(x, y)
            if n < 0.5:
                t = n / 0.5
                return tuple(s + (b - s) * t for s, b in zip(shade, base))
            t = (n - 0.5) / 0.5
            return tuple(b + (l - b) * t for b, l in zip(base, light))
        return png(size, size, pixel)
    return make


def near_white(seed):
    def make(size):
        n = value_noise(size, 8, seed)
        return png(size, size, lambda x, y: (0.92 + 0.08 * n(x, y),) * 3)
    return make


def sky(horizon, middle, zenith):
    def make(height):
        width = max(4, height // 16)

        def pixel(x, y):
            v = 1 - y / (height - 1)  # 0 at the bottom row (the horizon), 1 at the top
            if v < 0.35:
                t = v / 0.35
                a, b = horizon, middle
            else:
                t = (v - 0.35) / 0.65
                a, b = middle, zenith
            t = t * t * (3 - 2 * t)
            return tuple(p + (q - p) * t for p, q in zip(a, b))
        return png(width, height, pixel)
    return make


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


GROUND = {
    'grassTexture01': ground(rgb('#8cc265'), rgb('#6fa852'), rgb('#a8d77a'), 11),
    'sandTexture01': ground(rgb('#ecd9a0'), rgb('#dcc588'), rgb('#f6e8bc'), 12),
    'snowTexture01': ground(rgb('#f2f5f7'), rgb('#dfe7ee'), rgb('#ffffff'), 13),
    'borderTexture01': ground(rgb('#b0805a'), rgb('#946848'), rgb('#c29470'), 14),
}
DETAIL = {'treeTexture01': near_white(21), 'subFoliageTexture01': near_white(22)}
SKIES = {
    'skyDay': sky(rgb('#dff1fb'), rgb('#a9dcf5'), rgb('#6fbbe8')),
    'skyDusk': sky(rgb('#ffc79a'), rgb('#f3a1a4'), rgb('#8a86c4')),
    'skyNight': sky(rgb('#3c4f86'), rgb('#28386a'), rgb('#18224a')),
    'skyDawn': sky(rgb('#ffe1a8'), rgb('#f9c3b8'), rgb('#9fc2e6')),
}


def main(out_root):
    nature, skybox = os.path.join(out_root, ROOT, 'Nature'), os.path.join(out_root, ROOT, 'Skybox')
    os.makedirs(nature, exist_ok=True)
    os.makedirs(skybox, exist_ok=True)
    for name, make in GROUND.items():
        for tier, size in (('_1024', 128), ('_2048', 256)):
            write_if_changed(os.path.join(nature, name + tier + '.png'), make(size))
    for name, make in DETAIL.items():
        for tier, size in (('_2048', 64), ('_4096', 128)):
            write_if_changed(os.path.join(nature, name + tier + '.png'), make(size))
    for name, make in SKIES.items():
        for tier, size in (('_2048', 128), ('_4096', 256)):
            write_if_changed(os.path.join(skybox, name + tier + '.png'), make(size))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_textures.py <generated content folder>')
    main(sys.argv[1])
