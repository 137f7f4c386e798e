#!/usr/bin/env python3
"""Writes the waiting room into the game's resources:

- WaitingRoom/Rooms/Room<1-8>.svg: the row of rooms, each 10 x 10 world units (100 pixels a unit,
  pivot in the middle) as a vertex-coloured mesh: wallpaper, wainscot, floor, a round window with
  the night sky in it, a bench;
- WaitingRoom/Props/<name>.svg, one atlas: the radio, the wall clock with its two hands (pivot at
  the hub), the day sky that covers each window by day (its alpha follows the sky value), and the
  pieces that shift against their room as it passes (plants, a lamp, a shelf of medicine, a poster);
- the two end pieces beyond the row as textures in two sizes,
  WaitingRoom/Textures/CharSelBackLeft.svg and CharSelBackLeft_HD.svg (Right likewise), each behind
  a material of the name the waiting room loads: CharSelBackLeft.mat, CharSelBackLeft_HD.mat,
  CharSelBackRight.mat, CharSelBackRight_HD.mat;
- WaitingRoom/Layout.json: where everything stands, in world units from each room's middle: the
  fifteen animal places by name (two to a room, the last room's one alone), the radio, the clock, the skies and the parallax pieces with their
  factors.
make_rooms.py <generated content folder>"""
import math
import sys

from pawlo_art import (BROWN, CREAM, DARK_GREEN, GREEN, INK, ORANGE, PINK, PURPLE, RED, TAN, TEAL, WHITE,
                       YELLOW, atlas_meta, circle, ell, heart, mesh_meta, path, poly, rect, resource, shadow, star,
                       stroke, svg, write_json, write_picture, f)

ROOM = 1000  # pixels: 10 world units
FLOOR = 660  # the floor line, in room pixels from the top
WINDOW = (500, 250, 130)  # centre and radius of the round window
PLACE_Y = -3.1  # where the animals' feet stand, in world units from the room's middle
ROOMS = [
    # wall, wall shade, pattern, wainscot, wainscot shade, the animals of the room (name, x)
    ('#a6ddd0', '#93d1c3', '#c4ebe1', TEAL, '#4fae9e', [('Cat', -2.4), ('Kanarie', 2.4)]),
    ('#f8d3b5', '#f2c29d', '#fde6d2', '#f0a27a', '#df8d66', [('Dog', -2.4), ('Duva', 2.4)]),
    ('#d9d0f2', '#cbc0ec', '#ebe5fa', '#a595e0', '#9282d6', [('Kanin', -2.4), ('Spider', 2.4)]),
    ('#f9e6a6', '#f3da8c', '#fdf1c9', '#e9bd5c', '#dcab48', [('Mus', -1.2), ('Grodilainen', 2.4)]),
    ('#cfe8b0', '#bddd98', '#e4f3d0', '#8fc46a', '#7bb257', [('Leguan', -2.4), ('Marsvin', 2.4)]),
    ('#f6c8d4', '#f0b3c3', '#fbe0e8', '#e58aa3', '#d67590', [('Snakey', -2.4), ('Snigel', 2.4)]),
    ('#bfe0f4', '#a9d3ee', '#dcedf9', '#6fb0dc', '#5b9ccb', [('Turtle', -2.4), ('Undulat', 2.4)]),
    ('#f4dcc0', '#ecccaa', '#faeadb', '#d9a874', '#c89562', [('Worm', -1.2)]),
]


# [SECTION] Rooms

def wallpaper(wall, shade, pattern):
    body = rect(0, 0, ROOM, FLOOR, wall) + rect(0, 0, ROOM, 40, shade)
    for row in range(9):
        for col in range(11):
            x = col * 100 + (50 if row % 2 else 0)
            y = 70 + row * 60
            if y < 540 and math.hypot(x - WINDOW[0], y - WINDOW[1]) > WINDOW[2] + 30:
                body += path(f'M{x},{y - 9} q6,9 0,18 q-6,-9 0,-18 Z', pattern)
    return body


