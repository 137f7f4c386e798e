"""The plant lab's data generators' shared pieces: where the game's resources lie in the generated
folder and one way of writing a file (only when its bytes change, through a temporary file renamed
into place, so an unchanged file keeps its time and a stopped build leaves no half file)."""
import json
import os
import struct
import zlib

RESOURCES = 'Assets/Games/Gruvio/Content/_Resources_'
MANIFESTS = 'Manifests'  # the scoped folder of the lists the tests read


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
    """The asset path the app names a generated resource by (inside the game's bundle)."""
    return '/'.join((RESOURCES,) + parts)


def png_rgba(width, height, rows):
    """A PNG of 8-bit RGBA pixels; rows[0] is the top row, each a list of (r, g, b, a)."""
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    raw = b''.join(b'\0' + bytes(c for px in row for c in px) for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
