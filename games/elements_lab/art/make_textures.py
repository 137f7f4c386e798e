#!/usr/bin/env python3
"""Writes the elements lab's pictures into the game's resources, soft and round in the lab's warm
look, all PNG with alpha:

- Textures/Elements/<symbol>.png (128 x 128) for every element that is not a gas: the body texture
  ("_MainTexture"), mapped as a disc (the rim meets the circle of radius 0.5 around the middle),
  the element's colour, lighter in the middle, with its own pattern (dots, stripes, speckles,
  bubbles, facets, rings) and a soft shine at the top left;
- Textures/Gas/GasCloud.png, GasTail.png: the gas cloud's puffs and trailing wisps (white, tinted);
- Textures/Effects/: Splat, Spark, Sparkle, Snowflake, RainDrop, Smoke, Sweat, Flash1 to Flash3
  (lightning shapes), LightningPlane, IceShard, Shadow.
make_textures.py <generated content folder>"""
import math
import sys

from make_elements import ELEMENTS
from zintra_art import png_rgba, resource, smooth, write_if_changed

SIZE = 128

# The pattern each element wears: (kind, colour of the pattern as a factor of the base colour).
PATTERNS = {'Li': 'dots', 'C': 'facets', 'Na': 'stripes', 'Mg': 'bubbles', 'Fe': 'speckles', 'Cu': 'rings',
            'Hg': 'shine', 'U': 'glow'}


def hash01(x, y, seed):
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xffffffff
    n = ((n ^ (n >> 13)) * 1274126177) & 0xffffffff
    return (n & 0xffff) / 65535.0


def pattern_amount(kind, u, v, r):
    """How much of the pattern's lighter colour a point (u, v in -1..1 from the middle) gets."""
    if kind == 'dots':
        gu, gv = (u * 4 + 8) % 1 - 0.5, (v * 4 + 8 + 0.5 * (int(u * 4 + 8) % 2)) % 1 - 0.5
        return 1 - smooth((math.hypot(gu, gv) - 0.16) / 0.06)
    if kind == 'stripes':
        return 0.5 + 0.5 * math.sin((u + 0.35 * v) * 14)
    if kind == 'bubbles':
        best = 0.0
        for k in range(9):
            cx, cy = math.cos(k * 2.4) * 0.55 * (k % 3 + 1) / 3, math.sin(k * 2.4) * 0.55 * (k % 3 + 1) / 3
            d = math.hypot(u - cx, v - cy)
            best = max(best, 1 - smooth(abs(d - 0.12) / 0.03))
        return best
    if kind == 'speckles':
        return 1.0 if hash01(int((u + 1) * 40), int((v + 1) * 40), 7) > 0.86 else 0.0
    if kind == 'facets':
        a = math.atan2(v, u)
        return 0.5 + 0.5 * math.cos(6 * a) * smooth(r / 0.6)
    if kind == 'rings':
        return 0.5 + 0.5 * math.sin(r * 28)
    if kind == 'glow':
        return 0.5 + 0.5 * math.sin(r * 10 - 1.0)
    return 0.0  # shine: the highlight alone


def element_texture(colour, kind):
    base = colour[:3]
    light = tuple(min(1.0, c * 0.55 + 0.45) for c in base)
    deep = tuple(c * 0.78 for c in base)

    def pixel(x, y):
        u, v = (x + 0.5) / SIZE * 2 - 1, 1 - (y + 0.5) / SIZE * 2
        r = math.hypot(u, v)
        body = [d + (b - d) * (1 - smooth((r - 0.3) / 0.7)) for b, d in zip(base, deep)]
        p = pattern_amount(kind, u, v, r) * 0.45
        body = [c + (l - c) * p for c, l in zip(body, light)]
        shine = (1 - smooth(math.hypot(u + 0.35, v - 0.4) / 0.28)) * 0.55
        body = [c + (1 - c) * shine for c in body]
        return (*body, 1.0)
    return png_rgba(SIZE, SIZE, pixel)


def soft_disc(size, edge=0.5, alpha=1.0, squash=1.0):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, ((y + 0.5) / size * 2 - 1) / squash
        a = 1 - smooth((math.hypot(u, v) - (1 - edge)) / edge)
        return (1.0, 1.0, 1.0, a * alpha)
    return pixel


def puff(size, seed):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        a = 0.0
        for k in range(5):
            cx, cy = 0.35 * math.cos(seed + k * 1.3), 0.3 * math.sin(seed + k * 1.9)
            a = max(a, 1 - smooth((math.hypot(u - cx, v - cy) - 0.2) / 0.45))
        return (1.0, 1.0, 1.0, a)
    return pixel