def night_window():
    cx, cy, r = WINDOW
    body = circle(cx, cy + 10, r + 22, INK, 0.12) + circle(cx, cy, r + 22, CREAM) + circle(cx, cy, r + 10, '#efe2c8')
    body += circle(cx, cy, r, '#2e3470') + circle(cx - 30, cy + 40, r * 0.8, '#363d80', 0.7)
    body += circle(cx + 50, cy - 50, 26, '#fff3c4') + circle(cx + 62, cy - 58, 22, '#2e3470')  # the moon
    for x, y, s in [(-70, -60, 8), (-20, -90, 6), (20, 10, 7), (-80, 30, 5), (70, 40, 6), (-40, 70, 5)]:
        body += star(cx + x, cy + y, s, '#fff3c4')
    body += path(f'M{cx - r},{cy + 60} q{r * 0.6},-60 {r},-20 q{r * 0.5},-40 {r},10 '
                 f'A{r},{r} 0 0 1 {cx - r},{cy + 60} Z', '#263a5e')  # the hills by night
    body += rect(cx - 8, cy - r, 16, 2 * r, CREAM) + rect(cx - r, cy - 8, 2 * r, 16, CREAM)
    return body


def bench(cx, w=560):
    top = FLOOR + 90
    body = shadow(cx, top + 116, w * 0.5, 0.16)
    for x in (cx - w / 2 + 60, cx + w / 2 - 60):
        body += poly([(x - 14, top + 40), (x + 14, top + 40), (x + 20, top + 116), (x - 8, top + 116)], '#a86a48')
    body += rect(cx - w / 2, top, w, 56, '#6f5fc0', 28) + rect(cx - w / 2, top - 10, w, 50, PURPLE, 25)
    body += rect(cx - w / 2 + 30, top - 4, w * 0.4, 10, '#ad9ff0', 5, 0.8)
    return body


def room(wall, shade, pattern, wains, wains_shade):
    body = wallpaper(wall, shade, pattern)
    body += rect(0, 540, ROOM, FLOOR - 540, wains) + rect(0, 540, ROOM, 16, wains_shade)
    for x in range(40, ROOM, 120):
        body += rect(x, 566, 70, 74, wains_shade, 12, 0.45)
    body += rect(0, FLOOR - 14, ROOM, 20, CREAM)  # skirting
    body += rect(0, FLOOR + 6, ROOM, ROOM - FLOOR - 6, TAN)
    for i, y in enumerate(range(FLOOR + 60, ROOM, 90)):
        body += rect(0, y, ROOM, 5, '#d9a46a')
        for x in range(120 + (i % 2) * 160, ROOM, 320):
            body += rect(x, y - 85 if y - 85 > FLOOR + 6 else FLOOR + 6, 5, 85 if y - 85 > FLOOR + 6 else y - FLOOR - 6,
                         '#d9a46a')
    body += night_window() + bench(500)
    return body


# [SECTION] Props (100 pixels a unit)

def sky_day():
    r = WINDOW[2]
    c = r + 2
    body = circle(c, c, r, '#8fd0f5') + circle(c + 50, c - 50, 30, YELLOW) + circle(c + 44, c - 56, 12, '#fff1a8', 0.7)
    body += ell(c - 50, c - 30, 40, 18, WHITE) + ell(c - 72, c - 22, 24, 14, WHITE) + ell(c - 28, c - 40, 22, 18, WHITE)
    body += path(f'M{c - r},{c + 60} q{r * 0.6},-60 {r},-20 q{r * 0.5},-40 {r},10 A{r},{r} 0 0 1 {c - r},{c + 60} Z',
                 GREEN)
    body += path(f'M{c - r + 30},{c + 70} q{r * 0.5},-30 {r},-10 A{r},{r} 0 0 1 {c - r + 30},{c + 70} Z',
                 DARK_GREEN, 0.35)
    body += rect(c - 8, c - r, 16, 2 * r, CREAM) + rect(c - r, c - 8, 2 * r, 16, CREAM)
    return 2 * c, 2 * c, body


