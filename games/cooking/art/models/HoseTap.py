# "HoseTap": the tap the water hose hangs from, on the kitchen's wall at the camera's right: a round
# brass-coloured wall plate with a short spout and a blue handle on top. Its spout's mouth (where
# the hose's tube starts) is at the origin; the plate is 1.6 across, behind the food's plane.
# Run by the content build as
#   blender -b --factory-startup -P HoseTap.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

BRASS = bb.hex_colour("#f2c46a")
BRASS_DARK = bb.hex_colour("#c9913e")
BRASS_LIGHT = bb.hex_colour("#ffe7a8")
HANDLE = bb.hex_colour("#5aa8e6")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("HoseTap",))
    m.add(lambda bm: bb.cylinder(bm, 0.8, 0.2, (0, -0.6, 0.9), 32, rotation=(90, 0, 0)),
          lambda co: bb.prop_attr(bb.mix(BRASS_DARK, BRASS, bb.smooth((co.z - 0.1) / 1.6))))
    m.add(lambda bm: bb.cylinder(bm, 0.22, 0.9, (0, -0.2, 0.9), 20, rotation=(90, 0, 0)), bb.prop_attr(BRASS))
    m.add(lambda bm: bb.cylinder(bm, 0.2, 0.8, (0, 0.2, 0.45), 20), bb.prop_attr(BRASS_LIGHT))
    m.add(lambda bm: bb.cylinder(bm, 0.25, 0.12, (0, 0.2, 0.06), 20), bb.prop_attr(BRASS_DARK))
    m.add(lambda bm: bb.rounded_box(bm, (0.9, 0.25, 0.22), (0, -0.2, 1.55), 0.1, 2), bb.prop_attr(HANDLE))
    m.add(lambda bm: bb.cylinder(bm, 0.1, 0.4, (0, -0.2, 1.3), 12), bb.prop_attr(BRASS_DARK))
    bb.finish_prop("HoseTap", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
