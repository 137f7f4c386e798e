# "LabClockSecondHand": the wall clock's second hand, long and thin, coral, from a little behind the middle
# up to 0.35 (towards +Z, twelve o'clock), lying in front of the face (towards +Y); it turns about
# the origin.
# Run by the content build as
#   blender -b --factory-startup -P LabClockSecondHand.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

COLOUR = lb.hex_colour("#f26b5b")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabClockSecondHand",))
    model.add(lambda bm: lb.pod(bm, (0, 0.065, -0.05), (0, 0.065, 0.35), (0.008, 0.008)), lambda co: lb.prop_attr(COLOUR))
    model.to_object("LabClockSecondHand")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
