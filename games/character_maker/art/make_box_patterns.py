#!/usr/bin/env python3
"""Writes the box's pictures into the game's resources: the 21 patterns of the box's inside
(Textures/BoxPatterns/Pattern_0..20, kept under "Textures/BoxPatterns/Pattern_<n>.png"), each a
seamless tile in the colours the box gives that pattern (its outside colour and its dish light,
over a soft ground mixed from them), and the picture on the box's door (Textures/Box/DoorLogo,
under "Textures/Box/DoorLogo.png"). The names go to Manifests/BoxPatterns.json.
make_box_patterns.py <generated content folder>"""
import math
import sys

from art2d_files import CREAM, MANIFESTS, SHADOW, WHITE, ell, heart, poly, rect, resource, shade, star, write_art, write_json

SIZE = 256
# Each pattern's (dish light, box outside) colours, as the box shows them.
COLOURS = [
    ((49, 42, 43), (240, 136, 0)), ((232, 85, 84), (248, 112, 109)), ((23, 134, 105), (225, 181, 5)),
    ((50, 53, 58), (197, 208, 144)), ((146, 150, 58), (164, 170, 67)), ((222, 159, 0), (255, 200, 30)),
    ((209, 50, 2), (244, 163, 105)), ((126, 160, 46), (134, 171, 44)), ((254, 169, 0), (94, 189, 198)),
    ((44, 151, 141), (254, 92, 70)), ((230, 141, 0), (255, 103, 29)), ((37, 133, 107), (255, 171, 173)),
    ((218, 39, 56), (247, 65, 80)), ((37, 135, 110), (59, 192, 147)), ((28, 111, 70), (205, 127, 50)),
    ((165, 0, 18), (18, 18, 18)), ((168, 186, 115), (255, 150, 0)), ((30, 60, 153), (79, 171, 198)),
    ((240, 201, 54), (127, 220, 210)), ((232, 75, 52), (94, 189, 198)), ((45, 61, 111), (255, 108, 107)),
]


def hexc(rgb):
    return '#%02x%02x%02x' % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def tiled(draw, step, offset_rows=False):
    """draw(cx, cy, i) on a grid of `step`, with the copies a motif needs across the tile's edges so
    that the tile repeats without a seam."""
    out = []
    n = SIZE // step
    for row in range(-1, n + 1):
        for col in range(-1, n + 1):
            shift = step / 2 if offset_rows and row % 2 else 0
            cx, cy = col * step + step / 2 + shift, row * step + step / 2
            out.append(draw(cx, cy, (row % n) * n + (col % n)))
    return ''.join(out)


def dots(a, b, step=64, r=14):
    return tiled(lambda x, y, i: ell(x, y + 2, r, r, SHADOW, 0.12) + ell(x, y, r, r, a if i % 2 else b)
                 + ell(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3, WHITE, 0.35), step, True)