def radio():
    body = shadow(130, 222, 110, 0.3)
    body += stroke('M70,60 L40,6', '#8b8f9c', 6) + circle(40, 6, 7, RED)
    body += rect(10, 56, 240, 164, '#d96552', 40) + rect(10, 50, 240, 156, RED, 40)
    body += rect(30, 64, 120, 22, '#f68f80', 11, 0.8)
    body += circle(84, 132, 52, '#c4513f') + circle(84, 128, 48, CREAM)
    for dy in range(-30, 40, 14):
        w = math.sqrt(max(0, 44 ** 2 - dy ** 2)) * 0.85
        body += rect(84 - w, 128 + dy - 3, 2 * w, 6, '#e7d3b4', 3)
    body += rect(160, 86, 70, 40, CREAM, 10) + rect(178, 96, 6, 22, RED, 3)
    body += circle(178, 162, 18, YELLOW) + circle(218, 162, 18, TEAL) + circle(174, 156, 6, WHITE, 0.6)
    for x in (40, 220):
        body += rect(x - 10, 204, 20, 20, '#a44a3c', 8)
    return 260, 230, body


def wall_clock():
    c = 110
    body = circle(c, c + 8, 100, INK, 0.15) + circle(c, c, 100, ORANGE) + circle(c, c, 84, CREAM)
    body += ell(c - 40, c - 60, 28, 12, WHITE, 0.6)
    for i in range(12):
        a = i * math.pi / 6
        r = 8 if i % 3 == 0 else 5
        body += circle(c + 68 * math.sin(a), c - 68 * math.cos(a), r, TEAL if i % 3 == 0 else '#b9a98f')
    return 2 * c, 2 * c + 8, body


def clock_hand(length, width, color):
    w, h = width + 8, length + width + 8
    x = w / 2
    body = rect(x - width / 2, 4, width, length + width / 2, color, width / 2)
    body += circle(x, length + 4, width * 0.9, color)
    return w, h, body


def plant(big):
    w, h = (240, 360) if big else (170, 240)
    cx = w / 2
    s = 1.0 if big else 0.7
    body = shadow(cx, h - 8, 90 * s, 0.3)
    for ang, length, col in [(-40, 190, DARK_GREEN), (40, 190, DARK_GREEN), (-15, 230, GREEN), (15, 220, GREEN),
                             (0, 250, '#8fd16a')]:
        t = math.radians(ang)
        tipx, tipy = cx + math.sin(t) * length * s, h - 120 * s - math.cos(t) * length * s
        body += path(f'M{f(cx)},{f(h - 110 * s)} Q{f(cx + math.sin(t) * 140 * s - 40 * s)},{f(tipy + 60 * s)} '
                     f'{f(tipx)},{f(tipy)} Q{f(cx + math.sin(t) * 140 * s + 40 * s)},{f(tipy + 60 * s)} '
                     f'{f(cx)},{f(h - 110 * s)} Z', col)
    body += poly([(cx - 70 * s, h - 130 * s), (cx + 70 * s, h - 130 * s), (cx + 52 * s, h - 10), (cx - 52 * s, h - 10)],
                 '#f47d69')
    body += rect(cx - 80 * s, h - 146 * s, 160 * s, 36 * s, RED, 14 * s)
    body += rect(cx - 60 * s, h - 140 * s, 60 * s, 8 * s, '#ffa79a', 4 * s, 0.8)
    return w, h, body


def shelf():
    body = rect(10, 170, 300, 22, BROWN, 11) + rect(10, 170, 300, 8, '#cf9565', 4) + ell(160, 204, 150, 8, INK, 0.12)
    body += rect(40, 70, 54, 100, PURPLE, 16) + rect(52, 46, 30, 30, CREAM, 6) + circle(67, 118, 14, CREAM)
    body += rect(110, 110, 40, 60, YELLOW, 12) + rect(118, 96, 24, 18, WHITE, 4)
    body += rect(170, 100, 110, 70, RED, 16) + rect(170, 92, 110, 20, '#f68f80', 10)
    body += rect(216, 112, 18, 46, WHITE, 4) + rect(202, 126, 46, 18, WHITE, 4)
    return 320, 212, body


def floor_lamp():
    body = shadow(80, 392, 60, 0.3) + ell(80, 388, 50, 12, '#8b6a55') + rect(74, 140, 12, 250, '#8b6a55', 6)
    body += path('M20,150 L50,40 Q80,28 110,40 L140,150 Q80,170 20,150 Z', YELLOW)
    body += path('M20,150 Q80,170 140,150 L136,140 Q80,158 24,140 Z', '#f0b93a')
    body += path('M50,40 Q80,28 110,40 L116,62 Q80,50 44,62 Z', '#fff0a0', 0.8)
    return 160, 400, body


