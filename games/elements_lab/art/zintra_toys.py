# The elements lab's toy box, toys and the creature's decorations, one function each, called by
# the model scripts in models/ of the same names (inside Blender only). Blender's axes: Z up, the
# front (towards the child) +Y; engine sizes in units (the creature is about 2 across).
#   ToyBox                   the open chest the toys come out of, standing on z = 0, 2.6 across
#   ToyBoxLid                its lid, hinged at its left edge (the model's origin)
#   ToyBall, ToyDuck,        the toys, each about 1.1 across and centred on its middle
#   ToyBlock, ToyRobot       (the robot is the tin one that magnets pull)
#   DecoSprout, DecoBow,     the creature's decorations, white and softly shaded (the element's
#   DecoBolt                 entry colours them): a sprout on top, a bow, an iron bolt head
#   DecoShine                a gold glint that rides along with a shiny element (its own colours)
import math
import os
import sys

import bmesh
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zintra_blender as zb  # noqa: E402

CREAM = zb.hex_colour("#fff1d6")
BOX_RED = zb.hex_colour("#e8644a")
BOX_DEEP = zb.hex_colour("#b8443a")
BOX_INSIDE = zb.hex_colour("#7a3b3a")
STAR = zb.hex_colour("#ffd25e")
DARK = zb.hex_colour("#2b1d3a")


def lit(colour, z0, z1, low=0.8):
    """A colour lit from above: a little darker towards z0."""
    def f(co):
        t = zb.smooth((co.z - z0) / (z1 - z0))
        k = low + (1.0 - low) * t
        return zb.attr(tuple(c * k for c in colour))
    return f


def white(z0, z1):
    return lit((1.0, 1.0, 1.0), z0, z1, low=0.78)


def cylinder(bm, centre, radius, depth, segments=24, axis="Z", radius2=None):
    rot = {"Z": Matrix.Identity(4), "Y": Matrix.Rotation(math.pi / 2, 4, "X"),
           "X": Matrix.Rotation(math.pi / 2, 4, "Y")}[axis]
    m = Matrix.Translation(Vector(centre)) @ rot
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=segments, radius1=radius,
                          radius2=radius if radius2 is None else radius2, depth=depth, matrix=m)


# [SECTION] The box

BOX_W, BOX_H, BOX_D, WALL = 2.6, 1.7, 1.8, 0.16


def toy_box(model):
    w, h, d, t = BOX_W, BOX_H, BOX_D, WALL
    walls = lit(BOX_RED, 0.0, h, low=0.75)
    model.add(lambda bm: zb.rounded_box(bm, (w, d, t), (0, 0, t / 2), bevel=0.06), walls)
    for x in (-(w - t) / 2, (w - t) / 2):
        model.add(lambda bm, x=x: zb.rounded_box(bm, (t, d, h), (x, 0, h / 2), bevel=0.06), walls)
    for y in (-(d - t) / 2, (d - t) / 2):
        model.add(lambda bm, y=y: zb.rounded_box(bm, (w, t, h), (0, y, h / 2), bevel=0.06), walls)
    # The dark inside seen over the front wall's rim.
    model.add(lambda bm: zb.rounded_box(bm, (w - 2 * t, d - 2 * t, 0.05), (0, 0, h * 0.7), bevel=0.02),
              zb.attr(BOX_INSIDE))
    # A cream band round the front and a star on it.
    model.add(lambda bm: zb.rounded_box(bm, (w + 0.04, 0.06, 0.34), (0, d / 2 + 0.01, h * 0.55), bevel=0.03),
              zb.attr(CREAM))
    star = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = 0.34 if i % 2 == 0 else 0.15
        star.append((r * math.cos(a), r * math.sin(a)))
    model.add(lambda bm: _front_fan(bm, star, (0.0, d / 2 + 0.05, h * 0.55)), zb.attr(STAR), recalc=False)
    # Feet.
    for x in (-w / 2 + 0.3, w / 2 - 0.3):
        model.add(lambda bm, x=x: zb.ellipsoid(bm, (x, 0, 0.02), (0.22, 0.5, 0.1), segs=12, rings=6),
                  zb.attr(BOX_DEEP))


