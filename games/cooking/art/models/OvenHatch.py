# "OvenHatch": the oven's door, 7.6 wide and 4.9 high around its middle, facing the camera (Blender
# +Y): a coral door with a round-cornered window of warm dark glass and a cream handle bar along
# its top. The scene hinges it at its foot.
# Run by the content build as
#   blender -b --factory-startup -P OvenHatch.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

DOOR = bb.hex_colour("#f49a6c")
GLASS = bb.hex_colour("#8a5e55")
SHINE = bb.hex_colour("#c99a8a")
HANDLE = bb.hex_colour("#fff1d6")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("OvenHatch",))
    m.add(lambda bm: bb.rounded_box(bm, (7.6, 0.3, 4.9), (0, 0, 0), 0.4, 3), bb.shaded(DOOR, -2.45, 2.45))
    m.add(lambda bm: bb.rounded_box(bm, (5.6, 0.1, 2.6), (0, 0.16, -0.3), 0.35, 3), bb.prop_attr(GLASS))
    m.add(lambda bm: bb.rounded_box(bm, (1.6, 0.04, 0.18), (1.6, 0.22, 0.6), 0.05, 1), bb.prop_attr(SHINE))
    m.add(lambda bm: bb.rounded_box(bm, (5.0, 0.4, 0.35), (0, 0.4, 1.85), 0.15, 2), bb.prop_attr(HANDLE))
    bb.finish_prop("OvenHatch", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
