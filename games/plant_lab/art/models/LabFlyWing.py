# "LabFlyWing": one of the fly's wings, a thin pale-blue leaf of a wing with a whiter edge, its root
# at the origin, reaching out along -X and back along -Y (the fly's left wing seen from behind; the
# lab mirrors it for the right one). About 0.2 long. Lit from above in its vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P LabFlyWing.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
WING, EDGE = C("#cfe9f7"), C("#f4fbff")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabFlyWing",))
    model.add(lambda bm: lb.ellipsoid(bm, (-0.09, -0.045, 0.012), (0.1, 0.042, 0.004), 20, 8, (0, 0, 25)),
              lambda co: lb.prop_attr(lb.mix(WING, EDGE, lb.smooth((abs(co.x) - 0.08) / 0.1))))
    model.to_object("LabFlyWing")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