def star(size, points, inner, glow=0.0):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r, a = math.hypot(u, v), math.atan2(v, u)
        edge = inner + (0.9 - inner) * (0.5 + 0.5 * math.cos(points * a)) ** 3
        core = 1 - smooth((r - edge) / 0.08)
        halo = glow * (1 - smooth(r / 0.9))
        return (1.0, 1.0, 1.0, max(core, halo))
    return pixel


def snowflake(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r, a = math.hypot(u, v), math.atan2(v, u)
        arm = abs(math.sin(3 * a)) * r
        line = 1 - smooth((arm - 0.04) / 0.05)
        return (1.0, 1.0, 1.0, line * (1 - smooth((r - 0.8) / 0.1)) + (1 - smooth((r - 0.14) / 0.06)))
    return pixel


def drop(size, colour=(1.0, 1.0, 1.0)):
    """A falling drop: round at the bottom, pointed at the top."""
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        w = 0.55 * math.sqrt(max(0.0, (1 - v) / 2)) if v > -0.3 else math.sqrt(max(0.0, 0.3 - (v + 0.3) ** 2 / 0.5))
        inside = 1 - smooth((abs(u) - w) / 0.06)
        inside *= 1 - smooth((-0.85 - v) / 0.05) if v < -0.8 else 1
        return (*colour, max(0.0, min(1.0, inside)))
    return pixel


def bolt(size, seed):
    """A zig-zag lightning bolt from the top to the bottom."""
    pts = [(0.5 + 0.08 * math.sin(seed), 0.0)]
    for k in range(1, 7):
        pts.append((0.5 + (0.22 if k % 2 else -0.22) * (0.6 + 0.4 * math.sin(seed * k)), k / 6))

    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        d = 9.0
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            d = min(d, math.hypot(px - ax - t * dx, py - ay - t * dy))
        core = 1 - smooth((d - 0.015) / 0.02)
        glow = (1 - smooth(d / 0.12)) * 0.5
        return (1.0, 1.0, 0.85 + 0.15 * core, max(core, glow))
    return pixel


def splat(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r, a = math.hypot(u, v), math.atan2(v, u)
        edge = 0.62 + 0.12 * math.sin(5 * a) + 0.07 * math.sin(9 * a + 1)
        blob = 1 - smooth((r - edge) / 0.08)
        for k in range(6):  # droplets around
            cx, cy = 0.85 * math.cos(k * 1.05 + 0.3), 0.85 * math.sin(k * 1.05 + 0.3)
            blob = max(blob, 1 - smooth((math.hypot(u - cx, v - cy) - 0.07) / 0.04))
        return (1.0, 1.0, 1.0, blob * 0.9)
    return pixel


def shard(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        inside = abs(u) * 1.6 + abs(v) < 0.9
        return (0.85, 0.95, 1.0, 0.9 if inside else 0.0)
    return pixel


def plane(size):
    """The flash's light on the wall: a wide soft glow, brightest in the middle."""
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        return (1.0, 1.0, 0.9, 0.6 * (1 - smooth(math.hypot(u, v * 1.4))))
    return pixel


EFFECTS = {
    'Splat': (128, splat(128)), 'Spark': (64, star(64, 4, 0.08, glow=0.35)), 'Sparkle': (64, star(64, 5, 0.15)),
    'Snowflake': (64, snowflake(64)), 'RainDrop': (32, drop(32)), 'Smoke': (64, puff(64, 0.7)),
    'Sweat': (32, drop(32, (0.75, 0.9, 1.0))), 'Flash1': (128, bolt(128, 1.0)), 'Flash2': (128, bolt(128, 2.3)),
    'Flash3': (128, bolt(128, 3.7)), 'LightningPlane': (64, plane(64)), 'IceShard': (32, shard(32)),
    'Shadow': (64, soft_disc(64, edge=0.7, alpha=0.5, squash=0.5)),
}


def main(out):
    for symbol, _, _, own in ELEMENTS:
        if own.get('ShapeType') == 'GAS':
            continue
        write_if_changed(resource(out, 'Textures', 'Elements', symbol + '.png'),
                         element_texture(own['BlobColor'], PATTERNS.get(symbol, 'shine')))
    write_if_changed(resource(out, 'Textures', 'Gas', 'GasCloud.png'), png_rgba(64, 64, puff(64, 0.0)))
    write_if_changed(resource(out, 'Textures', 'Gas', 'GasTail.png'), png_rgba(32, 32, soft_disc(32, edge=0.8)))
    for name, (size, pixel) in EFFECTS.items():
        write_if_changed(resource(out, 'Textures', 'Effects', name + '.png'), png_rgba(size, size, pixel))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_textures.py <generated content folder>')
    main(sys.argv[1])
