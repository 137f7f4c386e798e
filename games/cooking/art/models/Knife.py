# "Knife": the kitchen's knife, friendly and round: a wide steel blade with a rounded tip and a
# shine along its back, a warm red handle with two light rivets. Lies along X (the tip at -X, the
# camera's right), the blade's edge down; 2.4 long; the grip's middle at the origin.
# Run by the content build as
#   blender -b --factory-startup -P Knife.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

STEEL = bb.hex_colour("#cfdbe6")
STEEL_LIGHT = bb.hex_colour("#f4f8fc")
STEEL_DARK = bb.hex_colour("#9aaabb")
HANDLE = bb.hex_colour("#e4574a")
RIVET = bb.hex_colour("#ffe3b0")


def blade_outline():
    """The blade's outline in (x, z): a straight back, a belly curving up to a round tip."""
    pts = [(-0.35, 0.22), (-0.35, -0.2)]
    for i in range(1, 13):
        t = i / 12
        pts.append((-0.35 - 1.25 * t, -0.2 + 0.32 * t ** 2.2))
    for i in range(1, 5):  # the round tip, about (-1.6, 0.17)
        a = -math.pi / 2 - math.pi * i / 4
        pts.append((-1.6 + 0.05 * math.cos(a), 0.17 + 0.05 * math.sin(a)))
    return pts


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Knife",))
    outline = blade_outline()
    m.add(lambda bm: bb.slab(bm, outline[::-1], -0.025, 0.025),
          lambda co: bb.prop_attr(bb.mix(STEEL_DARK, STEEL_LIGHT, bb.smooth((co.z + 0.2) / 0.42))))
    m.add(lambda bm: bb.rounded_box(bm, (1.2, 0.07, 0.06), (-0.95, 0.0, 0.17), 0.025, 2), bb.prop_attr(STEEL_LIGHT))
    m.add(lambda bm: bb.pod(bm, (-0.4, 0, 0.02), (0.75, 0, 0.02), (0.16, 0.12), 20, 14, 0.5, (0, 0, 1)),
          lambda co: bb.prop_attr(bb.mix(bb.mix(HANDLE, (0.4, 0.1, 0.1), 0.3), bb.mix(HANDLE, (1, 0.9, 0.8), 0.3),
                                         bb.smooth((co.z + 0.1) / 0.25))))
    for x in (-0.05, 0.4):
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x, 0.1, 0.03), (0.045, 0.03, 0.045), 12, 8), bb.prop_attr(RIVET))
    bb.finish_prop("Knife", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
