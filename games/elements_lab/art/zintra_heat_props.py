# The burner's, the freezer's and the spinner's props, one function each, called by the model
# scripts in models/ of the same names (inside Blender only). Axes are Blender's (Z up, the front
# facing +Y, towards the camera; X comes out mirrored); sizes in the scenes' units:
#   HeatBurner       the gas burner: a round foot, a stem and a brass crown, 2.4 tall, its top at z = 0
#   HeatBeakerBack   the beaker's glass seen from the front: its back wall, floor and rims (4.6 wide, 4 tall)
#   HeatFlame        one tongue of the flame, 1 tall from its base at z = 0, white (tinted by the game)
#   HeatGasKnob      the gas tap's round knob with its grip, lying in the XZ plane facing +Y
#   HeatNozzle       the snow nozzle: a cap and a cone pointing down (-Z), its joint at z = 0
#   HeatHose         one piece of hose, 1.2 long along Z
#   HeatValve        a valve wheel with four spokes, facing +Y
#   HeatGauge        a round dial facing +Y with its scale
#   HeatGaugeNeedle  the dial's needle, pointing up from its pivot at the origin
#   HeatWheel        the spinner's wheel: a rim of radius 4.2 and a coloured back disc behind it
#   HeatGear         the small gear beside it, radius 0.9
#   HeatStrap        the strap under the wheel
#   HeatBackArrow    the tool scenes' way back: a round button, 1 across, with an arrow to the left
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmesh  # noqa: E402
import zintra_blender as zb  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

STEEL = zb.hex_colour("#8fa3b8")
STEEL_DARK = zb.hex_colour("#5e7188")
BRASS = zb.hex_colour("#e8b34a")
RED = zb.hex_colour("#e5534b")
GLASS = zb.hex_colour("#cdeefa")
GLASS_RIM = zb.hex_colour("#f4fdff")
ICE_BLUE = zb.hex_colour("#9fdcf5")
WHITE = (1.0, 1.0, 1.0)
WOOD = zb.hex_colour("#c98a55")
PLUM = zb.hex_colour("#8a5fb8")
SUN = zb.hex_colour("#ffd166")
MINT = zb.hex_colour("#7fd6a4")
INK = zb.hex_colour("#3a2d4f")


def cylinder(bm, radius, depth, centre=(0.0, 0.0, 0.0), segs=28, axis="Z", radius2=None):
    """A closed cylinder (or a cone with radius2) along the axis through the centre."""
    turn = {"Z": Matrix.Identity(4), "Y": Matrix.Rotation(math.pi / 2, 4, "X"), "X": Matrix.Rotation(math.pi / 2, 4, "Y")}
    m = Matrix.Translation(Vector(centre)) @ turn[axis]
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=segs, radius1=radius,
                          radius2=radius if radius2 is None else radius2, depth=depth, matrix=m)


def ring(bm, radius, tube, centre=(0.0, 0.0, 0.0), segs=48, sides=10):
    """A torus in the XZ plane (facing -Y) around the centre."""
    cx, cy, cz = centre
    grid = []
    for i in range(segs):
        a = 2 * math.pi * i / segs
        row = []
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = radius + tube * math.cos(b)
            row.append(bm.verts.new((cx + r * math.cos(a), cy + tube * math.sin(b), cz + r * math.sin(a))))
        grid.append(row)
    for i in range(segs):
        for j in range(sides):
            a, b = grid[i][j], grid[(i + 1) % segs][j]
            c, d = grid[(i + 1) % segs][(j + 1) % sides], grid[i][(j + 1) % sides]
            bm.faces.new((a, b, c, d))


def box(bm, size, centre=(0.0, 0.0, 0.0), bevel=0.05):
    zb.rounded_box(bm, size, centre=centre, bevel=bevel, segments=2)


def lit(colour, z0=-1.0, z1=1.0, low=0.8):
    """A colour a little darker towards the bottom."""
    def f(co):
        t = zb.smooth((co.z - z0) / (z1 - z0))
        k = low + (1 - low) * t
        return zb.attr(tuple(c * k for c in colour))
    return f


