# "LabClock": the lab's round wall clock, 0.9 across: a warm wooden rim, a cream face with twelve
# round marks (the four quarters larger) and a centre cap, facing +Y (its front, towards the room),
# centred on the origin. Its hands (LabClockHourHand, LabClockMinuteHand, LabClockSecondHand) turn
# in front of it about its middle.
# Run by the content build as
#   blender -b --factory-startup -P LabClock.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

WOOD = lb.hex_colour("#c98a4b")
CREAM = lb.hex_colour("#fff4df")
MARK = lb.hex_colour("#8a5a3b")
CORAL = lb.hex_colour("#f26b5b")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabClock",))
    model.add(lambda bm: lb.cylinder(bm, 0.45, 0.07, (0, 0, 0), segs=40, rotation=(90, 0, 0)),
              lambda co: lb.prop_attr(WOOD))
    model.add(lambda bm: lb.cylinder(bm, 0.39, 0.02, (0, 0.035, 0), segs=40, rotation=(90, 0, 0)),
              lambda co: lb.prop_attr(CREAM))
    for i in range(12):
        a = math.radians(30 * i)
        r = 0.03 if i % 3 == 0 else 0.018
        centre = (0.33 * math.sin(a), 0.05, 0.33 * math.cos(a))
        model.add(lambda bm, c=centre, r=r: lb.ellipsoid(bm, c, (r, 0.008, r)), lambda co: lb.prop_attr(MARK))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0.075, 0), (0.03, 0.015, 0.03)), lambda co: lb.prop_attr(CORAL))
    model.to_object("LabClock")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
