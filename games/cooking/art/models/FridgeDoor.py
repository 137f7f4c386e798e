# "FridgeDoor": the fridge's door, a rounded cream panel with a warm handle along one long edge and
# a red heart magnet. 5 wide, 14 tall, 0.4 thick, centred on the origin (the scene hangs it on its
# hinge). Run by the content build as
#   blender -b --factory-startup -P FridgeDoor.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

CREAM = bb.hex_colour("#fbf3e4")
CREAM_SHADE = bb.hex_colour("#e6d6bb")
HANDLE = bb.hex_colour("#f0a04b")
HEART = bb.hex_colour("#ee6a6a")
W, H, T = 5.0, 14.0, 0.4


def heart():
    pts = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        x = 16 * math.sin(t) ** 3
        z = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x / 40, z / 40))
    return pts[::-1]


def build(out_path):
    bb.start_scene()
    m = bb.Model(("FridgeDoor",))
    m.add(lambda bm: bb.rounded_box(bm, (W, T, H), (0, 0, 0), 0.25, 3),
          lambda co: bb.prop_attr(bb.mix(CREAM_SHADE, CREAM, bb.smooth((co.z + H / 2) / H * 1.3))))
    # The handle near the edge away from the hinge (the camera's right is Blender's -X).
    m.add(lambda bm: bb.rounded_box(bm, (0.35, 0.4, 3.2), (-W / 2 + 0.6, T / 2 + 0.2, 1.0), 0.15, 2),
          bb.prop_attr(HANDLE))
    m.add(lambda bm: bb.slab(bm, [(x + 0.6, z + 4.6) for x, z in heart()], T / 2, T / 2 + 0.12), bb.prop_attr(HEART))
    bb.finish_prop("FridgeDoor", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
