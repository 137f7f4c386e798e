"""The animal doctor's art scripts' shared pieces: where the game's resources lie in the generated
folder, the house palette, the SVG shapes they draw with, one way of writing a file (only when its
bytes change, through a temporary file renamed into place, so an unchanged file keeps its time and
the content build skips it) and the .meta forms of the three kinds of picture the game uses:

- atlas frames (figures, loaders, buttons, props): packed per folder into one texture, pivot and
  size from the whole canvas, so the frames of one figure line up;
- meshes (rooms, curtains, the night panel): vertex-coloured, sharp at any size, no texture;
- textures (the waiting room's two end pieces, behind a material each, in a normal and an "_HD" size).

House style: round, warm, layered shapes with base, shade and light, a soft shadow under what
stands, no black outlines."""
import json
import math
import os

RESOURCES = 'Assets/Games/Pawlo/Content/_Resources_'
MANIFESTS = 'Manifests'

# The style board's colours.
RED, ORANGE, YELLOW, GREEN, TEAL, BLUE = '#f26b5b', '#f59f3f', '#fdd55a', '#7cc35b', '#5bbfae', '#4fa3e0'
PINK, BROWN, TAN, DARK_GREEN, PURPLE, INK = '#f6a5b2', '#b5784c', '#e9b87f', '#3d9a5a', '#8e7bd8', '#3a2d48'
CREAM, WHITE, SHADOW = '#fdf3e1', '#ffffff', '#3a2d48'


def resource(out, *parts):
    return os.path.join(out, RESOURCES, *parts)


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode('utf-8')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def write_json(path, value):
    write_if_changed(path, json.dumps(value, indent=1, sort_keys=True) + '\n')


# [SECTION] Shapes

def f(v):
    """A coordinate as short text."""
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def _op(op):
    return f' fill-opacity="{op}"' if op is not None and op != 1 else ''


def ell(cx, cy, rx, ry, fill, op=None):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{_op(op)}/>'


def circle(cx, cy, r, fill, op=None):
    return ell(cx, cy, r, r, fill, op)


def rect(x, y, w, h, fill, rx=0, op=None):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}"{_op(op)}/>'


def path(d, fill, op=None):
    return f'<path d="{d}" fill="{fill}"{_op(op)}/>'


def stroke(d, color, width, op=None):
    """A round-capped line (mouths, whiskers, hands): a stroke, never an outline round a shape."""
    o = f' stroke-opacity="{op}"' if op is not None and op != 1 else ''
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{o}/>')


def poly(points, fill, op=None):
    d = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in points) + ' Z'
    return path(d, fill, op)


def group(body, transform=''):
    return f'<g transform="{transform}">{body}</g>' if transform else body


def shadow(cx, cy, rx, op=0.18):
    """The soft shadow under what stands: three stacked translucent ellipses (no blur filters)."""
    return ''.join(ell(cx, cy, rx * s, rx * 0.16 * s, SHADOW, op * 0.5) for s in (1.0, 0.8, 0.6))


def star(cx, cy, r, fill, points=5, inner=0.5, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2 + turn
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill)


def heart(cx, cy, s, fill, op=None):
    d = (f'M{f(cx)},{f(cy + 0.9 * s)} C{f(cx - 1.4 * s)},{f(cy - 0.1 * s)} {f(cx - 0.8 * s)},{f(cy - 1.1 * s)} '
         f'{f(cx)},{f(cy - 0.45 * s)} C{f(cx + 0.8 * s)},{f(cy - 1.1 * s)} {f(cx + 1.4 * s)},{f(cy - 0.1 * s)} '
         f'{f(cx)},{f(cy + 0.9 * s)} Z')
    return path(d, fill, op)


def sparkle(cx, cy, r, fill=WHITE):
    return star(cx, cy, r, fill, points=4, inner=0.28)


def svg(w, h, body, comment=''):
    c = f'\n  <!-- {comment} -->' if comment else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{c}\n'
            f'  {body}\n</svg>\n')


# [SECTION] Writing pictures

def atlas_meta(pivot, pixels_per_unit=1, atlas=None):
    vector = {'as': 'atlas', 'pixelsPerUnit': pixels_per_unit, 'pivot': pivot, 'frame': 'document'}
    if atlas:
        vector['atlas'] = atlas
    return {'vector': vector}


def mesh_meta(pivot, pixels_per_unit=100):
    # Curves followed to a pixel (a hundredth of a unit): as smooth on screen as the finer default,
    # and the content build tessellates the big pictures several times quicker.
    return {'vector': {'as': 'mesh', 'pixelsPerUnit': pixels_per_unit, 'pivot': pivot, 'maxCordDeviation': 1.0,
                       'maxTanAngleDeviation': 0.2}}


def write_picture(out, key, text, meta):
    """Writes Assets/.../_Resources_/<key> (an SVG) with its .meta; answers the key."""
    full = resource(out, key)
    write_if_changed(full, text)
    write_json(full + '.meta', meta)
    return key
