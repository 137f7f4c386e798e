"""The ready-made start characters' pictures, two a body part: "Char<id>_<part>_paint" (the paint
layer, read through the part's second UV set: u around from the back, so the front is u 0.5; v up
the part, the image's top row v = 1) and "Char<id>_<part>_stamps" (the sticker layer, read through
the first UV set, transparent where no sticker lies). Ids 1-30 are the regular set, 101-106 the
Christmas set (reds, greens and snow white, with stars and snowflakes).

Each character is drawn from its id alone (a fur colour, a second colour, a coat pattern and a
few stickers), so the same id always gives the same pictures. Plain Python, no files:
pictures(id) gives every picture of one character as (name, width, height, svg text); the game's
generator (make_startmenu.py) and the home menu's preview write them where each needs them.
Usage on its own: start_character_art.py <folder> [id ...] writes the SVGs into the folder."""
import math
import os
import sys

PARTS = ('Head', 'Body', 'ArmL', 'ArmR', 'LegL', 'LegR')
REGULAR_IDS = tuple(range(1, 31))
CHRISTMAS_IDS = tuple(range(101, 107))
IDS = REGULAR_IDS + CHRISTMAS_IDS
PAINT_SIZE = 128   # flat colours and soft patches need no more
STAMPS_SIZE = 256

# Fur and second colour, warm and bright; a character takes the pair of its id.
REGULAR_COATS = [
    ('#f5a03e', '#fff1d6'), ('#4fa3e0', '#d9f0ff'), ('#7cc45e', '#fff4b8'), ('#f26b5b', '#ffe1d6'),
    ('#8d7bd8', '#ffd45a'), ('#5bbfae', '#fff4df'), ('#ffd45a', '#f5a03e'), ('#f6a5b5', '#ffffff'),
    ('#b87a4b', '#f3d9b1'), ('#3e9b63', '#c8ef9a'), ('#e85f8f', '#ffe3ee'), ('#5a7be0', '#ffd45a'),
    ('#f08a4b', '#5a4a8a'), ('#9ed35a', '#4f8a3a'), ('#46b4d8', '#ffffff'),
]
CHRISTMAS_COATS = [('#d8343c', '#ffffff'), ('#2f8f4e', '#ffffff'), ('#ffffff', '#d8343c'),
                   ('#c23b4a', '#2f8f4e'), ('#3e9b63', '#ffd45a'), ('#f4f1ea', '#2f8f4e')]
PATTERNS = ('belly', 'stripes', 'spots', 'socks', 'patches')
STICKER_INK = ('#ffd45a', '#ffffff', '#f26b5b', '#4fa3e0', '#7cc45e', '#8d7bd8', '#3a2e48')


