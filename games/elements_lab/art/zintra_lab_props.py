# The lab room's tool stands and the intro's picture, one function each, called by the model scripts
# in models/ of the same names (inside Blender only). Each piece is centred on its origin (the lab
# shakes it about there); axes are Blender's (Z up, the front facing +Y, towards the camera; X
# comes out mirrored); sizes in the scenes' units. Shared pieces are white with their shading, and
# the scene tints them; the others carry their own colours.
#   LabStand          a tool's round-cornered stand on four stubby feet, 2.6 wide, 0.7 tall (white)
#   LabBench          the intro's long wooden bench, 7 wide, 0.5 tall
#   LabFlask          a round-bottomed flask of green liquid, its bulb 1 across, 1 tall with its neck
#   LabBubble         a bubble 1 across, pale green with a shine
#   LabFreezerBox     the freezer's cabinet, 2 wide, 2.1 tall, with its handle and vents
#   LabFrostWindow    the frosted round window on the cabinet's front, 1.5 across, facing +Y
#   LabTestTube       a test tube 0.4 across and 1.7 tall, its liquid white (tinted), its glass pale
#   LabOscillatorBox  the oscillator's case, 1.8 wide, 1.4 tall, with a wave on its screen and knobs
#   LabAntenna        one antenna, 1.3 tall: a thin mast with a ball on top
#   LabSpinnerPost    the spinner wheel's post, 1 tall, with a brass cap
#   LabMagnet         a red horseshoe magnet 1.2 wide and 1.1 tall, opening downwards, its two
#                     poles silver, hanging from a short rod on its top
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zintra_blender as zb  # noqa: E402
from zintra_heat_props import BRASS, STEEL, WHITE, WOOD, box, cylinder, lit, ring  # noqa: E402

CREAM = zb.hex_colour("#fff4df")
WOOD_DARK = zb.hex_colour("#9c6540")
GLASS = zb.hex_colour("#dff4fb")
LEAF = zb.hex_colour("#7cc45a")
LEAF_LIGHT = zb.hex_colour("#b7ec95")
ICE = zb.hex_colour("#bfe6f7")
ICE_DEEP = zb.hex_colour("#7fc3ea")
SUN = zb.hex_colour("#fdd45a")
CORAL = zb.hex_colour("#f0675a")
TEAL = zb.hex_colour("#5fbfae")
SAGE = zb.hex_colour("#8fc97e")
SCREEN = zb.hex_colour("#2f5d57")


def grey(k):
    return (k, k, k)


def white_lit(z0, z1, low=0.8):
    return lit(WHITE, z0, z1, low)


def stand(model):
    # The top, the body under it and four round feet.
    model.add(lambda bm: box(bm, (2.6, 1.6, 0.2), (0, 0, 0.25), bevel=0.09), white_lit(0.15, 0.35, 0.9))
    model.add(lambda bm: box(bm, (2.35, 1.4, 0.45), (0, 0, -0.05), bevel=0.12), white_lit(-0.3, 0.2, 0.72))
    for x in (-0.95, 0.95):
        for y in (-0.5, 0.5):
            model.add(lambda bm, x=x, y=y: zb.ellipsoid(bm, (x, y, -0.28), (0.17, 0.17, 0.1), segs=12, rings=6),
                      zb.attr(grey(0.6)))
    # A soft darker band across the front, so the stand reads as a cupboard.
    model.add(lambda bm: box(bm, (1.9, 0.05, 0.22), (0, 0.71, -0.03), bevel=0.05), zb.attr(grey(0.86)))


def bench(model):
    model.add(lambda bm: box(bm, (7.0, 2.0, 0.3), (0, 0, 0.1), bevel=0.12), lit(WOOD, -0.05, 0.25, 0.85))
    model.add(lambda bm: box(bm, (6.8, 0.06, 0.08), (0, 1.0, 0.02), bevel=0.02), zb.attr(WOOD_DARK))
    for x in (-3.0, 3.0):
        model.add(lambda bm, x=x: cylinder(bm, 0.16, 0.6, (x, 0, -0.3), segs=16), lit(WOOD_DARK, -0.6, 0.0))


