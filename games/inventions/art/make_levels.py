#!/usr/bin/env python3
"""The workshop's built-in starting levels: make_levels.py <generated content folder> writes
Assets/Games/Tinkra/Content/_Resources_/Levels/<name>.level.bytes for every sketch
levels/<name>.txt: the level document (the same text the game's writer gives a saved level:
two-space indent, vectors with their derived members, rotations with Euler angles, byte arrays as
Base64) packed with gzip, as its 28,800 block records pack to a fiftieth of their four megabytes.
A .meta beside each files it in the game's scope as "Levels/<name>.json", the name the game asks
for; the game unpacks it as it reads it.

A sketch is a few lines of settings and a map of 20 by 20 letters, each standing for 3 by 3 of the
world's 60 by 60 columns, the first row the far side (z 30), the first letter the left (x -29):
    character <name> <x> <y> <z> <yaw>   a character's place (any number, in order)
    selected <name>                      the active character
    color <0..31>                        the current paint colour
    camera <x> <y> <z>                   the camera's offset from the active character
    legend <letter> [ground <type>] [blocks <count> type <type>]
    map                                  then the 20 rows
A line starting with # is a comment.
Types are colour indexes plus one (1 to 41), as the voxel store keeps them."""
import base64
import gzip
import json
import math
import os
import struct
import sys

from sound_files import write_if_changed

SIZE = 60
LAYERS = 8
CELL = 3
BLOCKS = SIZE * SIZE * LAYERS
NEIGHBORS = 691200


def f32(v):
    return struct.unpack('<f', struct.pack('<f', v))[0]


def float_text(v):
    """The shortest text that reads back as the same single-precision value, in positional form
    unless the exponent form is shorter, always with a fraction or an exponent (as the game writes)."""
    v = f32(v)
    if not math.isfinite(v):
        v = 0.0
    if v == 0.0:
        return '-0.0' if math.copysign(1.0, v) < 0 else '0.0'
    for precision in range(9):
        text = '%.*e' % (precision, v)
        if f32(float(text)) == v:
            break
    mantissa, exponent = text.split('e')
    exponent = int(exponent)
    digits = mantissa.replace('.', '').lstrip('-')
    if exponent >= 0:
        if len(digits) <= exponent + 1:
            fixed = digits + '0' * (exponent + 1 - len(digits))
        else:
            fixed = digits[:exponent + 1] + '.' + digits[exponent + 1:]
    else:
        fixed = '0.' + '0' * (-exponent - 1) + digits
    scientific = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '') + 'e' + \
        ('+' if exponent >= 0 else '-') + '%02d' % abs(exponent)
    text = ('-' if v < 0 else '') + (fixed if len(fixed) <= len(scientific) else scientific)
    if '.' not in text and 'e' not in text:
        text += '.0'
    return text


class Writer:
    def __init__(self):
        self.parts = []
        self.depth = 0
        self.first = True

    def newline(self):
        self.parts.append('\n' + '  ' * self.depth)

    def open(self, bracket):
        self.parts.append(bracket)
        self.depth += 1
        self.first = True

    def close(self, bracket):
        self.depth -= 1
        if not self.first:
            self.newline()
        self.parts.append(bracket)
        self.first = False

    def element(self):
        if not self.first:
            self.parts.append(',')
        self.newline()
        self.first = False

    def key(self, name):
        self.element()
        self.parts.append(json.dumps(name, ensure_ascii=False) + ': ')

    def raw(self, text):
        self.parts.append(text)

    def vector(self, v, enclosing=()):
        v = tuple(f32(c) for c in v)
        self.open('{')
        for axis, c in zip('xyz', v):
            self.key(axis)
            self.raw(float_text(c))
        sqr = f32(f32(f32(v[0] * v[0]) + f32(v[1] * v[1])) + f32(v[2] * v[2]))
        magnitude = f32(math.sqrt(sqr))
        normalized = tuple(f32(c / magnitude) for c in v) if magnitude > 1e-5 else (0.0, 0.0, 0.0)
        if normalized != v and normalized not in enclosing and len(enclosing) < 6:
            self.key('normalized')
            self.vector(normalized, enclosing + (v,))
        self.key('magnitude')
        self.raw(float_text(magnitude))
        self.key('sqrMagnitude')
        self.raw(float_text(sqr))
        self.close('}')

    def text(self):
        return ''.join(self.parts) + '\n'


def yaw_rotation(yaw):
    half = math.radians(yaw) / 2
    return tuple(0.0 if abs(c) < 1e-7 else c for c in (0.0, math.sin(half), 0.0, math.cos(half)))