def stripes(a, b, width=32):
    bands = ''
    for k in range(-SIZE // (2 * width) - 1, SIZE // (2 * width) + 2):
        x = k * width * 2
        bands += poly([(x, 0), (x + width, 0), (x + width + SIZE, SIZE), (x + SIZE, SIZE)], a if k % 2 else b)
    return bands


def zigzag(a, b, rows=4):
    h = SIZE / rows
    out = ''
    for r in range(rows):
        y = r * h
        pts = [(x * 32, y + (h * 0.35 if x % 2 else h * 0.65)) for x in range(SIZE // 32 + 1)]
        out += poly(pts + [(SIZE, y + h * 0.65 + 10), (0, y + h * 0.65 + 10)][::1], a if r % 2 else b)
    return out


def stars(a, b):
    return tiled(lambda x, y, i: star(x, y, 24, 11, 5, a if i % 3 else b), 64, True)


def hearts(a, b):
    return tiled(lambda x, y, i: heart(x, y, 20, a if i % 2 else b), 64, True)


def checks(a, b):
    out = ''
    step = 64
    for r in range(SIZE // step):
        for c in range(SIZE // step):
            if (r + c) % 2 == 0:
                out += rect(c * step + 4, r * step + 4, step - 8, step - 8, a if r % 2 else b, 10)
    return out


def waves(a, b, rows=4):
    h = SIZE / rows
    out = ''
    for r in range(rows):
        y0 = r * h + h / 2
        top = [(x, y0 + 10 * math.sin(2 * math.pi * x / SIZE * 2)) for x in range(0, SIZE + 1, 8)]
        out += poly(top + [(SIZE, y0 + 22), (0, y0 + 22)], a if r % 2 else b)
    return out


def rings(a, b):
    return tiled(lambda x, y, i: ell(x, y, 22, 22, a if i % 2 else b) + ell(x, y, 12, 12, CREAM, 0.85), 64, True)


def confetti(a, b):
    out = ''
    k = 0
    for r in range(8):
        for c in range(8):
            x, y = c * 32 + 16 + 7 * math.sin(r * 1.7 + c), r * 32 + 16 + 7 * math.cos(c * 2.1 + r)
            angle = (r * 37 + c * 53) % 180
            w, h = 16, 7
            ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
            pts = [(x + dx * ca - dy * sa, y + dx * sa + dy * ca) for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]
            out += poly(pts, (a, b, WHITE)[k % 3])
            k += 1
    return out


def diamonds(a, b):
    return tiled(lambda x, y, i: poly([(x, y - 26), (x + 20, y), (x, y + 26), (x - 20, y)], a if i % 2 else b), 64, True)


def clouds(a, b):
    return tiled(lambda x, y, i: ell(x - 12, y + 4, 16, 12, a if i % 2 else b) + ell(x + 10, y + 4, 18, 13, a if i % 2 else b)
                 + ell(x, y - 6, 16, 14, a if i % 2 else b), 128, True)


def triangles(a, b):
    return tiled(lambda x, y, i: poly([(x - 22, y + 18), (x + 22, y + 18), (x, y - 20)], a if i % 2 else b), 64, True)


def flowers(a, b):
    def flower(x, y, i):
        petals = ''.join(ell(x + 14 * math.cos(k * math.pi / 2.5), y + 14 * math.sin(k * math.pi / 2.5), 10, 10, a if i % 2 else b)
                         for k in range(5))
        return petals + ell(x, y, 8, 8, CREAM)
    return tiled(flower, 64, True)


def plaid(a, b):
    out = ''
    for k in range(4):
        out += rect(k * 64 + 20, 0, 24, SIZE, a, 0, 0.55) + rect(0, k * 64 + 20, SIZE, 24, b, 0, 0.55)
    return out


def scales(a, b):
    return tiled(lambda x, y, i: ell(x, y, 30, 24, shade(a if i % 2 else b, 0.85)) + ell(x, y - 4, 24, 18, a if i % 2 else b), 64, True)


def moons(a, b):
    return tiled(lambda x, y, i: ell(x, y, 20, 20, a if i % 2 else b) + ell(x + 9, y - 6, 17, 17, CREAM), 64, True)


def crosses(a, b):
    return tiled(lambda x, y, i: rect(x - 18, y - 6, 36, 12, a if i % 2 else b, 6) + rect(x - 6, y - 18, 12, 36, a if i % 2 else b, 6),
                 64, True)


def bubbles(a, b):
    out = ''
    for k, (x, y, r) in enumerate(((40, 50, 26), (150, 30, 18), (210, 120, 30), (90, 160, 20), (180, 220, 16), (30, 210, 22),
                                   (120, 100, 12), (240, 20, 10))):
        for dx in (-SIZE, 0, SIZE):
            for dy in (-SIZE, 0, SIZE):
                out += ell(x + dx, y + dy, r, r, a if k % 2 else b) + ell(x + dx - r * 0.3, y + dy - r * 0.3, r * 0.28, r * 0.28, WHITE, 0.4)
    return out


def leaves(a, b):
    def leaf(x, y, i):
        edge = [(x + 13 * math.sin(math.pi * k / 10), y - 22 + 44 * k / 10) for k in range(11)]
        back = [(x - 13 * math.sin(math.pi * k / 10), y + 22 - 44 * k / 10) for k in range(11)]
        return poly(edge + back, a if i % 2 else b) + rect(x - 1.5, y - 18, 3, 36, CREAM, 1.5, 0.6)
    return tiled(leaf, 64, True)


def polka(a, b):
    return dots(a, b, 43, 9)


MOTIFS = [dots, stripes, stars, hearts, checks, waves, rings, confetti, diamonds, clouds, triangles, flowers, plaid,
          scales, moons, crosses, bubbles, zigzag, leaves, polka, stripes]


def pattern(n):
    light, outside = COLOURS[n]
    ground = mix(mix(light, outside, 0.5), (255, 248, 236), 0.72)
    a, b = hexc(outside), hexc(mix(light, (255, 255, 255), 0.15))
    body = rect(0, 0, SIZE, SIZE, hexc(ground)) + MOTIFS[n](a, b)
    # The tile's picture is clipped to the tile; motifs drawn past its edges come in at the other side.
    return f'<clipPath id="t"><rect width="{SIZE}" height="{SIZE}"/></clipPath><g clip-path="url(#t)">{body}</g>'


def door_logo():
    """A round, smiling badge: the maker's friend peeking out, in cream and warm orange."""
    s = SIZE
    return (ell(s / 2, s / 2 + 6, 112, 112, SHADOW, 0.18) + ell(s / 2, s / 2, 112, 112, '#fff4df')
            + ell(s / 2, s / 2, 96, 96, '#f5a03e') + ell(s / 2, s / 2 - 8, 70, 62, '#ffd9a0')
            + ell(s / 2 - 24, s / 2 - 18, 10, 13, '#3a2e48') + ell(s / 2 + 24, s / 2 - 18, 10, 13, '#3a2e48')
            + ell(s / 2 - 21, s / 2 - 22, 3.5, 3.5, WHITE) + ell(s / 2 + 27, s / 2 - 22, 3.5, 3.5, WHITE)
            + poly([(s / 2 - 26 + 52 * k / 12, s / 2 + 12 + 16 * math.sin(math.pi * k / 12)) for k in range(13)]
                   + [(s / 2 + 26 - 52 * k / 12, s / 2 + 16 + 6 * math.sin(math.pi * k / 12)) for k in range(13)], '#8a3450')
            + ell(s / 2 - 44, s / 2 + 4, 10, 6, '#f6a5b5', 0.8) + ell(s / 2 + 44, s / 2 + 4, 10, 6, '#f6a5b5', 0.8)
            + ell(s / 2 - 40, s / 2 - 70, 22, 10, WHITE, 0.35))


def main(out):
    manifest = {'patterns': [], 'doorLogo': 'Textures/Box/DoorLogo.png'}
    for n in range(len(COLOURS)):
        key = f'Textures/BoxPatterns/Pattern_{n}.png'
        write_art(out, 'Textures/BoxPatterns', f'Pattern_{n}', pattern(n), SIZE, SIZE,
                  {'svg': {'width': SIZE}, 'scopedPath': key})
        manifest['patterns'].append(key)
    write_art(out, 'Textures/Box', 'DoorLogo', door_logo(), SIZE, SIZE,
              {'svg': {'width': SIZE}, 'scopedPath': manifest['doorLogo']})
    write_json(resource(out, MANIFESTS, 'BoxPatterns.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_box_patterns.py <generated content folder>')
    main(sys.argv[1])
