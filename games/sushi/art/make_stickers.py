#!/usr/bin/env python3
"""Writes the plating table's sticker art into the game's resources: Stickers/<Design>.svg, twelve
round stickers (a cream rim with its shade, a bright motif with its shade and light), each with a
.meta that builds it into a vertex-coloured mesh 0.2 across, centred, facing -z as the vector
meshes do. Three boxes of four designs: warm reds (Heart, Flower, Strawberry, Ladybird), sunny
yellows and greens (Star, Sun, Leaf, Cherries), cool blues and purples (Fish, Drop, Moon, Cloud).
make_stickers.py <generated content folder>"""
import math
import sys

from maroki_art import resource, write_if_changed

SIZE = 200  # SVG pixels across; 1000 a unit: 0.2 across in the scene
META = '{ "vector": { "as": "mesh", "pixelsPerUnit": 1000, "pivot": "Center", "flatten": true } }\n'

CREAM, CREAM_SHADE, LIGHT = '#FFF6E6', '#EBD9C0', '#FFFFFF'
RED, RED_SHADE = '#F26B5B', '#D4503F'
PINK, PINK_SHADE = '#F7A6B4', '#E2879A'
ORANGE, ORANGE_SHADE = '#F5A040', '#DC8428'
YELLOW, YELLOW_SHADE = '#FFD45A', '#EDB93A'
GREEN, GREEN_SHADE = '#7DC45A', '#5DA53F'
DARK_GREEN = '#3A9A5A'
TEAL, TEAL_SHADE = '#5BBFAF', '#43A394'
BLUE, BLUE_SHADE = '#4FA6E0', '#3A8CC6'
PURPLE, PURPLE_SHADE = '#8E7BD9', '#7462C2'
BROWN = '#B5784C'
DARK = '#3A2A45'


def circle(cx, cy, r, fill):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"/>'


def ellipse(cx, cy, rx, ry, fill):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"/>'


def path(d, fill):
    return f'<path d="{d}" fill="{fill}"/>'


def polygon(points, fill):
    return '<polygon points="' + ' '.join(f'{x:.1f},{y:.1f}' for x, y in points) + f'" fill="{fill}"/>'


def heart_path(dx, dy, s=1.0):
    cx, cy = 100 + dx, 104 + dy
    return (f'M {cx:.1f} {cy + 40 * s:.1f} '
            f'C {cx - 58 * s:.1f} {cy + 2 * s:.1f} {cx - 44 * s:.1f} {cy - 44 * s:.1f} {cx:.1f} {cy - 22 * s:.1f} '
            f'C {cx + 44 * s:.1f} {cy - 44 * s:.1f} {cx + 58 * s:.1f} {cy + 2 * s:.1f} {cx:.1f} {cy + 40 * s:.1f} Z')


def star_points(dx, dy, outer=50.0, inner=24.0):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        points.append((100 + dx + r * math.cos(a), 102 + dy + r * math.sin(a)))
    return points


def heart():
    return [path(heart_path(4, 5, 1.3), RED_SHADE), path(heart_path(0, 0, 1.3), RED), ellipse(76, 84, 10, 6, LIGHT)]


def flower():
    out = []
    for colour, (dx, dy) in ((PINK_SHADE, (4, 5)), (PINK, (0, 0))):
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            out.append(circle(100 + dx + 30 * math.cos(a), 100 + dy + 30 * math.sin(a), 22, colour))
    out += [circle(102, 102, 19, ORANGE_SHADE), circle(100, 100, 18, YELLOW), circle(94, 94, 5, LIGHT)]
    return out


def strawberry():
    body = 'M 100 150 C 62 130 56 82 78 70 C 90 64 110 64 122 70 C 144 82 138 130 100 150 Z'
    shade = 'M 104 154 C 66 134 60 86 82 74 C 94 68 114 68 126 74 C 148 86 142 134 104 154 Z'
    out = [path(shade, RED_SHADE), path(body, RED)]
    for x, y in ((86, 92), (110, 90), (98, 108), (84, 118), (114, 116), (100, 132)):
        out.append(ellipse(x, y, 3, 4.5, YELLOW))
    out += [polygon([(76, 70), (100, 56), (124, 70), (112, 76), (100, 66), (88, 76)], GREEN),
            circle(100, 56, 7, DARK_GREEN), ellipse(84, 84, 6, 4, LIGHT)]
    return out


def ladybird():
    out = [circle(104, 106, 46, RED_SHADE), circle(100, 102, 46, RED),
           f'<rect x="97" y="60" width="6" height="88" fill="{DARK}"/>', ellipse(100, 62, 26, 16, DARK)]
    for x, y, r in ((78, 92, 9), (122, 92, 9), (80, 122, 8), (120, 122, 8)):
        out.append(circle(x, y, r, DARK))
    out += [circle(91, 60, 4, LIGHT), circle(109, 60, 4, LIGHT), ellipse(80, 76, 7, 4, LIGHT)]
    return out