def read_sketch(path):
    level = {'characters': [], 'selected': '', 'color': 0, 'camera': (0.0, 7.0, -7.0), 'legend': {}, 'rows': []}
    in_map = False
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if in_map:
            if line.strip():
                level['rows'].append(line)
            continue
        words = line.split()
        if not words or words[0].startswith('#'):
            continue
        try:
            if words[0] == 'character':
                level['characters'].append((words[1], tuple(float(w) for w in words[2:5]), float(words[5])))
            elif words[0] == 'selected':
                level['selected'] = words[1]
            elif words[0] == 'color':
                level['color'] = int(words[1])
            elif words[0] == 'camera':
                level['camera'] = tuple(float(w) for w in words[1:4])
            elif words[0] == 'legend':
                entry = {'ground': 0, 'blocks': 0, 'type': 0}
                rest = words[2:]
                while rest:
                    if rest[0] == 'ground':
                        entry['ground'], rest = int(rest[1]), rest[2:]
                    elif rest[0] == 'blocks' and rest[2] == 'type':
                        entry['blocks'], entry['type'], rest = int(rest[1]), int(rest[3]), rest[4:]
                    else:
                        raise ValueError(rest[0])
                level['legend'][words[1]] = entry
            elif words[0] == 'map':
                in_map = True
            else:
                raise ValueError(words[0])
        except (ValueError, IndexError) as e:
            sys.exit('%s:%d: cannot read this line (%s)' % (path, number, e))
    rows = level['rows']
    if len(rows) != SIZE // CELL or any(len(r) != SIZE // CELL for r in rows):
        sys.exit('%s: the map must be %d rows of %d letters' % (path, SIZE // CELL, SIZE // CELL))
    if not 0 <= level['color'] < 32:
        sys.exit('%s: color runs 0 to 31' % path)
    for row in rows:
        for letter in row:
            entry = level['legend'].get(letter)
            if entry is None:
                sys.exit('%s: the letter %r has no legend line' % (path, letter))
            if not (0 <= entry['blocks'] <= LAYERS and 0 <= entry['ground'] <= 41 and 0 <= entry['type'] <= 41):
                sys.exit('%s: legend %r is out of range' % (path, letter))
    return level


def level_document(level):
    ground = bytearray(SIZE * SIZE)
    shadows = bytearray(SIZE * SIZE)
    block_save = bytearray(BLOCKS)
    for row_index, row in enumerate(level['rows']):
        for column_index, letter in enumerate(row):
            entry = level['legend'][letter]
            for dz in range(CELL):
                for dx in range(CELL):
                    x = column_index * CELL + dx
                    z = SIZE - 1 - (row_index * CELL + dz)
                    cell = z * SIZE + x
                    ground[cell] = entry['ground']
                    for y in range(entry['blocks']):
                        block_save[y + LAYERS * cell] = entry['type']
                    if entry['blocks'] and entry['type']:
                        shadows[cell] = 8  # the lowest block stands on the ground
    w = Writer()
    w.open('{')
    w.key('voxelChunks')
    w.open('{')
    w.key('groundColors')
    w.raw('"%s"' % base64.b64encode(bytes(ground)).decode())
    w.key('blocks')
    w.open('[')
    for index in range(BLOCKS):
        kind = block_save[index]
        cell, y = divmod(index, LAYERS)
        z, x = divmod(cell, SIZE)
        w.element()
        w.open('{')
        for name, value in (('type', kind), ('display', 63 if kind else 0), ('x', x), ('y', y), ('z', z)):
            w.key(name)
            w.raw(str(value))
        w.close('}')
    w.close(']')
    w.key('neighbors')
    w.raw('"%s"' % base64.b64encode(bytes(NEIGHBORS)).decode())
    w.key('shadows')
    w.raw('"%s"' % base64.b64encode(bytes(shadows)).decode())
    w.key('blockSave')
    w.raw('"%s"' % base64.b64encode(bytes(block_save)).decode())
    w.close('}')
    w.key('characterPositions')
    w.open('[')
    for name, position, yaw in level['characters']:
        w.element()
        w.open('{')
        w.key('Key')
        w.raw(json.dumps(name, ensure_ascii=False))
        w.key('Value')
        w.open('{')
        w.key('position')
        w.vector(position)
        w.key('rotation')
        w.open('{')
        for axis, c in zip('xyzw', yaw_rotation(yaw)):
            w.key(axis)
            w.raw(float_text(c))
        w.key('eulerAngles')
        w.vector((0.0, yaw % 360.0, 0.0))
        w.close('}')
        w.close('}')
        w.close('}')
    w.close(']')
    w.key('selectedColor')
    w.raw(str(level['color']))
    w.key('selectedCharacter')
    w.raw(json.dumps(level['selected'], ensure_ascii=False))
    w.key('cameraOffset')
    w.vector(level['camera'])
    w.close('}')
    return w.text()


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_levels.py <generated content folder>')
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'levels')
    out = os.path.join(sys.argv[1], 'Assets/Games/Tinkra/Content/_Resources_/Levels')
    os.makedirs(out, exist_ok=True)
    for sketch in sorted(f for f in os.listdir(here) if f.endswith('.txt')):
        name = sketch[:-4]
        text = level_document(read_sketch(os.path.join(here, sketch)))
        # No time or name in the header, so that the same level packs to the same bytes.
        packed = gzip.compress(text.encode('utf-8'), compresslevel=9, mtime=0)
        write_if_changed(os.path.join(out, name + '.level.bytes'), packed)
        write_if_changed(os.path.join(out, name + '.level.bytes.meta'),
                         json.dumps({'scopedPath': 'Levels/' + name + '.json'}) + '\n')
        # The unpacked document an earlier build left would take the same name in the scope.
        stale = os.path.join(out, name + '.json')
        if os.path.exists(stale):
            os.remove(stale)