def flask(model):
    # The bulb (its lower half liquid, a light line where the liquid meets the glass), the neck
    # and its rim, and a shine on the glass.
    def bulb_colour(co):
        if co.z < -0.04:
            t = zb.smooth((co.z + 0.5) / 0.46)
            return zb.attr(tuple(c * (0.75 + 0.25 * t) for c in LEAF))
        if co.z < 0.02:
            return zb.attr(LEAF_LIGHT)
        return zb.attr(GLASS)
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, -0.05), (0.5, 0.5, 0.45), segs=28, rings=16), bulb_colour)
    model.add(lambda bm: cylinder(bm, 0.16, 0.5, (0, 0, 0.55), segs=20), lit(GLASS, 0.3, 0.8, 0.9))
    model.add(lambda bm: cylinder(bm, 0.21, 0.08, (0, 0, 0.8), segs=20), zb.attr(WHITE))
    model.add(lambda bm: zb.ellipsoid(bm, (0.22, 0.4, 0.13), (0.08, 0.05, 0.14), segs=10, rings=6), zb.attr(WHITE))


def bubble(model):
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, 0), (0.5, 0.5, 0.5), segs=18, rings=10), lit(LEAF_LIGHT, -0.5, 0.5))
    model.add(lambda bm: zb.ellipsoid(bm, (0.18, 0.42, 0.2), (0.12, 0.06, 0.1), segs=10, rings=6), zb.attr(WHITE))


def freezer_box(model):
    model.add(lambda bm: box(bm, (2.0, 1.4, 2.1), (0, 0, 0), bevel=0.28), lit(ICE, -1.05, 1.05, 0.78))
    # The door's edge, its handle and the vents along the top.
    model.add(lambda bm: box(bm, (1.8, 0.04, 0.05), (0, 0.71, -0.78), bevel=0.02), zb.attr(ICE_DEEP))
    model.add(lambda bm: box(bm, (0.14, 0.16, 0.9), (0.78, 0.74, 0.05), bevel=0.06), lit(STEEL, -0.4, 0.5))
    for k in range(3):
        model.add(lambda bm, k=k: box(bm, (0.9, 0.05, 0.07), (0, 0.71, 0.8 - 0.13 * k), bevel=0.02),
                  zb.attr(ICE_DEEP))


def frost_window(model):
    model.add(lambda bm: cylinder(bm, 0.62, 0.04, (0, 0, 0), segs=36, axis="Y"), lit(WHITE, -0.6, 0.6, 0.88))
    model.add(lambda bm: ring(bm, 0.64, 0.06, segs=36, sides=8), zb.attr(ICE_DEEP))
    # A snowflake: three crossing bars and a round middle.
    for k in range(3):
        a = k * math.pi / 3
        model.add(lambda bm, a=a: zb.slab(bm, (-0.4 * math.cos(a), -0.4 * math.sin(a)),
                                          (0.4 * math.cos(a), 0.4 * math.sin(a)), 0.06, 0.02, y=0.03),
                  zb.attr(ICE_DEEP))
    model.add(lambda bm: cylinder(bm, 0.1, 0.06, (0, 0.04, 0), segs=16, axis="Y"), zb.attr(ICE_DEEP))


def test_tube(model):
    # The liquid fills the lower two thirds: white, the scene tints it; the glass above is pale and
    # takes the tint only lightly once multiplied.
    h, r = 1.7, 0.2

    def tube_colour(co):
        if co.z < 0.15:
            t = zb.smooth((co.z + h / 2) / (0.15 + h / 2))
            return zb.attr(grey(0.8 + 0.2 * t))
        return zb.attr(grey(0.97))
    model.add(lambda bm: cylinder(bm, r, h - r, (0, 0, r / 2), segs=20), tube_colour)
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, -h / 2 + r), (r, r, r), segs=20, rings=8), tube_colour)
    model.add(lambda bm: cylinder(bm, r + 0.04, 0.07, (0, 0, h / 2), segs=20), zb.attr(WHITE))
    model.add(lambda bm: zb.ellipsoid(bm, (0.07, 0.17, 0.35), (0.04, 0.03, 0.22), segs=8, rings=6), zb.attr(WHITE))


