"""The character maker's 2-D generators' shared pieces: where the game's resources lie in the
generated folder, one way of writing a file (only when its bytes change, through a temporary file
renamed into place, so an unchanged file keeps its time and a stopped build leaves no half file),
the SVG shapes every picture is drawn with (filled shapes only: base, shade and light, a soft
shadow, no outlines) and the house palette."""
import json
import math
import os

RESOURCES = 'Assets/Games/Dolbo/Content/_Resources_'
MANIFESTS = 'Manifests'  # the scoped folder of the name lists the tests read

# The house palette (warm, bright touchables, one dark ink instead of black).
INK = '#3a2e48'
CREAM = '#fff4df'
WHITE = '#ffffff'
RED, ORANGE, YELLOW, GREEN, TEAL, BLUE = '#f26b5b', '#f5a03e', '#ffd45a', '#7cc45e', '#5bbfae', '#4fa3e0'
PINK, BROWN, TAN, DEEP_GREEN, PURPLE = '#f6a5b5', '#b87a4b', '#e8b87a', '#3e9b63', '#8d7bd8'
SHADOW = '#1a1430'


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


def resource(out, *parts):
    """The file path of a resource below the game's _Resources_ folder."""
    return os.path.join(out, RESOURCES, *parts)


def asset_path(*parts):
    """The asset path the app names a generated resource by."""
    return '/'.join((RESOURCES,) + parts)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  {body}\n</svg>\n')


def num(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.')


def ell(cx, cy, rx, ry, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}"{o}/>'


def rect(x, y, w, h, fill, rx=0, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(rx)}" fill="{fill}"{o}/>'


def poly(points, fill, op=None):
    """A closed filled polygon; fewer than three points draw nothing."""
    if len(points) < 3:
        return ''
    o = f' fill-opacity="{op}"' if op is not None else ''
    d = 'M' + ' L'.join(f'{num(x)},{num(y)}' for x, y in points) + ' Z'
    return f'<path d="{d}" fill="{fill}"{o}/>'


def star(cx, cy, r_out, r_in, n, fill, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill)


def heart(cx, cy, s, fill):
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 17, cy + y * s / 17))
    return poly(pts, fill)


def shade(hex_colour, f):
    """The colour darkened (f < 1) or lightened toward white (f > 1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f <= 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        k = min(1.0, f - 1)
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    return f'#{r:02x}{g:02x}{b:02x}'


def write_art(out, folder, name, body, w, h, meta):
    """An SVG and its .meta below the resources."""
    path = resource(out, folder, name + '.svg')
    write_if_changed(path, svg(w, h, body))
    write_json(path + '.meta', meta)
