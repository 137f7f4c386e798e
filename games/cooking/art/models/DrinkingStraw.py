# "DrinkingStraw": the bendy straw in the glass, red and white, with three joints the game bends:
# "StrawBottom" at its foot (in the glass, the lower piece hangs from it), "StrawMid" at the bend
# just above the rim (the upper piece hangs from it) and "StrawTip" at its end. It stands in the
# glass's units (the glass's foot at the origin): the foot at (0.9, 1.0), the bend at (1.2, 10.2),
# the tip 2 above the bend. Its plane lies just behind the drink's (engine z 0.1), so a coloured
# drink hides the part under the surface.
# Run by the content build as
#   blender -b --factory-startup -P DrinkingStraw.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

RED = bb.hex_colour("#f0606a")
WHITE = bb.hex_colour("#fff6ee")
R = 0.22
# Blender +X is the engine's -x.
FOOT, BEND, TIP = (-0.9, -0.1, 1.0), (-1.2, -0.1, 10.2), (-1.2, -0.1, 12.2)
BONES = [("StrawBottom", None, FOOT, BEND),
         ("StrawMid", "StrawBottom", BEND, TIP),
         ("StrawTip", "StrawMid", TIP, (TIP[0], TIP[1], TIP[2] + 0.3))]


def rest_pose(t, length):
    return {}


def stripes(bm_model, a, b, bone, count):
    for i in range(count):
        t0, t1 = i / count, (i + 1) / count
        p0 = [a[k] + (b[k] - a[k]) * t0 for k in range(3)]
        p1 = [a[k] + (b[k] - a[k]) * t1 for k in range(3)]
        centre = tuple((p0[k] + p1[k]) / 2 for k in range(3))
        length = sum((p1[k] - p0[k]) ** 2 for k in range(3)) ** 0.5
        tilt = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        colour = RED if i % 2 == 0 else WHITE
        bm_model.add(lambda bm, c=centre, L=length, tl=tilt: bb.cylinder(bm, R, L, c, 16, rotation=(0, tl, 0)),
                     bb.prop_attr(colour, {bone: 1.0}))


def build(out_path):
    bb.start_scene()
    m = bb.Model(("DrinkingStraw",))
    stripes(m, FOOT, BEND, "StrawBottom", 12)
    # The bend: a small ball, shared by both pieces.
    m.add(lambda bm: bb.ellipsoid(bm, BEND, (R, R, R), 16, 10), bb.prop_attr(WHITE, {"StrawBottom": 0.5, "StrawMid": 0.5}))
    stripes(m, BEND, TIP, "StrawMid", 4)
    m.add(lambda bm: bb.ellipsoid(bm, TIP, (R * 0.95, R * 0.95, R * 0.4), 16, 8), bb.prop_attr(RED, {"StrawTip": 1.0}))
    bb.finish_rig("DrinkingStraw", m, BONES, {"Rest": (0.5, rest_pose)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
