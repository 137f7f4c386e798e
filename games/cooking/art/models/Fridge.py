# "Fridge": the body of the character view's fridge, open at the front: cream outside, a cool
# light-blue inside with a soft glow at the top and eight white shelves under the food's slots.
# 5 wide, 14 tall, 3 deep; its front at the origin's plane, centred on the origin (the door is
# FridgeDoor). Run by the content build as
#   blender -b --factory-startup -P Fridge.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

CREAM = bb.hex_colour("#f7eedd")
CREAM_SHADE = bb.hex_colour("#e2d2b6")
INSIDE = bb.hex_colour("#d6eef6")
INSIDE_LIGHT = bb.hex_colour("#f2fbff")
SHELF = bb.hex_colour("#ffffff")
FOOT = bb.hex_colour("#b98a62")

W, H, D, WALL = 5.0, 14.0, 3.0, 0.35
SLOT_TOP, SLOT_STEP, SLOTS = 5.5, 1.6, 8


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Fridge",))
    outside = lambda co: bb.prop_attr(bb.mix(CREAM_SHADE, CREAM, bb.smooth((co.z + H / 2) / H * 1.4)))
    inside = lambda co: bb.prop_attr(bb.mix(INSIDE, INSIDE_LIGHT, bb.smooth((co.z + H / 2) / H)))
    m.add(lambda bm: bb.rounded_box(bm, (W, WALL, H), (0, -D + WALL / 2, 0), 0.1), inside)
    for side in (-1, 1):
        m.add(lambda bm, s=side: bb.rounded_box(bm, (WALL, D, H), (s * (W - WALL) / 2, -D / 2, 0), 0.12), outside)
    for end in (-1, 1):
        m.add(lambda bm, e=end: bb.rounded_box(bm, (W, D, WALL), (0, -D / 2, e * (H - WALL) / 2), 0.12), outside)
    for i in range(SLOTS):
        z = SLOT_TOP - i * SLOT_STEP - 0.7
        m.add(lambda bm, z=z: bb.rounded_box(bm, (W - 2 * WALL, D * 0.8, 0.08), (0, -D * 0.45, z), 0.03),
              bb.prop_attr(SHELF))
    for x in (-1.8, 1.8):
        m.add(lambda bm, x=x: bb.rounded_box(bm, (0.6, 1.2, 0.4), (x, -D / 2, -H / 2 - 0.2), 0.12), bb.prop_attr(FOOT))
    bb.finish_prop("Fridge", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