def poster():
    body = rect(6, 10, 180, 230, INK, 16, 0.12) + rect(0, 0, 180, 230, WHITE, 16)
    body += rect(12, 12, 156, 206, '#fde7e2', 10)
    body += heart(90, 96, 48, RED) + rect(70, 84, 40, 14, WHITE, 4) + rect(83, 71, 14, 40, WHITE, 4)
    body += rect(40, 170, 100, 12, PINK, 6) + rect(56, 192, 68, 10, PINK, 5, 0.7)
    return 180, 240, body


PROPS = {
    # name: (drawing, pivot)
    'Radio': (radio, [0.5, 0.05]),
    'WallClock': (wall_clock, [0.5, 118 / 228]),
    'ClockHandHour': (lambda: clock_hand(44, 12, INK), [0.5, 1 - 48 / 68]),
    'ClockHandMinute': (lambda: clock_hand(64, 8, '#6f5fc0'), [0.5, 1 - 68 / 84]),
    'SkyDay': (sky_day, [0.5, 0.5]),
    'PlantBig': (lambda: plant(True), [0.5, 0.02]),
    'PlantSmall': (lambda: plant(False), [0.5, 0.03]),
    'Shelf': (shelf, [0.5, 0.5]),
    'FloorLamp': (floor_lamp, [0.5, 0.02]),
    'Poster': (poster, [0.5, 0.5]),
}


# [SECTION] The end pieces beyond the row

def end_piece(left):
    w, h = 500, ROOM
    body = rect(0, 0, w, FLOOR, '#f3e3c9') + rect(0, 540, w, FLOOR - 540, '#e6c99b') + rect(0, FLOOR - 14, w, 20, CREAM)
    body += rect(0, FLOOR + 6, w, h - FLOOR - 6, TAN)
    for y in range(FLOOR + 60, h, 90):
        body += rect(0, y, w, 5, '#d9a46a')
    if left:  # the way in: a round-topped door with a paw on its sign
        body += path('M130,660 L130,300 A120,120 0 0 1 370,300 L370,660 Z', '#c98a5e')
        body += path('M150,660 L150,306 A100,100 0 0 1 350,306 L350,660 Z', '#e2a877')
        body += circle(320, 480, 14, YELLOW) + rect(190, 330, 120, 90, CREAM, 24)
        body += ell(250, 385, 22, 18, RED) + circle(226, 356, 9, RED) + circle(242, 348, 9, RED)
        body += circle(258, 348, 9, RED) + circle(274, 356, 9, RED)
        body += rect(110, 130, 280, 70, TEAL, 35) + heart(250, 166, 20, WHITE)
    else:  # the far end: a tall window and a sofa
        body += rect(120, 140, 260, 320, CREAM, 40) + rect(140, 160, 220, 280, '#8fd0f5', 28)
        body += ell(200, 230, 40, 18, WHITE) + circle(310, 210, 26, YELLOW) + rect(140, 370, 220, 70, GREEN, 0)
        body += rect(244, 160, 12, 280, CREAM)
        body += shadow(250, 800, 230, 0.14) + rect(40, 600, 420, 120, ORANGE, 50)
        body += rect(70, 560, 360, 110, '#f7b25c', 44)
        body += rect(40, 640, 80, 150, '#e08430', 36) + rect(380, 640, 80, 150, '#e08430', 36)
    return w, h, body


END_PIECES = {'CharSelBackLeft': True, 'CharSelBackRight': False}
END_SIZES = {'': 256, '_HD': 512}  # texture width in pixels: the "_HD" pair for screens taller than 1024 pixels