def _front_fan(bm, outline, at):
    """A flat shape facing the front (+Y) at `at`, its outline given in (x, z)."""
    cx, cy, cz = at
    c = bm.verts.new((cx, cy, cz))
    ring = [bm.verts.new((cx + x, cy, cz + z)) for x, z in outline]
    for i in range(len(ring)):
        a, b = ring[i], ring[(i + 1) % len(ring)]
        bm.faces.new((c, a, b))


def toy_box_lid(model):
    w, d = BOX_W + 0.12, BOX_D + 0.12
    # Hinged at the left edge: the lid runs from x = 0 to x = w, resting on the box's top.
    model.add(lambda bm: zb.rounded_box(bm, (w, d, 0.2), (w / 2, 0, 0.1), bevel=0.08),
              lit(BOX_DEEP, 0.0, 0.2, low=0.85))
    model.add(lambda bm: zb.ellipsoid(bm, (w - 0.18, 0, 0.24), (0.12, 0.3, 0.1), segs=10, rings=6), zb.attr(STAR))


# [SECTION] The toys

BALL_STRIPES = [zb.hex_colour(h) for h in ("#ff5d5d", "#fff6e8", "#ffd14a", "#fff6e8", "#4aa3ff", "#fff6e8")]


def toy_ball(model):
    r = 0.55

    def stripes(co):
        a = (math.atan2(co.y, co.x) + math.pi) / (2 * math.pi)
        c = BALL_STRIPES[int(a * len(BALL_STRIPES)) % len(BALL_STRIPES)]
        if abs(co.z) > r * 0.88:  # the white caps
            c = zb.hex_colour("#fff6e8")
        k = 0.8 + 0.2 * zb.smooth((co.z + r) / (2 * r))
        return zb.attr(tuple(x * k for x in c))
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, 0), (r, r, r), segs=36, rings=18), stripes)


def toy_duck(model):
    yellow, orange = zb.hex_colour("#ffd84a"), zb.hex_colour("#ff8a3d")
    model.add(lambda bm: zb.ellipsoid(bm, (-0.08, 0, -0.12), (0.55, 0.4, 0.36), segs=24, rings=14),
              lit(yellow, -0.5, 0.3))
    model.add(lambda bm: zb.ellipsoid(bm, (-0.55, 0, 0.05), (0.16, 0.22, 0.14), segs=12, rings=8),
              lit(yellow, -0.2, 0.2))  # the tail
    model.add(lambda bm: zb.ellipsoid(bm, (0.22, 0, 0.36), (0.28, 0.27, 0.27), segs=20, rings=12),
              lit(yellow, 0.1, 0.6))
    model.add(lambda bm: zb.ellipsoid(bm, (0.52, 0, 0.3), (0.16, 0.12, 0.06), segs=12, rings=6), zb.attr(orange))
    model.add(lambda bm: zb.ellipsoid(bm, (0.3, 0.22, 0.44), (0.05, 0.04, 0.06), segs=10, rings=6), zb.attr(DARK))
    model.add(lambda bm: zb.ellipsoid(bm, (-0.12, 0.3, -0.08), (0.26, 0.12, 0.14), segs=12, rings=6),
              lit(zb.hex_colour("#ffc22e"), -0.3, 0.1))  # the wing


def toy_block(model):
    blue, white_ = zb.hex_colour("#5aa8ff"), zb.hex_colour("#fff6e8")
    s = 0.9
    model.add(lambda bm: zb.rounded_box(bm, (s, s, s), bevel=0.12, segments=3), lit(blue, -s / 2, s / 2, low=0.78))
    # A big "A" on the front.
    for a, b in (((-0.22, -0.26), (0.0, 0.27)), ((0.0, 0.27), (0.22, -0.26)), ((-0.11, -0.04), (0.11, -0.04))):
        model.add(lambda bm, a=a, b=b: zb.slab(bm, a, b, 0.09, 0.03, y=s / 2 + 0.01), zb.attr(white_))


