"""The cooking kitchen's art generators' shared pieces: where the game's resources lie in the
generated folder, one way of writing a file (only when its bytes change, through a temporary file
renamed into place, so an unchanged file keeps its time and a stopped build leaves no half file),
and a writer of the engine's mesh file (version 1: positions, normals, UVs, colours, one triangle
list) for the meshes made without Blender. Plain Python, imported by the make_*.py scripts beside it."""
import json
import math
import os
import struct

RESOURCES = 'Assets/Games/Brasko/Content/_Resources_'
MODELS = RESOURCES + '/Models'  # models/folder.txt names the same folder
MANIFESTS = 'Manifests'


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


def write_json(path, value, compact=False):
    text = json.dumps(value, sort_keys=True, separators=(',', ':')) if compact else json.dumps(value, indent=1,
                                                                                               sort_keys=True)
    write_if_changed(path, text + '\n')


def resource(out, *parts):
    """The file path of a resource below the game's _Resources_ folder."""
    return os.path.join(out, RESOURCES, *parts)


def model_key(name):
    """The scoped key of a model the Blender scripts in models/ make (models/<name>.py)."""
    return 'Models/' + name + '.mesh'


def manifest_part(out, name, keys):
    """One generator's share of the content manifest: Manifests/Parts/<name>.json, {kind: [keys]}."""
    write_json(resource(out, MANIFESTS, 'Parts', name + '.json'), keys)


def mesh_bytes(name, positions, normals, uvs, triangles, colours=None):
    """The engine's mesh file, version 1, of one triangle list (16-bit indices when they fit)."""
    n = len(positions)
    wide = n > 65535
    flags = 1 | 2 | (4 if colours else 0) | (8 if wide else 0)
    lo = [min(p[i] for p in positions) for i in range(3)]
    hi = [max(p[i] for p in positions) for i in range(3)]
    centre = [(a + b) / 2 for a, b in zip(lo, hi)]
    extents = [(b - a) / 2 for a, b in zip(lo, hi)]
    out = [b'PKMS', struct.pack('<HHII', 1, flags, n, 1), struct.pack('<6f', *centre, *extents)]
    out += [struct.pack('<3f', *p) for p in positions]
    out += [struct.pack('<3f', *v) for v in normals]
    out += [struct.pack('<2f', *t) for t in uvs]
    if colours:
        out += [struct.pack('<4B', *c) for c in colours]
    indices = [i for tri in triangles for i in tri]
    out.append(struct.pack('<I', len(indices)))
    out.append(struct.pack(('<%dI' if wide else '<%dH') % len(indices), *indices))
    encoded = name.encode('utf-8')
    out.append(struct.pack('<H', len(encoded)) + encoded)
    return b''.join(out)


def vertex_normals(positions, triangles):
    """Smooth normals: each vertex the normalised sum of its triangles' (area-weighted) normals,
    taken as the engine sees a front face (clockwise from outside, left-handed)."""
    acc = [[0.0, 0.0, 0.0] for _ in positions]
    for a, b, c in triangles:
        pa, pb, pc = positions[a], positions[b], positions[c]
        u = [pb[i] - pa[i] for i in range(3)]
        v = [pc[i] - pa[i] for i in range(3)]
        # Left-handed with clockwise fronts: the outward normal is u x v.
        nrm = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        for k in (a, b, c):
            for i in range(3):
                acc[k][i] += nrm[i]
    result = []
    for x, y, z in acc:
        length = math.sqrt(x * x + y * y + z * z) or 1.0
        result.append((x / length, y / length, z / length))
    return result
