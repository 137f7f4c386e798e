#!/usr/bin/env python3
"""Writes the ghost house's switchable objects and small creatures into a generated content
folder: their pictures (Assets/Games/Wispen/_Resources_/Objects/*.svg: each object's looks, and
for what lights up its glow, drawn in the light pass), their sounds (Sounds/*.wav) and the table
of where they stand in the rooms (Objects/Objects.json). In the house style: round layered
shapes with base, shade and light, soft shadows under what stands, no outlines.
Pictures are 100 px a unit with their origin at the middle of their bottom edge.
Usage: make_objects.py <generated content folder>"""
import json, math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import RATE, normalize, write  # noqa: E402
from svgshapes import ell, rect  # noqa: E402

W, H = 1920, 1080
FLOOR = 820

def glow(cx, cy, r, colour, strength=1.0):
    gid = f'glow{cx}x{cy}'
    return (f'<defs><radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset="0.5" stop-color="{colour}" stop-opacity="{0.5 * strength}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})"/>')

def svg(w, h, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {note} -->\n{body}\n</svg>\n')

# [SECTION] Looks: each returns (width, height, {look name: svg body}) with the floor at the bottom

def bed_lamp():
    w, h = 200, 300
    stand = ell(100, 292, 80, 8, '#1a1430', 0.35) + rect(30, 170, 140, 122, '#6b4b3e', 18) + rect(40, 185, 120, 40, '#7d5b4b', 12) + \
        ell(100, 205, 10, 6, '#f5c95a') + rect(94, 95, 12, 80, '#5b4a63')
    def shade(col, inner):
        return (f'<path d="M40,110 L62,30 L138,30 L160,110 Z" fill="{col}"/>'
                f'<path d="M58,104 L72,40 L96,40 L88,104 Z" fill="{inner}" fill-opacity="0.5"/>')
    return w, h, {'Off': stand + shade('#a8894a', '#d8c28a'), 'On': stand + shade('#ffd45a', '#fff6cc'),
                  'On_Light': glow(100, 80, 140, '#ffd890'), 'Off_Light': glow(100, 80, 20, '#ffd890', 0.02)}

def ceiling_light():
    w, h = 200, 260
    cord = rect(96, 0, 8, 150, '#2c2438')
    def bowl(col, bulb):
        return cord + f'<path d="M30,150 Q100,110 170,150 Q160,220 100,225 Q40,220 30,150 Z" fill="{col}"/>' + \
            ell(100, 226, 26, 16, bulb) + ell(75, 160, 22, 10, '#ffffff', 0.25)
    return w, h, {'Off': bowl('#8e7cd8', '#c9bfa0'), 'On': bowl('#b9a8ff', '#fff3c4'),
                  'On_Light': glow(100, 230, 120, '#fff0c0'), 'Off_Light': glow(100, 230, 20, '#fff0c0', 0.02)}

def tutorial_lamp():
    """The attic's lamp on its cord from the ceiling, drawn apart from the room so that it can swing
    (the room's light shows it lit)."""
    w, h = 160, 215
    return w, h, {'Off': rect(76, 0, 8, 150, '#2c2438') + ell(80, 170, 70, 40, '#f5c95a') + ell(60, 160, 26, 12, '#fff3c4', 0.6)}

def radio():
    w, h = 220, 170
    def box(speaker, dial):
        return (rect(20, 40, 180, 126, '#b8553e', 30) + rect(32, 52, 156, 102, '#d4694c', 24) +
                ell(80, 104, 36, 36, speaker) + ell(80, 104, 22, 22, '#7a3328', 0.5) + rect(130, 70, 44, 20, dial, 8) +
                ell(140, 124, 10, 10, '#f3e6c8') + ell(166, 124, 10, 10, '#f3e6c8') +
                f'<path d="M150,40 L185,4" stroke="#3b2f4a" stroke-width="6" stroke-linecap="round" fill="none"/>')
    notes = ''.join(ell(40 + 60 * i, 20 + 8 * (i % 2), 9, 7, '#fff3c4') + rect(46 + 60 * i, -2 + 8 * (i % 2), 4, 22, '#fff3c4')
                    for i in range(3))
    return w, h, {'Off': box('#5b2a22', '#6b5a52'), 'On': box('#8a3a2c', '#ffe38a') + notes,
                  'On_Light': glow(150, 80, 90, '#ffe38a', 0.7), 'Off_Light': glow(150, 80, 10, '#ffe38a', 0.02)}

def bucket():
    w, h = 240, 220
    up = (ell(120, 212, 80, 9, '#1a1430', 0.35) + '<path d="M60,80 L180,80 L165,205 L75,205 Z" fill="#6f8fb0"/>' +
          '<path d="M72,90 L100,90 L95,198 L84,198 Z" fill="#ffffff" fill-opacity="0.25"/>' + ell(120, 80, 60, 14, '#4a6a8a') +
          ell(120, 82, 50, 9, '#5fb3e0') + '<path d="M62,80 Q120,10 178,80" stroke="#3b2f4a" stroke-width="6" fill="none"/>')
    tipped = (ell(120, 212, 80, 9, '#1a1430', 0.35) +
              '<g transform="rotate(-50 120 150)"><path d="M60,80 L180,80 L165,205 L75,205 Z" fill="#6f8fb0"/>' +
              ell(120, 80, 60, 14, '#4a6a8a') + '</g>' + ''.join(ell(40 + 25 * i, 60 + 30 * math.sin(i), 14, 10, '#7cc8f0', 0.8)
                                                                  for i in range(7)))
    return w, h, {'Off': up, 'On': tipped}

def tap():
    w, h = 160, 260
    pipe = rect(60, 0, 40, 60, '#9aa7b8', 12) + rect(20, 40, 110, 30, '#b8c4d4', 14) + ell(115, 80, 18, 14, '#8a97a8') + \
        rect(40, 20, 30, 14, '#f6a6b2', 6)
    water = ''.join(ell(115, 110 + 30 * i, 9 - i, 14, '#8fd0f5', 0.85) for i in range(5))
    return w, h, {'Off': pipe, 'On': pipe + water}

def rocking_horse():
    w, h = 300, 260
    def horse(tilt):
        return (ell(150, 252, 110, 10, '#1a1430', 0.35) + f'<g transform="rotate({tilt} 150 240)">' +
                '<path d="M30,235 Q150,275 270,235" stroke="#8a5a3e" stroke-width="14" fill="none" stroke-linecap="round"/>' +
                rect(80, 150, 20, 85, '#b87a4b') + rect(200, 150, 20, 85, '#b87a4b') + ell(150, 140, 90, 45, '#f3d9b1') +
                ell(235, 90, 34, 50, '#f3d9b1') + ell(250, 60, 28, 22, '#f3d9b1') + ell(258, 56, 5, 5, '#3b2f4a') +
                ell(215, 75, 14, 40, '#f59e42') + ell(60, 130, 30, 16, '#f59e42') + rect(120, 110, 60, 22, '#8e7cd8', 10) + '</g>')
    return w, h, {'Off': horse(0), 'On': horse(-12)}

def snake():
    w, h = 240, 160
    def coil(mouth):
        body = (ell(120, 150, 100, 10, '#1a1430', 0.3) + ell(120, 130, 95, 26, '#5e9e4e') + ell(120, 108, 72, 22, '#6fb35c') +
                ell(120, 88, 48, 18, '#7cc45e') + ell(100, 84, 20, 6, '#ffffff', 0.2))
        head = ell(168, 60, 30, 22, '#7cc45e') + ell(176, 52, 6, 7, '#ffffff') + ell(178, 53, 3, 4, '#1a1430')
        tongue = '<path d="M196,66 L222,70 L230,62 M222,70 L230,78" stroke="#e0506a" stroke-width="4" fill="none"/>' if mouth else ''
        return body + head + tongue
    return w, h, {'Idle': coil(False), 'Hiss': coil(True)}

def spider():
    w, h = 120, 110
    legs = ''.join(f'<path d="M60,60 Q{60 + s * 40},{30 + 14 * i} {60 + s * 55},{58 + 16 * i}" stroke="#2c2438" stroke-width="6" '
                   f'fill="none" stroke-linecap="round"/>' for s in (-1, 1) for i in range(4))
    body = legs + ell(60, 58, 26, 28, '#3b2f4a') + ell(60, 30, 18, 16, '#46385a') + ell(53, 28, 5, 6, '#ffffff') + \
        ell(67, 28, 5, 6, '#ffffff') + ell(53, 29, 2, 3, '#1a1430') + ell(67, 29, 2, 3, '#1a1430')
    return w, h, {'Idle': body}

def roof_hatch():
    w, h = 300, 120
    frame = rect(0, 0, 300, 120, '#3b2f4a', 10)
    open_ = frame + rect(16, 12, 268, 96, '#1c2450', 6) + ell(210, 50, 12, 12, '#fff4c4') + ell(80, 70, 4, 4, '#fff4c4')
    closed = frame + ''.join(rect(16 + 67 * i, 12, 63, 96, '#7a5a4a', 6) for i in range(4))
    return w, h, {'Open': open_, 'Closed': closed}

def hint():
    w, h = 160, 200
    def hand(dy):
        return (f'<g transform="translate(0 {dy})">' + ell(80, 150, 46, 40, '#fff7ea') + rect(66, 40, 28, 110, '#fff7ea', 14) +
                ell(80, 44, 14, 12, '#fff7ea') + ell(70, 140, 16, 10, '#f6a6b2', 0.4) + '</g>')
    return w, h, {'Press': hand(0), 'Lift': hand(-22)}

def loader():
    w, h = 260, 120
    moon = ell(60, 60, 46, 46, '#fff4c4') + ell(80, 48, 40, 40, '#2b3a78')
    dots = ''.join(ell(130 + 40 * i, 70, 12, 12, '#f3e6c8', 0.5 + 0.25 * i) for i in range(3))
    return w, h, {'Wait': moon + dots}

def floor_lamp():
    w, h = 180, 420
    stand = ell(90, 412, 62, 8, '#1a1430', 0.35) + ell(90, 404, 46, 12, '#5b4a63') + rect(84, 150, 12, 256, '#6b5a72', 6) + \
        rect(118, 190, 8, 60, '#3b2f4a', 4) + ell(122, 254, 9, 9, '#f5c95a')
    def shade(col, inner):
        return (f'<path d="M28,160 L52,40 L128,40 L152,160 Z" fill="{col}"/>'
                f'<path d="M46,152 L62,52 L86,52 L78,152 Z" fill="{inner}" fill-opacity="0.5"/>')
    return w, h, {'Off': stand + shade('#5fa39a', '#9ad6cc'), 'On': stand + shade('#ffd45a', '#fff6cc'),
                  'On_Light': glow(90, 120, 170, '#ffd890'), 'Off_Light': glow(90, 120, 20, '#ffd890', 0.02)}

def night_light():
    w, h = 120, 110
    plug = ell(60, 104, 40, 6, '#1a1430', 0.3) + rect(30, 40, 60, 64, '#e7d6bf', 22) + rect(40, 52, 40, 40, '#d6c3aa', 16)
    def moon(col):
        return ell(58, 50, 26, 26, col) + ell(70, 42, 22, 22, '#d6c3aa')
    return w, h, {'Off': plug + moon('#b9a98a'), 'On': plug + moon('#fff4c4') + ell(48, 46, 5, 5, '#ffffff', 0.6),
                  'On_Light': glow(58, 50, 110, '#fff0c0'), 'Off_Light': glow(58, 50, 12, '#fff0c0', 0.02)}

def armchair():
    w, h = 300, 280
    chair = (ell(150, 272, 130, 9, '#1a1430', 0.35) + rect(40, 230, 22, 42, '#5b3f34', 8) + rect(238, 230, 22, 42, '#5b3f34', 8) +
             rect(50, 30, 200, 170, '#c4624a', 60) + rect(66, 46, 80, 120, '#d87a5e', 40, 0.6) + rect(20, 120, 260, 120, '#b0533e', 40) +
             rect(10, 110, 64, 130, '#c4624a', 30) + rect(226, 110, 64, 130, '#c4624a', 30) + rect(70, 140, 160, 40, '#d87a5e', 20))
    cushion = ell(150, 112, 62, 40, '#ffd45a') + ell(132, 100, 30, 16, '#fff6cc', 0.5)
    cup = rect(238, 78, 34, 32, '#f3e6c8', 10) + ''.join(ell(250 + 8 * i, 60 - 14 * i, 6, 9, '#ffffff', 0.4) for i in range(2))
    return w, h, {'Off': chair, 'On': chair + cushion + cup}

def kitchen_chair():
    w, h = 170, 300
    seat = (ell(85, 292, 70, 8, '#1a1430', 0.35) + rect(30, 20, 20, 170, '#a8724a', 10) + rect(120, 20, 20, 170, '#a8724a', 10) +
            rect(30, 40, 110, 22, '#b8845a', 10) + rect(30, 90, 110, 18, '#b8845a', 8) + rect(14, 180, 142, 26, '#c4925f', 12) +
            rect(22, 200, 16, 92, '#8a5a3e', 6) + rect(132, 200, 16, 92, '#8a5a3e', 6))
    pad = ell(85, 178, 66, 14, '#7cc45e') + ell(70, 174, 30, 6, '#ffffff', 0.3)
    return w, h, {'Off': seat, 'On': seat + pad}

def cuckoo_clock():
    w, h = 180, 300
    case = (rect(40, 120, 100, 170, '#6b4b3e', 18) + '<path d="M20,130 L90,50 L160,130 Z" fill="#8a5a3e"/>' +
            ell(90, 190, 36, 36, '#f3e6c8') + rect(88, 162, 4, 30, '#3b2f4a') + rect(88, 188, 22, 4, '#3b2f4a') + rect(70, 86, 40, 34, '#3b2f4a', 8))
    bird = ell(90, 96, 26, 18, '#ffd45a') + ell(112, 92, 10, 5, '#f59e42') + ell(86, 90, 4, 4, '#1a1430')
    return w, h, {'Off': case, 'On': case + bird + ''.join(ell(40 + 100 * i, 40, 9, 7, '#fff3c4') for i in range(2))}

LOOKS = {'BedLamp': bed_lamp, 'CeilingLight': ceiling_light, 'Radio': radio, 'Bucket': bucket, 'Tap': tap,
         'RockingHorse': rocking_horse, 'Snake': snake, 'Spider': spider, 'RoofHatch': roof_hatch, 'Hint': hint,
         'Loader': loader, 'FloorLamp': floor_lamp, 'NightLight': night_light, 'Armchair': armchair,
         'KitchenChair': kitchen_chair, 'CuckooClock': cuckoo_clock, 'TutorialLamp': tutorial_lamp}

def px(x):
    return round((x - W / 2) / 100, 2)

def py(y):
    return round((H / 2 - y) / 100, 2)

# Where each object stands (x and the y of its bottom in room pixels) and how it plays. Lures:
# kind, light amount, the delay before it calls, its sound, the victim's spots (x on the floor) and,
# for a seat, how long the victim sits before it gets up by itself.
PLACES = {
    'BedRoom': [
        dict(object='BedLamp', x=1120, y=FLOOR, lure='COSMETIC', light=0.2, tag='BedLamps'),
        dict(object='CeilingLight', x=620, y=260, lure='COSMETIC', light=0.3, tag='CeilingLight', depth=False),
        dict(bed=True, x=800, spots=[1100, 1000], oldMan=1040),
        dict(object='CuckooClock', x=1490, y=FLOOR - 260, lure='NERVOSITY', light=0.0, scare='SMALL', depth=False),
        dict(lightning=True),
    ],
    'LivingRoom': [
        dict(object='Radio', x=1400, y=FLOOR - 200, lure='DANCE', light=0.1, sound='Radio', spots=[1200, 1150], depth=False),
        dict(object='Armchair', x=530, y=FLOOR, lure='SIT', light=0.0, spots=[700, 530], rise=6.0),
        dict(spider=True, x=1120, top=0, hang=430),
        dict(lightning=True),
    ],
    'Kitchen': [
        dict(object='Bucket', x=1000, y=FLOOR, lure='BUCKET', light=0.0, sound='Splash'),
        dict(object='FloorLamp', x=1190, y=FLOOR, lure='SIMPLE_LURE', light=0.25, spots=[1130, 1100]),
        dict(object='KitchenChair', x=380, y=FLOOR, lure='SIT_PROFILE', light=0.0, spots=[480, 400], rise=6.0),
        dict(spider=True, x=780, top=0, hang=380),
        dict(lightning=True),
    ],
    'Toilet': [
        dict(object='Tap', x=1330, y=FLOOR - 170, lure='LOOPING', light=0.0, sound='Water', spots=[1150, 1250], depth=False),
    ],
    'Nursery': [
        dict(object='RockingHorse', x=480, y=FLOOR, lure='ADVANCED_ANIMATION', light=0.0, advanced='RockingHorse',
             spots=[700, 600]),
        dict(object='NightLight', x=1330, y=FLOOR - 40, lure='LOW', light=0.15, spots=[1240, 1260], depth=False),
        dict(lightning=True),
    ],
    'Closet': [
        dict(snake=True, x=520, y=FLOOR),
    ],
    'Attic': [
        dict(tutorialLamp=True, x=1000, y=210, top=0),  # its cord hangs from the ceiling's top
        dict(object='RoofHatch', x=1150, y=140, hatch=True),
        dict(object='Hint', x=1650, y=FLOOR + 60, hint=True),
        dict(climbing=True, x=2150, y=FLOOR + 20),  # in the hole in the floor, past the first view
    ],
}

# [SECTION] Sounds

def radio_tune(seconds=2.0):
    n = int(RATE * seconds)
    notes = [0, 4, 7, 12, 7, 4, 2, 5]
    out = []
    for i in range(n):
        t = i / RATE
        k = int(t * 4) % len(notes)
        hz = 523.25 * 2 ** (notes[k] / 12)
        env = math.exp(-6 * ((t * 4) % 1))
        out.append(env * (math.sin(2 * math.pi * hz * t) + 0.3 * math.sin(4 * math.pi * hz * t)) + 0.15 * math.sin(2 * math.pi * 130.8 * t))
    return normalize(out)

def water(seconds=1.5):
    rng = random.Random(11)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        white = rng.uniform(-1, 1)
        low += 0.3 * (white - low)
        out.append((white - low) * (0.7 + 0.3 * math.sin(2 * math.pi * 9 * i / RATE)))
    return normalize(out)

def splash(seconds=0.8):
    rng = random.Random(13)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        low += 0.2 * (rng.uniform(-1, 1) - low)
        out.append(low * math.exp(-5 * i / n))
    return normalize(out)

def heartbeat(seconds=1.0):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        beat = 0.0
        for start, gain in ((0.0, 1.0), (0.22, 0.7)):
            u = t - start
            if u >= 0:
                beat += gain * math.sin(2 * math.pi * 55 * u) * math.exp(-18 * u)
        out.append(beat)
    return normalize(out)

def skitter(seconds=0.6):
    rng = random.Random(17)
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        tick = math.exp(-300 * ((t * 18) % 1) / 18)
        out.append(rng.uniform(-1, 1) * tick * math.exp(-2 * t))
    return normalize(out)

def thump(seconds=0.4, hz=90, seed=19):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        low += 0.05 * (rng.uniform(-1, 1) - low)
        out.append((math.sin(2 * math.pi * hz * t) * 0.8 + low * 3) * math.exp(-14 * t))
    return normalize(out)

def main(root):
    resources = os.path.join(root, 'Assets/Games/Wispen/_Resources_')
    out = os.path.join(resources, 'Objects')
    os.makedirs(out, exist_ok=True)
    sizes = {}
    for name, make in LOOKS.items():
        w, h, looks = make()
        sizes[name] = [w / 100, h / 100]
        meta = {"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": [0.5, 0.0]}}
        for look, body in looks.items():
            with open(os.path.join(out, f'{name}_{look}.svg'), 'w') as f:
                f.write(svg(w, h, body, f'{name}: {look}'))
            with open(os.path.join(out, f'{name}_{look}.svg.meta'), 'w') as f:
                json.dump(meta, f)
    table = {'sizes': sizes, 'rooms': {}}
    for room, places in PLACES.items():
        entries = []
        for p in places:
            e = dict(p)
            for key in ('x', 'oldMan'):
                if key in e:
                    e[key] = px(e[key])
            for key in ('y', 'top'):
                if key in e:
                    e[key] = py(e[key])
            if 'hang' in e:
                e['hang'] = round(e['hang'] / 100, 2)
            if 'spots' in e:
                e['spots'] = [px(s) for s in e['spots']]
            e['floor'] = py(FLOOR)
            entries.append(e)
        table['rooms'][room] = entries
    with open(os.path.join(out, 'Objects.json'), 'w') as f:
        json.dump(table, f, indent=1)
    sounds = os.path.join(resources, 'Sounds')
    for name, samples in (('Radio', radio_tune()), ('Water', water()), ('Splash', splash()), ('HeartBeat', heartbeat()),
                          ('Spider', skitter()), ('SitBed', thump(0.5, 70, 19)), ('SitSofa', thump(0.4, 110, 23))):
        write(os.path.join(sounds, name + '.wav'), samples)

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_objects.py <generated content folder>')
    main(sys.argv[1])