def toy_robot(model):
    tin, deep, red = zb.hex_colour("#b9c7d8"), zb.hex_colour("#7d8fa8"), zb.hex_colour("#ff5d5d")
    model.add(lambda bm: zb.rounded_box(bm, (0.8, 0.55, 0.62), (0, 0, -0.2), bevel=0.12), lit(tin, -0.5, 0.1))
    model.add(lambda bm: zb.rounded_box(bm, (0.64, 0.5, 0.44), (0, 0, 0.33), bevel=0.12), lit(tin, 0.1, 0.55))
    model.add(lambda bm: cylinder(bm, (0, 0, 0.6), 0.025, 0.16, segments=8), zb.attr(deep))
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, 0.7), (0.07, 0.07, 0.07), segs=10, rings=6), zb.attr(red))
    for x in (-0.14, 0.14):
        model.add(lambda bm, x=x: zb.ellipsoid(bm, (x, 0.25, 0.35), (0.07, 0.03, 0.07), segs=10, rings=6),
                  zb.attr(DARK))
    model.add(lambda bm: zb.rounded_box(bm, (0.36, 0.04, 0.14), (0, 0.28, -0.15), bevel=0.03), zb.attr(red))
    for x in (-0.46, 0.46):
        model.add(lambda bm, x=x: zb.rounded_box(bm, (0.12, 0.3, 0.36), (x, 0, -0.18), bevel=0.05), zb.attr(deep))


# [SECTION] The decorations (white: the element's entry gives the colour)

def deco_sprout(model):
    model.add(lambda bm: cylinder(bm, (0, 0, 0.3), 0.08, 0.6, segments=10, radius2=0.055), white(0.0, 0.65))
    for side in (-1, 1):
        m = (Matrix.Translation((side * 0.3, 0, 0.62)) @ Matrix.Rotation(side * -0.5, 4, "Y")
             @ Matrix.Diagonal((0.34, 0.09, 0.17, 1.0)))
        model.add(lambda bm, m=m: bmesh.ops.create_uvsphere(bm, u_segments=14, v_segments=8, radius=1.0, matrix=m),
                  white(0.45, 0.8))


def deco_bow(model):
    for side in (-1, 1):
        m = (Matrix.Translation((side * 0.3, 0, 0)) @ Matrix.Rotation(side * 0.35, 4, "Y")
             @ Matrix.Diagonal((0.3, 0.14, 0.21, 1.0)))
        model.add(lambda bm, m=m: bmesh.ops.create_uvsphere(bm, u_segments=16, v_segments=10, radius=1.0, matrix=m),
                  white(-0.15, 0.15))
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0.04, 0), (0.12, 0.15, 0.12), segs=12, rings=8), white(-0.15, 0.15))


def deco_bolt(model):
    model.add(lambda bm: cylinder(bm, (0, 0, 0), 0.26, 0.14, segments=6, axis="Y"), white(-0.26, 0.26))
    model.add(lambda bm: cylinder(bm, (0, 0.08, 0), 0.12, 0.04, segments=16, axis="Y"), zb.attr((0.7, 0.7, 0.72)))


def deco_shine(model):
    gold = zb.hex_colour("#fff0a0")
    star = []
    for i in range(8):
        a = i * math.pi / 4
        r = 0.32 if i % 2 == 0 else 0.07
        star.append((r * math.cos(a), r * math.sin(a)))
    model.add(lambda bm: _front_fan(bm, star, (0.0, 0.0, 0.0)), zb.attr(gold), recalc=False)


BUILDERS = {"ToyBox": toy_box, "ToyBoxLid": toy_box_lid, "ToyBall": toy_ball, "ToyDuck": toy_duck,
            "ToyBlock": toy_block, "ToyRobot": toy_robot, "DecoSprout": deco_sprout, "DecoBow": deco_bow,
            "DecoBolt": deco_bolt, "DecoShine": deco_shine}


def build(name, out_path):
    zb.build_prop(BUILDERS, name, out_path)