def layout():
    places, parallax, skies = [], [], []
    for i, (*_, animals) in enumerate(ROOMS):
        for name, x in animals:
            places.append({'name': name, 'room': i, 'position': [x, PLACE_Y]})
        skies.append({'room': i, 'picture': 'WaitingRoom/Props/SkyDay.svg',
                      'position': [(WINDOW[0] - ROOM / 2) / 100, (ROOM / 2 - WINDOW[1]) / 100]})
    parallax += [
        {'room': 0, 'picture': 'WaitingRoom/Props/PlantBig.svg', 'position': [-4.3, -4.6], 'multiplier': -0.12},
        {'room': 1, 'picture': 'WaitingRoom/Props/Poster.svg', 'position': [-2.8, 2.6], 'multiplier': 0.05},
        {'room': 1, 'picture': 'WaitingRoom/Props/PlantSmall.svg', 'position': [4.4, -4.7], 'multiplier': -0.15},
        {'room': 2, 'picture': 'WaitingRoom/Props/Shelf.svg', 'position': [2.9, 2.2], 'multiplier': 0.06},
        {'room': 2, 'picture': 'WaitingRoom/Props/FloorLamp.svg', 'position': [-4.4, -3.4], 'multiplier': 0.08},
        {'room': 3, 'picture': 'WaitingRoom/Props/PlantBig.svg', 'position': [-4.4, -4.6], 'multiplier': -0.12},
        {'room': 4, 'picture': 'WaitingRoom/Props/Poster.svg', 'position': [2.8, 2.6], 'multiplier': 0.05},
        {'room': 4, 'picture': 'WaitingRoom/Props/PlantSmall.svg', 'position': [-4.4, -4.7], 'multiplier': -0.15},
        {'room': 5, 'picture': 'WaitingRoom/Props/FloorLamp.svg', 'position': [4.4, -3.4], 'multiplier': 0.08},
        {'room': 6, 'picture': 'WaitingRoom/Props/Shelf.svg', 'position': [-2.9, 2.2], 'multiplier': 0.06},
        {'room': 7, 'picture': 'WaitingRoom/Props/PlantBig.svg', 'position': [3.4, -4.6], 'multiplier': -0.12},
    ]
    return {
        'roomWidth': ROOM / 100, 'roomHeight': ROOM / 100,
        'rooms': [f'WaitingRoom/Rooms/Room{i + 1}.svg' for i in range(len(ROOMS))],
        'places': places,
        'radio': {'room': 0, 'picture': 'WaitingRoom/Props/Radio.svg', 'position': [0.0, -1.72]},
        'clock': {'room': len(ROOMS) - 1, 'picture': 'WaitingRoom/Props/WallClock.svg', 'position': [2.2, 1.2],
                  'hourHand': 'WaitingRoom/Props/ClockHandHour.svg',
                  'minuteHand': 'WaitingRoom/Props/ClockHandMinute.svg'},
        'skies': skies,
        'parallax': parallax,
        'backgroundLeft': {'material': 'CharSelBackLeft', 'materialHD': 'CharSelBackLeft_HD', 'size': [5, 10]},
        'backgroundRight': {'material': 'CharSelBackRight', 'materialHD': 'CharSelBackRight_HD', 'size': [5, 10]},
    }


def assets():
    keys = [f'WaitingRoom/Rooms/Room{i + 1}.svg' for i in range(len(ROOMS))]
    keys += [f'WaitingRoom/Props/{name}.svg' for name in PROPS]
    for name in END_PIECES:
        for suffix in END_SIZES:
            keys += [f'WaitingRoom/Textures/{name}{suffix}.svg', f'{name}{suffix}.mat']
    return keys + ['WaitingRoom/Layout.json']


def main(out):
    for i, (wall, shade, pattern, wains, wains_shade, _) in enumerate(ROOMS):
        write_picture(out, f'WaitingRoom/Rooms/Room{i + 1}.svg',
                      svg(ROOM, ROOM, room(wall, shade, pattern, wains, wains_shade), f'waiting room {i + 1}'),
                      mesh_meta([0.5, 0.5]))
    for name, (draw, pivot) in PROPS.items():
        w, h, body = draw()
        write_picture(out, f'WaitingRoom/Props/{name}.svg', svg(w, h, body, name), atlas_meta(pivot, 100))
    for name, left in END_PIECES.items():
        w, h, body = end_piece(left)
        for suffix, width in END_SIZES.items():
            key = f'WaitingRoom/Textures/{name}{suffix}.svg'
            write_picture(out, key, svg(w, h, body, name), {'svg': {'width': width}})
            write_json(resource(out, f'{name}{suffix}.mat.json'),
                       {'shader': 'Sprites/Default', 'color': '#ffffff',
                        'mainTexture': f'Assets/Games/Pawlo/Content/_Resources_/{key}'})
    write_json(resource(out, 'WaitingRoom', 'Layout.json'), layout())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_rooms.py <generated content folder>')
    main(sys.argv[1])
