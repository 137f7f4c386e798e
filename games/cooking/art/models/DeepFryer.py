# "DeepFryer": the fryer's pot seen from above: a round steel pot 8 across with a thick rolled rim,
# two side grips and a dark inside, its opening facing the camera (Blender +Y, the engine's -z).
# The oil is a model of its own ("FryerOil"), laid in the pot's opening.
# Run by the content build as
#   blender -b --factory-startup -P DeepFryer.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

STEEL = bb.hex_colour("#c9ccd6")
STEEL_LIGHT = bb.hex_colour("#eef0f6")
INSIDE = bb.hex_colour("#6f6a72")
GRIP = bb.hex_colour("#e0664f")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("DeepFryer",))
    # The pot's floor and inside wall, then the rolled rim in front.
    m.add(lambda bm: bb.cylinder(bm, 4.0, 0.6, (0, -0.5, 0), 48, rotation=(90, 0, 0)), bb.prop_attr(INSIDE))
    m.add(lambda bm: bb.cylinder(bm, 4.3, 0.4, (0, -0.2, 0), 48, radius_top=4.1, rotation=(90, 0, 0)),
          bb.prop_attr(STEEL))
    m.add(lambda bm: bb.cylinder(bm, 3.8, 0.42, (0, -0.18, 0), 48, rotation=(90, 0, 0)), bb.prop_attr(INSIDE))
    for x in (-4.6, 4.6):
        m.add(lambda bm, x=x: bb.rounded_box(bm, (0.9, 0.35, 1.6), (x, 0.0, 0), 0.2, 2), bb.prop_attr(GRIP))
    # A shine on the rim at the top left.
    m.add(lambda bm: bb.rounded_box(bm, (1.6, 0.05, 0.12), (1.8, 0.02, 3.6), 0.03, 1), bb.prop_attr(STEEL_LIGHT))
    bb.finish_prop("DeepFryer", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