def burner(model):
    model.add(lambda bm: cylinder(bm, 0.9, 0.3, (0, 0, -2.25)), lit(STEEL_DARK, -2.4, -2.1))
    model.add(lambda bm: cylinder(bm, 0.22, 1.9, (0, 0, -1.2)), lit(STEEL, -2.2, 0))
    model.add(lambda bm: cylinder(bm, 0.45, 0.25, (0, 0, -0.12), radius2=0.55), lit(BRASS, -0.3, 0))
    model.add(lambda bm: cylinder(bm, 0.12, 1.1, (0.65, 0, -1.6), axis="X"), lit(STEEL, -1.8, -1.4))


def beaker_back(model):
    w, h, t = 4.6, 4.0, 0.12
    model.add(lambda bm: box(bm, (w, t, h), (0, -0.45, h / 2), bevel=0.04), lit(GLASS, 0, h, 0.9))
    model.add(lambda bm: box(bm, (w + 0.2, 0.9, 0.18), (0, 0, 0.09), bevel=0.06), lit(GLASS_RIM))
    model.add(lambda bm: box(bm, (w + 0.35, 0.95, 0.14), (0, 0, h), bevel=0.06), lit(GLASS_RIM))
    for side in (-1, 1):
        model.add(lambda bm, s=side: box(bm, (0.16, 0.9, h), (s * w / 2, 0, h / 2), bevel=0.05), lit(GLASS_RIM))


def flame(model):
    def tongue(bm):
        bmesh.ops.create_uvsphere(bm, u_segments=18, v_segments=12, radius=1.0)
        for v in bm.verts:
            z = (v.co.z + 1) / 2  # 0..1
            k = (1 - z) ** 0.8 * (0.35 + 0.65 * math.sin(math.pi * min(1.0, z * 1.4 + 0.05)))
            v.co = Vector((v.co.x * 0.42 * max(k, 0.02), v.co.y * 0.42 * max(k, 0.02), z))
    model.add(tongue, lambda co: zb.attr(tuple(1.0 - 0.15 * co.z for _ in range(3))))


def gas_knob(model):
    model.add(lambda bm: cylinder(bm, 0.45, 0.25, (0, 0, 0), axis="Y"), lit(RED, -0.45, 0.45))
    model.add(lambda bm: box(bm, (0.16, 0.3, 0.8), (0, 0.2, 0), bevel=0.05), lit(WHITE))


def nozzle(model):
    model.add(lambda bm: cylinder(bm, 0.38, 0.5, (0, 0, -0.1)), lit(STEEL, -0.4, 0.2))
    model.add(lambda bm: cylinder(bm, 0.2, 0.7, (0, 0, -0.7), radius2=0.4), lit(ICE_BLUE, -1.0, -0.3))
    model.add(lambda bm: cylinder(bm, 0.42, 0.1, (0, 0, -1.05)), lit(WHITE))


def hose(model):
    model.add(lambda bm: cylinder(bm, 0.16, 1.2, (0, 0, 0), segs=16), lit(STEEL_DARK, -0.6, 0.6))


def valve(model):
    model.add(lambda bm: ring(bm, 0.5, 0.07), lit(RED, -0.6, 0.6))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        model.add(lambda bm, a=a: zb.slab(bm, (0, 0), (0.5 * math.cos(a), 0.5 * math.sin(a)), 0.1, 0.05), lit(RED))
    model.add(lambda bm: cylinder(bm, 0.12, 0.2, (0, 0, 0), axis="Y"), lit(STEEL))


def gauge(model):
    model.add(lambda bm: cylinder(bm, 0.65, 0.15, (0, -0.05, 0), axis="Y"), lit(WHITE, -0.6, 0.6, 0.9))
    model.add(lambda bm: ring(bm, 0.66, 0.07), lit(STEEL))
    for k in range(7):
        a = math.radians(210 - k * 40)
        x, z = 0.5 * math.cos(a), 0.5 * math.sin(a)
        model.add(lambda bm, x=x, z=z: box(bm, (0.05, 0.05, 0.05), (x, 0.05, z), bevel=0.01),
                  zb.attr(ICE_BLUE if k < 3 else INK))


