"""The sushi restaurant's art generators' shared pieces: where the game's resources lie in the
generated folder, one way of writing a file (only when its bytes change, through a temporary file
renamed into place, so an unchanged file keeps its time and a stopped build leaves no half file),
a small PNG writer and the house colours. Plain Python, imported by the make_*.py scripts beside it."""
import json
import os
import struct
import zlib

RESOURCES = 'Assets/Games/Maroki/Content/_Resources_'
MODELS = RESOURCES + '/Models'  # models/folder.txt names the same folder

# The ten station types by value (1..10; 0 is none).
STATION_TYPES = ['Door', 'Cutting', 'HotPlate', 'RollMat', 'PlatePresentation', 'Fridge', 'RiceShaping', 'Serving',
                 'FoodShaping', 'FoodPreparation']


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


def write_json(path, value, sort_keys=False):
    """Fields keep the order they are given in (the order the records declare them)."""
    write_if_changed(path, json.dumps(value, indent=1, sort_keys=sort_keys) + '\n')


def resource(out, *parts):
    """The file path of a resource below the game's _Resources_ folder."""
    return os.path.join(out, RESOURCES, *parts)


def png_rgba(width, height, pixel):
    """A PNG of 8-bit RGBA pixels; pixel(x, y) gives (r, g, b, a) floats 0..1, y = 0 the top row."""
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    def byte(v):
        return max(0, min(255, int(round(v * 255))))
    rows = []
    for y in range(height):
        row = bytearray(b'\0')
        for x in range(width):
            row += bytes(byte(c) for c in pixel(x, y))
        rows.append(bytes(row))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) +
            chunk(b'IEND', b''))


def hex_colour(h, alpha=1.0):
    h = h.lstrip('#')
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [alpha]


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)