def _num(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.')


def _svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  {body}\n</svg>\n')


def _rect(x, y, w, h, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<rect x="{_num(x)}" y="{_num(y)}" width="{_num(w)}" height="{_num(h)}" fill="{fill}"{o}/>'


def _ell(cx, cy, rx, ry, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<ellipse cx="{_num(cx)}" cy="{_num(cy)}" rx="{_num(rx)}" ry="{_num(ry)}" fill="{fill}"{o}/>'


def _poly(points, fill):
    return '<path d="M' + ' L'.join(f'{_num(x)},{_num(y)}' for x, y in points) + f' Z" fill="{fill}"/>'


def _star(cx, cy, r, fill, n=5):
    return _poly([(cx + (r if i % 2 == 0 else r * 0.45) * math.cos(math.radians(-90 + i * 180 / n)),
                   cy + (r if i % 2 == 0 else r * 0.45) * math.sin(math.radians(-90 + i * 180 / n))) for i in range(2 * n)], fill)


def _heart(cx, cy, s, fill):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        pts.append((cx + 16 * math.sin(t) ** 3 * s / 17,
                    cy - (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) * s / 17))
    return _poly(pts, fill)


def _flake(cx, cy, r, fill):
    arms = ''.join(_poly([(cx + r * math.cos(a) - 0.2 * r * math.sin(a), cy + r * math.sin(a) + 0.2 * r * math.cos(a)),
                          (cx + r * math.cos(a) + 0.2 * r * math.sin(a), cy + r * math.sin(a) - 0.2 * r * math.cos(a)),
                          (cx + 0.2 * r * math.sin(a), cy - 0.2 * r * math.cos(a)),
                          (cx - 0.2 * r * math.sin(a), cy + 0.2 * r * math.cos(a))], fill)
                   for a in (math.pi * k / 3 for k in range(6)))
    return arms + _ell(cx, cy, 0.32 * r, 0.32 * r, fill)


class Look:
    """What one id gives: fur, second colour, coat pattern, sticker kind and colour, sticker count."""

    def __init__(self, char_id):
        if char_id not in IDS:
            raise ValueError(f'no start character {char_id}')
        self.id = char_id
        self.christmas = char_id >= 101
        k = char_id - 101 if self.christmas else char_id - 1
        coats = CHRISTMAS_COATS if self.christmas else REGULAR_COATS
        # The regular set walks the coats twice, the second time with fur and second colour
        # swapped where that keeps the fur darker than the pattern.
        self.fur, self.second = coats[k % len(coats)]
        if not self.christmas and k >= len(coats) and k % 3 == 0:
            self.fur, self.second = self.second, self.fur
        self.pattern = PATTERNS[(k * 2 + (k // 5)) % len(PATTERNS)]
        self.sticker = ('star', 'flake', 'star', 'flake', 'heart', 'star')[k % 6] if self.christmas else \
            ('star', 'heart', 'dot', 'none', 'star', 'heart', 'dot')[k % 7]
        self.ink = '#ffd45a' if self.christmas and self.sticker == 'star' else \
            '#ffffff' if self.christmas else STICKER_INK[(k * 3) % len(STICKER_INK)]
        if self.ink in (self.fur, self.second):
            self.ink = '#3a2e48'
        self.stickers = 0 if self.sticker == 'none' else 2 + k % 3


def paint_svg(look, part):
    """The part's paint layer: the fur with the coat pattern in the second colour."""
    s = PAINT_SIZE
    body = [_rect(0, 0, s, s, look.fur)]
    top = lambda v: (1 - v) * s  # noqa: E731 (image row of a height along the part)
    limb = part not in ('Head', 'Body')
    if part == 'Head':
        body.append(_ell(0.5 * s, top(0.3), 0.07 * s, 0.12 * s, look.second))  # the muzzle
    if look.pattern == 'belly' and part == 'Body':
        body.append(_ell(0.5 * s, top(0.48), 0.15 * s, 0.3 * s, look.second))
    if look.pattern == 'stripes':
        for i in range(3 if limb else 4):
            v = 0.22 + i * (0.22 if limb else 0.18)
            body.append(_rect(0, top(v) - 0.035 * s, s, 0.07 * s, look.second))
    if look.pattern == 'spots':
        for i in range(7):
            u, v = (i * 0.37 + 0.1) % 1.0, 0.2 + 0.6 * ((i * 0.53) % 1.0)
            body.append(_ell(u * s, top(v), 0.05 * s, 0.06 * s, look.second))
    if look.pattern == 'patches':
        body.append(_ell(0.72 * s, top(0.6), 0.12 * s, 0.16 * s, look.second))
        body.append(_ell(0.25 * s, top(0.35), 0.09 * s, 0.12 * s, look.second))
    if limb and look.pattern in ('socks', 'belly', 'patches'):
        body.append(_rect(0, top(0.24), s, 0.24 * s, look.second))  # paws and soles
    return _svg(s, s, ''.join(body))


def stamps_svg(look, part):
    """The part's sticker layer: a few stickers on the front of the body and the head."""
    s = STAMPS_SIZE
    body = []
    count = look.stickers if part == 'Body' else (1 if part == 'Head' and look.stickers >= 3 else 0)
    for i in range(count):
        # Around the front (u 0.5), between a third and four fifths of the way up.
        u = 0.5 + (i - (count - 1) / 2) * 0.14
        v = 0.62 if part == 'Head' else 0.35 + 0.18 * (i % 2)
        x, y, r = u * s, (1 - v) * s, 0.07 * s
        if look.sticker == 'star':
            body.append(_star(x, y, r, look.ink))
        elif look.sticker == 'heart':
            body.append(_heart(x, y, r, look.ink))
        elif look.sticker == 'flake':
            body.append(_flake(x, y, r, look.ink))
        else:
            body.append(_ell(x, y, 0.7 * r, 0.7 * r, look.ink))
    # A fully transparent layer still needs one shape for the rasteriser to give it its size.
    body.append(_rect(0, 0, 1, 1, '#000000', 0))
    return _svg(s, s, ''.join(body))


def picture_name(char_id, part, kind):
    """The picture's file stem, as the showcase loads it: Char<id>_<part>_paint or _stamps."""
    return f'Char{char_id}_{part}_{kind}'


def pictures(char_id):
    """Every picture of the start character: (name, width, height, svg text), paint and stamps
    of each body part in the parts' order."""
    look = Look(char_id)
    out = []
    for part in PARTS:
        out.append((picture_name(char_id, part, 'paint'), PAINT_SIZE, PAINT_SIZE, paint_svg(look, part)))
        out.append((picture_name(char_id, part, 'stamps'), STAMPS_SIZE, STAMPS_SIZE, stamps_svg(look, part)))
    return out


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit('usage: start_character_art.py <folder> [id ...]')
    ids = [int(a) for a in sys.argv[2:]] or list(IDS)
    os.makedirs(sys.argv[1], exist_ok=True)
    for cid in ids:
        for name, _, _, text in pictures(cid):
            with open(os.path.join(sys.argv[1], name + '.svg'), 'w') as f:
                f.write(text)
