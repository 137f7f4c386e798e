#!/usr/bin/env python3
"""Writes the ghost house's small props into a generated content folder (its
Assets/Games/Wispen/_Resources_/Props/*.svg), which the content build reads beside content/:
the three power-up bowls (plums, a soda crate, chilies), the food each hands out, the boo button
in its three scare levels, the hungry dog of the western stairs, the tall clock's hands and the
mouse of the northern corridor. House style: round layered
shapes with base, shade and light, no outlines. Each picture's pivot is its foot (bowls, dog, mouse;
a hand's foot is the middle of its clock's face) or its middle (food, button).
Usage: make_props.py <generated content folder>"""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgshapes import ell, rect  # noqa: E402

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  {body}\n</svg>\n'

def path(d, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<path d="{d}" fill="{fill}"{o}/>'

def plum(cx, cy, r=34):
    return ''.join([ell(cx, cy, r, r * 1.05, '#6b3a8c'), ell(cx + r * 0.25, cy + r * 0.2, r * 0.7, r * 0.75, '#55297a'),
                    ell(cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.2, '#c9a4e6', 0.7),
                    path(f'M{cx},{cy - r} q6,-22 18,-26 l4,6 q-12,6 -16,22 Z', '#6f8f3a')])

def chili(cx, cy, s=1.0):
    return ''.join([path(f'M{cx - 40 * s},{cy - 18 * s} q40,-14 80,6 q10,30 -30,44 q-36,10 -54,-22 Z', '#d9372b'),
                    path(f'M{cx - 30 * s},{cy - 12 * s} q30,-8 56,4 q-20,-2 -56,4 Z', '#ff8a6e', 0.7),
                    path(f'M{cx - 44 * s},{cy - 20 * s} q-8,-18 6,-26 l6,6 q-8,6 -4,18 Z', '#5e8c2e')])

def soda(cx, cy):
    return ''.join([rect(cx - 24, cy - 60, 48, 120, '#3f9fd6', 16), rect(cx - 24, cy - 20, 48, 40, '#f3f6ff', 6),
                    ell(cx, cy, 14, 12, '#e8574a'), rect(cx - 12, cy - 78, 24, 22, '#cfd8e6', 6),
                    rect(cx - 16, cy - 52, 8, 90, '#ffffff', 4, 0.35)])

def bowl(w, fill, dark, contents):
    cx = w / 2
    return ''.join([ell(cx, 236, 150, 18, '#1a1430', 0.35), contents,
                    path(f'M{cx - 150},140 q0,96 150,96 q150,0 150,-96 Z', fill),
                    path(f'M{cx - 150},140 q0,40 150,40 q150,0 150,-40 Z', dark),
                    path(f'M{cx - 120},160 q20,50 80,58 q-70,-4 -80,-58 Z', '#ffffff', 0.22)])

PROPS = {
    'PlumBowl': (320, 240, bowl(320, '#e9d3a6', '#b58f5c', plum(110, 110) + plum(170, 96) + plum(220, 118) + plum(150, 128))),
    'ChiliBowl': (320, 240, bowl(320, '#e7b6a1', '#a66a56', chili(120, 116) + chili(190, 104, 0.9) + chili(160, 132))),
    'SodaCrate': (320, 240, ''.join([ell(160, 236, 150, 18, '#1a1430', 0.35), soda(100, 110), soda(160, 100), soda(220, 112),
                                     rect(30, 140, 260, 96, '#a3704a', 14), rect(30, 140, 260, 22, '#7d5234', 10),
                                     rect(50, 176, 220, 10, '#7d5234', 4, 0.6)])),
    'Plum': (100, 100, plum(50, 56)),
    'Chili': (110, 90, chili(58, 48)),
    'Soda': (70, 170, soda(35, 95)),
    # The boo button: a round "BOO" face that grows wilder with the level.
    'BooButton_Default': (200, 200, ''.join([ell(100, 104, 92, 92, '#1a1430', 0.4), ell(100, 100, 90, 90, '#f3f0ff'),
                                             ell(100, 100, 78, 78, '#dcd6ff'), ell(72, 86, 10, 14, '#2b2350'),
                                             ell(128, 86, 10, 14, '#2b2350'), ell(100, 130, 20, 16, '#2b2350')])),
    'BooButton_Medium': (200, 200, ''.join([ell(100, 104, 92, 92, '#1a1430', 0.4), ell(100, 100, 90, 90, '#fff1c9'),
                                            ell(100, 100, 78, 78, '#ffd77a'), ell(72, 84, 12, 16, '#2b2350'),
                                            ell(128, 84, 12, 16, '#2b2350'), ell(100, 132, 28, 24, '#2b2350')])),
    'BooButton_Large': (200, 200, ''.join([ell(100, 104, 92, 92, '#1a1430', 0.4), ell(100, 100, 90, 90, '#ffd2c9'),
                                           ell(100, 100, 78, 78, '#ff8a7a'), ell(70, 80, 14, 18, '#2b2350'),
                                           ell(130, 80, 14, 18, '#2b2350'), ell(100, 134, 36, 32, '#2b2350'),
                                           ell(100, 146, 18, 12, '#e8574a')])),
    # The dog: sitting, ears down, tongue out, looking up at whatever the ghost carries.
    'Dog': (260, 260, ''.join([ell(130, 252, 110, 12, '#1a1430', 0.35), ell(130, 190, 80, 64, '#b07a4a'),
                               ell(130, 210, 50, 40, '#e2b98a'), ell(80, 244, 26, 14, '#8c5a33'), ell(180, 244, 26, 14, '#8c5a33'),
                               ell(130, 100, 62, 56, '#b07a4a'), ell(78, 96, 20, 44, '#7a4b2a'), ell(182, 96, 20, 44, '#7a4b2a'),
                               ell(130, 122, 32, 24, '#e2b98a'), ell(130, 108, 12, 9, '#2b1b14'),
                               ell(108, 86, 8, 9, '#2b1b14'), ell(152, 86, 8, 9, '#2b1b14'),
                               ell(110, 83, 3, 3, '#ffffff'), ell(154, 83, 3, 3, '#ffffff'),
                               path('M122,132 q8,26 16,0 Z', '#e8616b'), path('M210,190 q30,-30 24,-60 q10,30 -14,66 Z', '#8c5a33')])),
    # The tall clock's hands, each pointing up from the middle of the face it turns about.
    'ClockHand_Hour': (16, 34, rect(2, 0, 12, 34, '#3b2f4a', 6)),
    'ClockHand_Minute': (10, 46, rect(1, 0, 8, 46, '#3b2f4a', 4)),
    'ClockHand_Second': (6, 50, rect(2, 0, 2, 50, '#c4483e') + ell(3, 4, 3, 3, '#c4483e')),
    # The mouse that scurries along a corridor's skirting, nose to the right.
    'Mouse': (90, 46, ''.join([ell(44, 42, 34, 4, '#1a1430', 0.3), path('M12,30 q-14,-2 -12,-16 q4,10 14,12 Z', '#c9a4a4'),
                               ell(40, 28, 30, 16, '#8c8496'), ell(36, 24, 16, 7, '#a89fb2', 0.7), ell(68, 28, 14, 11, '#8c8496'),
                               ell(60, 14, 8, 8, '#a89fb2'), ell(60, 14, 4, 4, '#e7b7c4'), ell(74, 24, 2.5, 2.5, '#1a1430'),
                               ell(82, 30, 3, 3, '#e7b7c4'), ell(30, 42, 5, 3, '#6f6780'), ell(56, 42, 5, 3, '#6f6780')])),
}
FOOT = {'PlumBowl', 'ChiliBowl', 'SodaCrate', 'Dog', 'Mouse'}
HANDS = {'ClockHand_Hour', 'ClockHand_Minute', 'ClockHand_Second'}

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_props.py <generated content folder>')
    out = os.path.join(sys.argv[1], 'Assets/Games/Wispen/_Resources_/Props')
    os.makedirs(out, exist_ok=True)
    for name, (w, h, body) in PROPS.items():
        with open(os.path.join(out, name + '.svg'), 'w') as f:
            f.write(svg(w, h, body))
        pivot = [0.5, 0.0] if name in HANDS else [0.5, 0.03] if name in FOOT else [0.5, 0.5]
        with open(os.path.join(out, name + '.svg.meta'), 'w') as f:
            json.dump({"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": pivot}}, f)