def oscillator_box(model):
    model.add(lambda bm: box(bm, (1.8, 1.2, 1.4), (0, 0, 0), bevel=0.24), lit(SAGE, -0.7, 0.7, 0.78))
    # The round-cornered screen with a yellow wave across it, and two knobs below.
    model.add(lambda bm: box(bm, (1.2, 0.06, 0.62), (0, 0.6, 0.2), bevel=0.1), zb.attr(SCREEN))
    points = [(-0.45 + 0.9 * i / 12, 0.2 + 0.16 * math.sin(i * math.pi / 3)) for i in range(13)]
    for a, b in zip(points, points[1:]):
        model.add(lambda bm, a=a, b=b: zb.slab(bm, a, b, 0.06, 0.02, y=0.64), zb.attr(SUN))
    for x, colour in ((-0.45, CORAL), (0.45, SUN)):
        model.add(lambda bm, x=x: cylinder(bm, 0.16, 0.12, (x, 0.62, -0.38), segs=18, axis="Y"),
                  lit(colour, -0.55, -0.2, 0.8))
    model.add(lambda bm: cylinder(bm, 0.1, 0.1, (0, 0.62, -0.38), segs=14, axis="Y"), zb.attr(CREAM))


def antenna(model):
    model.add(lambda bm: cylinder(bm, 0.05, 1.15, (0, 0, -0.07), segs=10), lit(STEEL, -0.65, 0.5))
    model.add(lambda bm: cylinder(bm, 0.1, 0.12, (0, 0, -0.6), segs=14), zb.attr(grey(0.45)))
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, 0.55), (0.14, 0.14, 0.14), segs=14, rings=8), lit(SUN, 0.42, 0.68))


def spinner_post(model):
    model.add(lambda bm: cylinder(bm, 0.13, 0.9, (0, 0, -0.05), segs=16), lit(CREAM, -0.5, 0.4, 0.8))
    model.add(lambda bm: cylinder(bm, 0.28, 0.12, (0, 0, -0.44), segs=20), lit(TEAL, -0.5, -0.38))
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, 0.42), (0.17, 0.17, 0.11), segs=14, rings=6), lit(BRASS, 0.3, 0.5))


def half_ring(bm, radius, tube, centre=(0.0, 0.0, 0.0), segs=24, sides=12):
    """The upper half of a torus in the XZ plane (facing -Y), its two ends open."""
    cx, cy, cz = centre
    grid = []
    for i in range(segs + 1):
        a = math.pi * i / segs
        row = []
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = radius + tube * math.cos(b)
            row.append(bm.verts.new((cx + r * math.cos(a), cy + tube * math.sin(b), cz + r * math.sin(a))))
        grid.append(row)
    for i in range(segs):
        for j in range(sides):
            a, b = grid[i][j], grid[i + 1][j]
            c, d = grid[i + 1][(j + 1) % sides], grid[i][(j + 1) % sides]
            bm.faces.new((a, b, c, d))


def magnet(model):
    # The arch, its two legs down to the silver poles, and the rod it hangs from.
    model.add(lambda bm: half_ring(bm, 0.42, 0.18, (0, 0, 0.1)), lit(CORAL, -0.1, 0.7, 0.8))
    for x in (-0.42, 0.42):
        model.add(lambda bm, x=x: cylinder(bm, 0.18, 0.45, (x, 0, -0.12), segs=20), lit(CORAL, -0.35, 0.1, 0.8))
        model.add(lambda bm, x=x: cylinder(bm, 0.185, 0.2, (x, 0, -0.45), segs=20), lit(STEEL, -0.55, -0.35))
    model.add(lambda bm: cylinder(bm, 0.05, 0.3, (0, 0, 0.75), segs=10), zb.attr(grey(0.55)))


BUILDERS = {"LabStand": stand, "LabBench": bench, "LabFlask": flask, "LabBubble": bubble,
            "LabFreezerBox": freezer_box, "LabFrostWindow": frost_window, "LabTestTube": test_tube,
            "LabOscillatorBox": oscillator_box, "LabAntenna": antenna, "LabSpinnerPost": spinner_post,
            "LabMagnet": magnet}


def build(name, out_path):
    zb.build_prop(BUILDERS, name, out_path)
