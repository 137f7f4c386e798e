#!/usr/bin/env python3
"""Writes the ghost house's room art into a generated content folder (its
Assets/Games/Wispen/_Resources_/Rooms/*.svg and Characters/*.svg), which the content build reads
beside content/:
one backdrop per room (walls, floor, a moonlit window, the room's furniture) and one light
picture per room (the soft glows of its lamps, drawn in the light pass). Night-time, gently
spooky, in the house style: round layered shapes with base, shade and light, soft shadows under
what stands, no outlines. The build runs it: make_rooms.py <generated content folder>."""
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgshapes import ell, rect  # noqa: E402

W, H = 1920, 1080  # 100 px a unit: 19.2 x 10.8 world units around the centre
FLOOR = 820

def shadow(cx, w):
    return ell(cx, FLOOR + 18, w, w * 0.16, '#1a1430', 0.35)

def window(cx, cy, r):
    return ''.join([ell(cx, cy + 8, r + 14, r + 14, '#1c1838', 0.4), ell(cx, cy, r + 14, r + 14, '#f3e6c8'),
                    ell(cx, cy, r, r, '#2b3a78'), ell(cx - r * 0.3, cy - r * 0.25, r * 0.55, r * 0.5, '#34468a'),
                    ell(cx + r * 0.35, cy - r * 0.35, r * 0.22, r * 0.22, '#fff4c4'),
                    ell(cx + r * 0.28, cy - r * 0.40, r * 0.16, r * 0.16, '#34468a'),
                    ell(cx - r * 0.5, cy + r * 0.2, 6, 6, '#fff4c4'), ell(cx + r * 0.1, cy + r * 0.45, 5, 5, '#fff4c4'),
                    rect(cx - 7, cy - r, 14, 2 * r, '#f3e6c8'), rect(cx - r, cy - 7, 2 * r, 14, '#f3e6c8')])

# A door's frame: its width, height and the rounding of its corners, standing on the floor. Its glow
# (Rooms/DoorGlow, drawn in the light pass as the ghost comes near) is the same shape.
DOOR_W, DOOR_H, DOOR_R = 220, 430, 100

