# "OvenHatch": the oven's door, 7.6 wide and 4.9 high around its middle, facing the camera (Blender
# +Y): a coral door framing a window opening (5.4 by 2.4, its middle 0.3 below the door's) with a
# darker coral lip round it, and a cream handle bar along its top. The glass in the
# opening is a model of its own, OvenWindow, which the game draws see-through so the food inside
# shows. The scene hinges the door at its foot.
# Run by the content build as
#   blender -b --factory-startup -P OvenHatch.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

DOOR = bb.hex_colour("#f49a6c")
LIP = bb.hex_colour("#d9734f")
HANDLE = bb.hex_colour("#fff1d6")
# The opening: x from -2.7 to 2.7, z from -1.5 to 0.9.
OPEN_X, OPEN_Z0, OPEN_Z1 = 2.7, -1.5, 0.9


def build(out_path):
    bb.start_scene()
    m = bb.Model(("OvenHatch",))
    door = bb.shaded(DOOR, -2.45, 2.45)
    # The frame: a top and a bottom rail the door's full width, and two stiles between them.
    m.add(lambda bm: bb.rounded_box(bm, (7.6, 0.3, 2.45 - OPEN_Z1), (0, 0, (2.45 + OPEN_Z1) / 2), 0.4, 3), door)
    m.add(lambda bm: bb.rounded_box(bm, (7.6, 0.3, OPEN_Z0 + 2.45), (0, 0, (OPEN_Z0 - 2.45) / 2), 0.4, 3), door)
    for side in (-1, 1):
        m.add(lambda bm, s=side: bb.rounded_box(bm, (3.8 - OPEN_X, 0.3, OPEN_Z1 - OPEN_Z0 + 0.4),
                                                (s * (3.8 + OPEN_X) / 2, 0, (OPEN_Z0 + OPEN_Z1) / 2), 0.1, 2),
              door)
    # The lip round the opening.
    w, h, t = 2 * OPEN_X, OPEN_Z1 - OPEN_Z0, 0.14
    mid = (OPEN_Z0 + OPEN_Z1) / 2
    for size, centre in (((w + 2 * t, 0.12, t), (0, 0.16, OPEN_Z1 + t / 2)),
                         ((w + 2 * t, 0.12, t), (0, 0.16, OPEN_Z0 - t / 2)),
                         ((t, 0.12, h), (-OPEN_X - t / 2, 0.16, mid)),
                         ((t, 0.12, h), (OPEN_X + t / 2, 0.16, mid))):
        m.add(lambda bm, size=size, centre=centre: bb.rounded_box(bm, size, centre, 0.04, 1), bb.prop_attr(LIP))
    m.add(lambda bm: bb.rounded_box(bm, (5.0, 0.4, 0.35), (0, 0.4, 1.85), 0.15, 2), bb.prop_attr(HANDLE))
    bb.finish_prop("OvenHatch", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