def gauge_needle(model):
    model.add(lambda bm: zb.slab(bm, (0, -0.08), (0, 0.48), 0.06, 0.03, y=0.12), zb.attr(RED))
    model.add(lambda bm: cylinder(bm, 0.07, 0.08, (0, 0.12, 0), axis="Y"), zb.attr(INK))


def wheel(model):
    r = 4.2
    model.add(lambda bm: ring(bm, r + 0.25, 0.3, segs=64, sides=12), lit(WOOD, -r, r, 0.85))
    colours = [SUN, MINT, PLUM, zb.hex_colour("#6ec3f2")]

    def wedge(k):
        def make(bm):
            a0, a1 = 2 * math.pi * k / 8, 2 * math.pi * (k + 1) / 8
            steps = 8
            c = bm.verts.new((0, -1.2, 0))
            pts = [bm.verts.new((r * math.cos(a0 + (a1 - a0) * i / steps), -1.2, r * math.sin(a0 + (a1 - a0) * i / steps)))
                   for i in range(steps + 1)]
            for a, b in zip(pts, pts[1:]):
                bm.faces.new((c, b, a))
        return make
    for k in range(8):
        model.add(wedge(k), zb.attr(tuple(0.55 + 0.45 * x for x in colours[k % 4])), recalc=False)
    model.add(lambda bm: cylinder(bm, 0.5, 0.4, (0, -1.0, 0), axis="Y"), lit(BRASS))


def gear(model):
    model.add(lambda bm: cylinder(bm, 0.7, 0.3, (0, 0, 0), axis="Y"), lit(BRASS, -0.9, 0.9))
    for k in range(10):
        a = 2 * math.pi * k / 10
        model.add(lambda bm, a=a: box(bm, (0.3, 0.3, 0.3), (0.82 * math.cos(a), 0, 0.82 * math.sin(a)), bevel=0.04),
                  lit(BRASS, -0.9, 0.9))
    model.add(lambda bm: cylinder(bm, 0.18, 0.4, (0, 0.05, 0), axis="Y"), lit(STEEL))


def strap(model):
    model.add(lambda bm: box(bm, (2.4, 0.5, 0.35), (0, 0, 0), bevel=0.12), lit(PLUM, -0.2, 0.2))
    model.add(lambda bm: box(bm, (0.5, 0.55, 0.42), (0, 0.02, 0), bevel=0.06), lit(BRASS))


def back_arrow(model):
    model.add(lambda bm: cylinder(bm, 0.5, 0.12, (0, -0.06, 0), segs=40, axis="Y"), lit(SUN, -0.5, 0.5, 0.85))
    model.add(lambda bm: ring(bm, 0.5, 0.04, segs=40, sides=8), lit(WHITE))
    # (drawn pointing +X: the model build mirrors X, so the game shows it pointing left)
    head = [(0.3, 0.0), (0.02, -0.24), (0.02, 0.24)]

    def arrow(bm):
        vs = [bm.verts.new((x, 0.02, z)) for x, z in head]
        bm.faces.new((vs[0], vs[1], vs[2]))
    model.add(arrow, zb.attr(WHITE), recalc=False)
    model.add(lambda bm: zb.slab(bm, (0.05, 0.0), (-0.28, 0.0), 0.14, 0.02, y=0.02), zb.attr(WHITE))


BUILDERS = {"HeatBackArrow": back_arrow, "HeatBurner": burner, "HeatBeakerBack": beaker_back, "HeatFlame": flame, "HeatGasKnob": gas_knob,
            "HeatNozzle": nozzle, "HeatHose": hose, "HeatValve": valve, "HeatGauge": gauge,
            "HeatGaugeNeedle": gauge_needle, "HeatWheel": wheel, "HeatGear": gear, "HeatStrap": strap}


def build(name, out_path):
    zb.build_prop(BUILDERS, name, out_path)