def door(x, label_color):
    return ''.join([rect(x - DOOR_W // 2, FLOOR - DOOR_H, DOOR_W, DOOR_H, '#3a2a3e', DOOR_R), rect(x - 95, FLOOR - 415, 190, 415, label_color, 90),
                    rect(x - 70, FLOOR - 370, 140, 150, '#00000018', 30), rect(x - 70, FLOOR - 190, 140, 150, '#00000018', 30),
                    ell(x + 62, FLOOR - 210, 14, 14, '#f5c95a'), ell(x + 58, FLOOR - 214, 5, 5, '#fff1b8')])

def lamp(x, h, shade):
    return ''.join([shadow(x, 70), rect(x - 8, FLOOR - h, 16, h, '#5b4a63'), ell(x, FLOOR - 4, 60, 14, '#5b4a63'),
                    f'<path d="M{x-70},{FLOOR-h+10} L{x-45},{FLOOR-h-110} L{x+45},{FLOOR-h-110} L{x+70},{FLOOR-h+10} Z" fill="{shade}"/>',
                    f'<path d="M{x-50},{FLOOR-h} L{x-35},{FLOOR-h-95} L{x-5},{FLOOR-h-95} L{x-15},{FLOOR-h} Z" fill="#fff3c4" fill-opacity="0.45"/>'])

def bed(x, quilt):
    return ''.join([shadow(x, 260), rect(x - 260, FLOOR - 230, 40, 230, '#6b4b3e', 16), rect(x + 220, FLOOR - 160, 40, 160, '#6b4b3e', 16),
                    rect(x - 240, FLOOR - 150, 480, 90, '#f1e4d0', 30), rect(x - 230, FLOOR - 135, 460, 95, quilt, 36),
                    ell(x - 170, FLOOR - 150, 60, 30, '#fff7ea'), rect(x - 230, FLOOR - 60, 460, 22, '#00000022', 10)])

def sofa(x, col, dark):
    return ''.join([shadow(x, 250), rect(x - 250, FLOOR - 230, 500, 150, dark, 60), rect(x - 230, FLOOR - 200, 460, 110, col, 50),
                    rect(x - 280, FLOOR - 160, 90, 140, dark, 40), rect(x + 190, FLOOR - 160, 90, 140, dark, 40),
                    rect(x - 200, FLOOR - 110, 400, 70, col, 30), ell(x - 120, FLOOR - 170, 50, 20, '#ffffff', 0.15),
                    rect(x - 230, FLOOR - 40, 20, 40, '#4b3a34'), rect(x + 210, FLOOR - 40, 20, 40, '#4b3a34')])

def table(x, top):
    return ''.join([shadow(x, 170), rect(x - 170, FLOOR - 200, 340, 34, top, 16), rect(x - 150, FLOOR - 170, 24, 170, '#5e4337'),
                    rect(x + 126, FLOOR - 170, 24, 170, '#5e4337'), ell(x - 60, FLOOR - 214, 40, 16, '#f6a6b2'), ell(x + 50, FLOOR - 218, 30, 22, '#ffd45a')])

def crib(x):
    bars = ''.join(rect(x - 200 + i * 50, FLOOR - 260, 16, 200, '#f3d9b1', 8) for i in range(9))
    return ''.join([shadow(x, 220), rect(x - 215, FLOOR - 280, 430, 30, '#e7c08e', 14), bars, rect(x - 215, FLOOR - 80, 430, 30, '#e7c08e', 14),
                    rect(x - 190, FLOOR - 120, 380, 40, '#9adbc9', 16), ell(x + 120, FLOOR - 330, 40, 40, '#f6a6b2'), ell(x + 120, FLOOR - 330, 20, 20, '#ffd45a')])

def stove(x):
    return ''.join([shadow(x, 170), rect(x - 170, FLOOR - 330, 340, 330, '#d9dde8', 30), rect(x - 150, FLOOR - 230, 300, 190, '#8e97ad', 24),
                    rect(x - 120, FLOOR - 200, 240, 120, '#3b3550', 20), ell(x - 80, FLOOR - 300, 34, 12, '#5b5f73'), ell(x + 80, FLOOR - 300, 34, 12, '#5b5f73'),
                    rect(x - 60, FLOOR - 420, 140, 90, '#f59e42', 30), rect(x - 80, FLOOR - 430, 180, 24, '#d96f32', 12)])

def toilet(x):
    return ''.join([shadow(x, 130), rect(x - 60, FLOOR - 420, 140, 170, '#f3f5fb', 30), ell(x, FLOOR - 200, 130, 60, '#e3e7f2'),
                    ell(x, FLOOR - 210, 110, 46, '#f3f5fb'), rect(x - 60, FLOOR - 190, 120, 190, '#e3e7f2', 30), ell(x, FLOOR - 214, 70, 22, '#9fb0d8')])

def tub(x):
    return ''.join([shadow(x, 260), rect(x - 260, FLOOR - 220, 520, 180, '#f3f5fb', 90), rect(x - 240, FLOOR - 220, 480, 40, '#cfe3f5', 20),
                    ell(x - 120, FLOOR - 240, 40, 30, '#ffffff'), ell(x - 60, FLOOR - 250, 30, 24, '#ffffff'), ell(x + 180, FLOOR - 20, 20, 20, '#d9dde8'), ell(x - 180, FLOOR - 20, 20, 20, '#d9dde8')])

def beams(width=W):
    return ''.join([f'<path d="M0,0 L{W//2},-60 L{W},0 L{width},0 L{width},120 L{W},120 L{W//2},20 L0,120 Z" fill="#4a3446"/>',
                    rect(200, 0, 60, FLOOR, '#5a3f4f'), rect(1660, 0, 60, FLOOR, '#5a3f4f'), rect(0, 300, width, 40, '#5a3f4f')]
                   + [rect(x, 0, 60, FLOOR, '#5a3f4f') for x in range(1660 + 560, width, 560)])

def ladder_hole(x):
    """The opening in the floor the tutorial's victim climbs down through, its ladder's top showing."""
    return ''.join([ell(x, FLOOR + 70, 190, 44, '#1a1228'), ell(x, FLOOR + 62, 170, 34, '#0e0a18'),
                    rect(x - 70, FLOOR - 150, 20, 230, '#8a6354', 8), rect(x + 50, FLOOR - 150, 20, 230, '#8a6354', 8),
                    rect(x - 60, FLOOR - 110, 120, 14, '#7a5548', 6), rect(x - 60, FLOOR - 40, 120, 14, '#7a5548', 6)])

def trunk(x):
    return ''.join([shadow(x, 170), rect(x - 170, FLOOR - 160, 340, 160, '#6b4b3e', 30), rect(x - 170, FLOOR - 160, 340, 50, '#8a6354', 26),
                    rect(x - 20, FLOOR - 125, 40, 40, '#f5c95a', 8), rect(x - 150, FLOOR - 30, 300, 12, '#00000022', 6)])

def boxes(x):
    return ''.join([shadow(x, 200), rect(x - 200, FLOOR - 170, 220, 170, '#b87a4b', 14), rect(x - 200, FLOOR - 170, 220, 30, '#cf9460', 10),
                    rect(x + 20, FLOOR - 120, 170, 120, '#a86c40', 14), rect(x - 120, FLOOR - 300, 180, 130, '#c4875a', 14), ell(x + 120, FLOOR - 150, 60, 40, '#e9ecff', 0.5)])

def stairs(x, up_right):
    s = ''
    for i in range(6):
        sx = x + (i * 110 if up_right else -i * 110) - 55
        s += rect(sx, FLOOR - 60 - i * 80, 110, 60 + i * 80, '#7a5548' if i % 2 else '#8a6354', 10)
    rail_dir = 1 if up_right else -1
    s += f'<path d="M{x-55},{FLOOR-260} L{x + rail_dir*600},{FLOOR-660} L{x + rail_dir*600},{FLOOR-640} L{x-55},{FLOOR-240} Z" fill="#5e4337"/>'
    return s

def rug(x, col):
    return ell(x, FLOOR + 120, 420, 60, col, 0.8) + ell(x, FLOOR + 120, 340, 42, '#ffffff', 0.12)

def picture(x, y, col):
    return rect(x - 80, y - 60, 160, 120, '#e7c08e', 12) + rect(x - 64, y - 44, 128, 88, col, 8) + ell(x - 20, y + 10, 30, 20, '#ffffff', 0.25)

def wardrobe(x):
    return ''.join([shadow(x, 200), rect(x - 200, FLOOR - 560, 400, 560, '#6e5a84', 30), rect(x - 180, FLOOR - 540, 175, 500, '#7f6a97', 24),
                    rect(x + 5, FLOOR - 540, 175, 500, '#7f6a97', 24), ell(x - 25, FLOOR - 290, 10, 10, '#f5c95a'), ell(x + 25, FLOOR - 290, 10, 10, '#f5c95a'),
                    ell(x + 100, FLOOR - 600, 50, 40, '#e9ecff', 0.45)])

def coats(x):
    return ''.join(rect(x - 160 + i * 110, FLOOR - 620, 90, 300, c, 40) for i, c in enumerate(['#8e7cd8', '#f59e42', '#5fb3a8', '#f6a6b2']))

# A tall clock standing on the floor: its face (the hours marked, the hands left off: the game turns
# its own, Objects/ClockHand_*) is CLOCK_FACE_Y above the floor, CLOCK_FACE_R across.
CLOCK_FACE_Y, CLOCK_FACE_R = 460, 56

def clock(x):
    cy = FLOOR - CLOCK_FACE_Y
    marks = ''.join(ell(x + 44 * math.sin(math.radians(30 * i)), cy - 44 * math.cos(math.radians(30 * i)), 4 if i % 3 else 6,
                        4 if i % 3 else 6, '#8a6f5a') for i in range(12))
    return ''.join([shadow(x, 90), rect(x - 70, FLOOR - 560, 140, 560, '#6b4b3e', 40), ell(x, cy, CLOCK_FACE_R, CLOCK_FACE_R, '#f3e6c8'),
                    marks, rect(x - 40, FLOOR - 330, 80, 260, '#5a3f34', 30), ell(x, FLOOR - 150, 30, 30, '#f5c95a')])

# Room: wall, wall shade, floor, floor line, dado colour, doors (x, colour), furniture, lamps (x, height, glow colour, radius)
ROOMS = {
    # The attic reaches on to the right of the first view: the camera pans there once the tutorial's
    # victim has run off, and finds it climbing down through the hole in the floor.
    'Attic': dict(wall='#4d3a55', dado='#5a4462', floor='#7a5a4a', width=W + 650,
                  extra=beams(W + 650) + boxes(650) + window(1150, 420, 130) + ladder_hole(2150) + trunk(2420),
                  doors=[(1480, '#8e7cd8', 'StairsEast')], lamps=[], base=0.35),  # (its lamp is an object)
    'StairsEast': dict(wall='#46406e', dado='#3b3660', floor='#6e5040', extra=stairs(900, True) + window(520, 330, 100),
                       doors=[(250, '#f59e42', 'HallwayNorth'), (1670, '#9adbc9', 'Attic')], lamps=[(1400, 220, '#ffd890', 330)], base=0.35),
    'HallwayNorth': dict(wall='#3e4a78', dado='#35406a', floor='#7a5a4a', extra=window(960, 250, 80) + rug(960, '#8e7cd8') + clock(475),
                         clock=475, mouse=True,
                         doors=[(250, '#8e7cd8', 'BedRoom'), (700, '#ffd45a', 'Nursery'), (1220, '#7cc45e', 'StairsWest'), (1670, '#f59e42', 'StairsEast')],
                         lamps=[(1450, 200, '#ffd890', 360)], base=0.4),
    'StairsWest': dict(wall='#4a3f66', dado='#3f355a', floor='#6e5040', extra=stairs(1100, False) + picture(1500, 330, '#7cc45e'),
                       doors=[(250, '#9adbc9', 'HallwaySouth'), (1670, '#8e7cd8', 'HallwayNorth')], lamps=[(500, 240, '#ffd890', 340)], base=0.35),
    'HallwaySouth': dict(wall='#3b5170', dado='#334664', floor='#735444', extra=picture(960, 250, '#f6a6b2') + rug(960, '#5fb3a8'),
                         doors=[(250, '#7cc45e', 'LivingRoom'), (700, '#f59e42', 'Kitchen'), (1220, '#9adbc9', 'Toilet'), (1670, '#f6a6b2', 'StairsWest')],
                         lamps=[(1450, 200, '#ffd890', 360)], base=0.4),
    'BedRoom': dict(wall='#5a4a86', dado='#4c3f74', floor='#7d5b49', extra=window(1250, 330, 110) + bed(800, '#8e7cd8') + rug(800, '#f6a6b2'),
                    doors=[(250, '#f6a6b2', 'HallwayNorth'), (1670, '#6e5a84', 'Closet')], lamps=[(1450, 200, '#ffd890', 330)], base=0.3),
    'Closet': dict(wall='#3d3552', dado='#342d48', floor='#654a3e', extra=wardrobe(1100) + coats(600),
                   doors=[(1670, '#8e7cd8', 'BedRoom')], lamps=[(1450, 150, '#ffd890', 260)], base=0.25),
    'Nursery': dict(wall='#4f6a8a', dado='#435b78', floor='#80604c', extra=window(600, 330, 110) + crib(1000) + rug(1000, '#ffd45a'),
                    doors=[(1670, '#ffd45a', 'HallwayNorth')], lamps=[(1420, 190, '#ffe3a0', 320)], base=0.3),
    'LivingRoom': dict(wall='#3f5a6a', dado='#36505e', floor='#7a5a46', extra=window(1400, 330, 130) + sofa(820, '#8e7cd8', '#6f5fbf') + table(1400, '#b87a4b') + rug(820, '#f59e42'),
                       doors=[(250, '#7cc45e', 'HallwaySouth')], lamps=[(1750, 220, '#ffd890', 360)], base=0.3),
    'Kitchen': dict(wall='#4b6660', dado='#405852', floor='#83644e', extra=window(960, 320, 110) + stove(1350) + table(600, '#e7c08e'),
                    doors=[(1670, '#f59e42', 'HallwaySouth')], lamps=[(960, 0, '#ffe6a8', 420)], base=0.35),
    'Toilet': dict(wall='#4a6d80', dado='#3f5e70', floor='#6d7f96', extra=window(960, 300, 90) + toilet(600) + tub(1250),
                   doors=[(250, '#9adbc9', 'HallwaySouth')], lamps=[(960, 0, '#e6f0ff', 360)], base=0.35),
}

# The furniture the ghost hides in: name, centre x, half width and height in pixels, as drawn above.
HOTSPOTS = {
    'Attic': [('Boxes', 645, 200, 300)],
    'BedRoom': [('Bed', 800, 260, 230)],
    'Closet': [('Wardrobe', 1100, 200, 560)],
    'LivingRoom': [('Sofa', 820, 280, 230)],
}

def room_svg(name, r):
    width = r.get('width', W)
    parts = [rect(0, 0, width, FLOOR, r['wall'])]
    # a quiet pattern of small lighter dots on the wall, as on the style board
    for row in range(6):
        for col in range((width + 139) // 140):
            parts.append(ell(80 + col * 140 + (70 if row % 2 else 0), 60 + row * 110, 8, 12, '#ffffff', 0.06))
    parts += [rect(0, FLOOR - 260, width, 260, r['dado']), rect(0, FLOOR - 272, width, 16, '#f3e6c8', op=0.5),
              rect(0, FLOOR, width, H - FLOOR, r['floor'])]
    for i in range(1, 6):
        parts.append(rect(0, FLOOR + i * 48, width, 4, '#000000', op=0.08))
    for x, col, _ in r['doors']:
        parts.append(door(x, col))
    parts.append(r['extra'])
    for x, h, glow, radius in r['lamps']:
        if h > 0:
            parts.append(lamp(x, h, '#f5c95a'))
        else:  # a ceiling lamp
            parts.append(rect(x - 4, 0, 8, 150, '#2c2438') + ell(x, 170, 70, 40, '#f5c95a') + ell(x - 20, 160, 26, 12, '#fff3c4', 0.6))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{H}" viewBox="0 0 {width} {H}">\n<!-- {name}: the ghost house at night -->\n' + '\n'.join(parts) + '\n</svg>\n'

def light_svg(name, r):
    width = r.get('width', W)
    parts = []
    for i, (x, h, glow, radius) in enumerate(r['lamps']):
        if radius <= 0:
            continue
        cy = FLOOR - h - 60 if h > 0 else 200
        gid = f'g{i}'
        parts.append(f'<defs><radialGradient id="{gid}" cx="{x}" cy="{cy}" r="{radius}" gradientUnits="userSpaceOnUse">'
                     f'<stop offset="0" stop-color="{glow}" stop-opacity="1"/><stop offset="0.5" stop-color="{glow}" stop-opacity="0.55"/>'
                     f'<stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient></defs>')
        parts.append(f'<circle cx="{x}" cy="{cy}" r="{radius}" fill="url(#{gid})"/>')
    # the window lets in a little moonlight
    parts.append('<defs><radialGradient id="moon" cx="960" cy="380" r="900" gradientUnits="userSpaceOnUse">'
                 '<stop offset="0" stop-color="#8090d0" stop-opacity="0.25"/><stop offset="1" stop-color="#8090d0" stop-opacity="0"/></radialGradient></defs>')
    parts.append('<circle cx="960" cy="380" r="900" fill="url(#moon)"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{H}" viewBox="0 0 {width} {H}">\n<!-- {name}: its lamps\' glow -->\n' + '\n'.join(parts) + '\n</svg>\n'

def main(out):
    os.makedirs(out, exist_ok=True)
    for name, r in ROOMS.items():
        # World x 0 stays at the middle of the first view, however far a room reaches to the right.
        meta = {"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": [W / 2 / r.get('width', W), 0.5]}}
        for suffix, text in (('', room_svg(name, r)), ('_Light', light_svg(name, r))):
            with open(os.path.join(out, name + suffix + '.svg'), 'w') as f:
                f.write(text)
            with open(os.path.join(out, name + suffix + '.svg.meta'), 'w') as f:
                json.dump(meta, f)
    # the doors' glow, white in the door's shape with its origin at the middle of its foot
    with open(os.path.join(out, 'DoorGlow.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{DOOR_W}" height="{DOOR_H}" viewBox="0 0 {DOOR_W} {DOOR_H}">\n'
                f'<!-- a door\'s glow -->\n{rect(0, 0, DOOR_W, DOOR_H, "#ffffff", DOOR_R)}\n</svg>\n')
    with open(os.path.join(out, 'DoorGlow.svg.meta'), 'w') as f:
        json.dump({"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": [0.5, 0.0]}}, f)
    # what the game reads per room: its doors (x in world units, the room behind), the floor line
    # they stand on, its base light, the places the ghost can hide in (the furniture: centre x,
    # bottom y, width, height), the middle of its clock's face and whether a mouse runs along its
    # skirting
    table = {name: {"doors": [{"x": round((x - W / 2) / 100, 2), "to": to} for x, _, to in r['doors']],
                    "floor": round((H / 2 - FLOOR) / 100, 2), "baseLight": r['base'],
                    "hotspots": [{"name": n, "x": round((x - W / 2) / 100, 2), "y": round((H / 2 - FLOOR) / 100, 2),
                                  "w": round(2 * hw / 100, 2), "h": round(h / 100, 2)} for n, x, hw, h in HOTSPOTS.get(name, [])]}
             for name, r in ROOMS.items()}
    for name, r in ROOMS.items():
        if 'clock' in r:
            table[name]['clock'] = {"x": round((r['clock'] - W / 2) / 100, 2), "y": round((H / 2 - FLOOR + CLOCK_FACE_Y) / 100, 2)}
        if r.get('mouse'):
            table[name]['mouse'] = True
    with open(os.path.join(out, 'Rooms.json'), 'w') as f:
        json.dump(table, f, indent=1)

def ghost(rig_svg, out):
    """The ghost as a still figure for the rooms (its rig's rest pose) and its glow on its own,
    which the light pass draws."""
    import re
    text = open(rig_svg).read()
    glow = re.search(r'<g id="glow">.*?</g>', text, re.S).group(0)
    head, defs_end = text.split('</defs>', 1)
    body = head + '</defs>' + defs_end.replace(glow, '')
    only_glow = re.sub(r'</defs>.*</svg>', '</defs>\n  ' + glow + '\n</svg>', text, flags=re.S)
    os.makedirs(out, exist_ok=True)
    meta = {"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": [0.5, 0.1]}}
    for name, svg in (('Ghost', body), ('Ghost_Light', only_glow)):
        with open(os.path.join(out, name + '.svg'), 'w') as f:
            f.write(svg)
        with open(os.path.join(out, name + '.svg.meta'), 'w') as f:
            json.dump(meta, f)

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_rooms.py <generated content folder>')
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.join(sys.argv[1], 'Assets/Games/Wispen/_Resources_')
    main(os.path.join(resources, 'Rooms'))
    ghost(os.path.join(here, '../../../content/Rigs/Wispen/Ghost.svg'), os.path.join(resources, 'Characters'))