def star():
    return [polygon(star_points(4, 5), ORANGE_SHADE), polygon(star_points(0, 0), YELLOW),
            ellipse(88, 86, 7, 5, LIGHT)]


def sun():
    out = []
    for i in range(10):
        a = i * 2 * math.pi / 10
        out.append(circle(100 + 56 * math.cos(a), 100 + 56 * math.sin(a), 9, ORANGE))
    out += [circle(104, 104, 38, ORANGE_SHADE), circle(100, 100, 38, YELLOW),
            circle(87, 94, 5, DARK), circle(113, 94, 5, DARK),
            path('M 84 108 Q 100 126 116 108 Q 100 118 84 108 Z', DARK),
            circle(78, 108, 6, PINK), circle(122, 108, 6, PINK), ellipse(86, 78, 8, 5, LIGHT)]
    return out


def leaf():
    body = 'M 100 150 C 52 122 58 70 100 48 C 142 70 148 122 100 150 Z'
    shade = 'M 104 154 C 56 126 62 74 104 52 C 146 74 152 126 104 154 Z'
    return [path(shade, GREEN_SHADE), path(body, GREEN),
            path('M 98 146 L 98 62 L 102 62 L 102 146 Z', DARK_GREEN),
            path('M 100 100 L 124 82 L 126 86 L 100 106 Z', DARK_GREEN),
            path('M 100 120 L 76 102 L 74 106 L 100 126 Z', DARK_GREEN), ellipse(84, 84, 6, 9, LIGHT)]


def cherries():
    out = [path('M 78 118 Q 86 78 110 54 L 114 58 Q 92 82 84 118 Z', GREEN_SHADE),
           path('M 124 112 Q 120 78 110 54 L 114 52 Q 128 78 130 112 Z', GREEN_SHADE),
           ellipse(122, 52, 14, 7, GREEN)]
    for x, y in ((80, 124), (126, 118)):
        out += [circle(x + 4, y + 4, 24, RED_SHADE), circle(x, y, 24, RED), ellipse(x - 8, y - 9, 6, 4, LIGHT)]
    return out


def fish():
    out = [polygon([(132, 102), (162, 76), (162, 132)], BLUE_SHADE),
           ellipse(96, 106, 46, 32, BLUE_SHADE), ellipse(92, 102, 46, 32, BLUE),
           polygon([(128, 100), (158, 74), (158, 128)], BLUE),
           circle(72, 96, 8, LIGHT), circle(71, 96, 4, DARK),
           path('M 96 80 Q 106 102 96 124 L 100 124 Q 110 102 100 80 Z', BLUE_SHADE),
           ellipse(90, 82, 10, 4, LIGHT)]
    return out


def drop():
    body = 'M 100 46 C 124 80 142 100 142 122 C 142 146 122 158 100 158 C 78 158 58 146 58 122 C 58 100 76 80 100 46 Z'
    shade = ('M 104 50 C 128 84 146 104 146 126 C 146 150 126 162 104 162 C 82 162 62 150 62 126 '
             'C 62 104 80 84 104 50 Z')
    return [path(shade, BLUE_SHADE), path(body, BLUE), ellipse(84, 118, 7, 12, LIGHT)]


def moon():
    # The crescent: the moon, then the rim's cream laid over its right side.
    return [circle(104, 104, 46, PURPLE_SHADE), circle(100, 100, 46, PURPLE), circle(126, 86, 40, CREAM),
            circle(78, 108, 6, PURPLE_SHADE), circle(92, 128, 4, PURPLE_SHADE),
            polygon(star_points(38, -26, 12, 5), YELLOW), ellipse(76, 82, 6, 9, LIGHT)]


def cloud():
    out = []
    for colour, (dx, dy) in ((TEAL_SHADE, (4, 5)), (TEAL, (0, 0))):
        for x, y, r in ((74, 112, 24), (100, 94, 32), (128, 108, 26), (100, 120, 24)):
            out.append(circle(x + dx, y + dy, r, colour))
    out += [circle(88, 108, 4, DARK), circle(112, 108, 4, DARK),
            path('M 94 118 Q 100 126 106 118 Q 100 122 94 118 Z', DARK), ellipse(90, 80, 9, 5, LIGHT)]
    return out


DESIGNS = {
    'Heart': heart, 'Flower': flower, 'Strawberry': strawberry, 'Ladybird': ladybird,
    'Star': star, 'Sun': sun, 'Leaf': leaf, 'Cherries': cherries,
    'Fish': fish, 'Drop': drop, 'Moon': moon, 'Cloud': cloud,
}
PICTURES = [f'Stickers/{name}.svg' for name in DESIGNS]


def sticker_svg(motif):
    shapes = [circle(103, 104, 96, CREAM_SHADE), circle(100, 100, 96, CREAM)] + motif()
    body = '\n  '.join(shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n  {body}\n</svg>\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_stickers.py <generated content folder>')
    for key, motif in zip(PICTURES, DESIGNS.values()):
        svg = resource(sys.argv[1], *key.split('/'))
        write_if_changed(svg, sticker_svg(motif))
        write_if_changed(svg + '.meta', META)
