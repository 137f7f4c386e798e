# The elements lab's plain models, one function each, called by the model scripts in models/ of the
# same names (inside Blender only):
#   MiniBlob, MiniBlobHard, MiniBlobGas   the three kinds of mini creature's bodies (white, tinted by
#                                         the game), about 1 across, standing on z = 0 in the middle
#   MiniFace1, MiniFace2                  faces of the mini creatures (eyes and a smile, no rig)
#   BlobIceBlock0 .. BlobIceBlock4        the ice block from intact to most cracked, 2.6 across
#   BlobIceBlockCollision                 the ice block's outline in the creature's plane (a fan)
#   Splat1 .. Splat3                      smudges lying flat on a surface (Blender's XY plane)
#   ShapeNugget, ShapeCrystal, ShapeCoin  rigid creatures' outlines in the creature's plane (fans
#                                         of whole triangles, about 2 across, centred)
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zintra_blender as zb  # noqa: E402

WHITE = (1.0, 1.0, 1.0)


def shade(low, high, z0, z1):
    """White models lit from above: a little darker towards the bottom."""
    def f(co):
        t = zb.smooth((co.z - z0) / (z1 - z0))
        return zb.attr(tuple(low + (high - low) * t for _ in range(3)), uv=(0.5 + 0.5 * co.x, 0.5 + 0.5 * co.z))
    return f


def mini_blob(model):
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, 0), (0.5, 0.42, 0.46), segs=24, rings=14), shade(0.82, 1.0, -0.5, 0.5))


def mini_blob_hard(model):
    model.add(lambda bm: zb.rounded_box(bm, (0.9, 0.7, 0.8), bevel=0.18, segments=3), shade(0.78, 1.0, -0.4, 0.4))


def mini_blob_gas(model):
    puffs = [((0, 0, 0.05), 0.38), ((-0.28, 0, -0.08), 0.26), ((0.28, 0, -0.06), 0.28), ((-0.12, 0, 0.28), 0.22),
             ((0.16, 0, 0.26), 0.24)]
    for c, r in puffs:
        model.add(lambda bm, c=c, r=r: zb.ellipsoid(bm, c, (r, r * 0.8, r), segs=16, rings=10),
                  shade(0.85, 1.0, -0.4, 0.5))


def mini_face(model, eye_gap, eye_r):
    dark, white = zb.hex_colour("#2b1d3a"), WHITE
    for side in (-1, 1):
        x = side * eye_gap
        model.add(lambda bm, x=x: zb.ellipsoid(bm, (x, 0, 0.08), (eye_r, 0.05, eye_r * 1.25), segs=14, rings=8),
                  zb.attr(dark))
        model.add(lambda bm, x=x: zb.ellipsoid(bm, (x + eye_r * 0.35, 0, 0.08 + eye_r * 0.5),
                                               (eye_r * 0.35, 0.06, eye_r * 0.35), segs=8, rings=5), zb.attr(white))
    for i in range(6):  # a smile of little beads
        a = math.pi * (0.15 + 0.7 * i / 5)
        x, z = 0.12 * math.cos(a), -0.05 - 0.06 * math.sin(a)
        model.add(lambda bm, x=x, z=z: zb.ellipsoid(bm, (x, 0, z), (0.028, 0.045, 0.028), segs=8, rings=5),
                  zb.attr(dark))


ICE = zb.hex_colour("#bfe9ff")
ICE_DEEP = zb.hex_colour("#7cc8f0")
CRACK = zb.hex_colour("#ffffff")
ICE_SIZE = 2.6

# Cracks per stage, added up: each a list of (x, z) points of one crack line on the block's faces.
CRACKS = [
    [],
    [[(-0.2, 1.1), (-0.05, 0.6), (-0.25, 0.25)]],
    [[(0.9, -0.3), (0.45, -0.15), (0.3, 0.3), (0.5, 0.7)], [(-0.05, 0.6), (0.3, 0.45)]],
    [[(-1.1, -0.6), (-0.6, -0.45), (-0.45, -0.9)], [(-0.25, 0.25), (-0.7, 0.05), (-1.0, 0.35)]],
    [[(0.1, -1.1), (0.2, -0.6), (0.45, -0.15)], [(-0.45, -0.45), (-0.1, -0.2), (0.3, 0.3)], [(0.5, 0.7), (0.95, 0.9)]],
]


def ice_block(model, stage):
    h = ICE_SIZE / 2

    def ice(co):
        t = zb.smooth((co.z + h) / ICE_SIZE)
        return zb.attr(tuple(a + (b - a) * t for a, b in zip(ICE_DEEP, ICE)), uv=(0.5 + co.x / ICE_SIZE,
                                                                                0.5 + co.z / ICE_SIZE))
    model.add(lambda bm: zb.rounded_box(bm, (ICE_SIZE, 1.2, ICE_SIZE), bevel=0.3, segments=3), ice)
    for s in range(stage + 1):
        for line in CRACKS[s]:
            for a, b in zip(line, line[1:]):
                model.add(lambda bm, a=a, b=b: zb.slab(bm, a, b, 0.045, 0.62), zb.attr(CRACK))
    if stage == 4:  # a chipped corner
        model.add(lambda bm: zb.ellipsoid(bm, (1.05, 0, 1.05), (0.28, 0.65, 0.28), segs=8, rings=5),
                  zb.attr(zb.hex_colour("#e8f7ff")))


def outline_fan(model, outline, colour, plane="XZ"):
    extent = max(max(abs(x), abs(y)) for x, y in outline)
    uv = zb.planar_uv(extent, plane)
    model.add(lambda bm: zb.flat_fan(bm, outline, plane), lambda co: zb.attr(colour, uv=uv(co)), recalc=False)


def regular(count, radius, start=0.0, squash=1.0):
    angles = [start + 2 * math.pi * i / count for i in range(count)]
    return [(radius * math.cos(a), radius * squash * math.sin(a)) for a in angles]


def shapes(name):
    if name == "ShapeNugget":
        return zb.wobbly_outline(14, 1.0, 0.08, 1.7, squash=0.85)
    if name == "ShapeCrystal":  # a six-sided gem, taller than wide
        return [(0.0, 1.15), (0.7, 0.55), (0.75, -0.45), (0.0, -1.05), (-0.75, -0.45), (-0.7, 0.55)]
    if name == "ShapeCoin":
        return regular(16, 1.0)
    raise KeyError(name)


def build(name, out_path):
    zb.start_scene()
    model = zb.Model((name,))
    if name == "MiniBlob":
        mini_blob(model)
    elif name == "MiniBlobHard":
        mini_blob_hard(model)
    elif name == "MiniBlobGas":
        mini_blob_gas(model)
    elif name == "MiniFace1":
        mini_face(model, 0.13, 0.06)
    elif name == "MiniFace2":
        mini_face(model, 0.16, 0.075)
    elif name.startswith("BlobIceBlock") and name[-1].isdigit():
        ice_block(model, int(name[-1]))
    elif name == "BlobIceBlockCollision":
        outline_fan(model, regular(8, ICE_SIZE / 2 / math.cos(math.pi / 8) * 0.97, math.pi / 8), ICE)
    elif name.startswith("Splat"):
        k = int(name[-1])
        outline_fan(model, zb.wobbly_outline(18, 0.5, 0.12 + 0.04 * k, 0.9 * k, squash=0.8 + 0.1 * k), WHITE,
                    plane="XY")
    else:
        outline_fan(model, shapes(name), WHITE)
    model.to_object(name)
    zb.export_prop(out_path)
