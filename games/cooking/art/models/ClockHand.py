# "ClockHand": one hand of the wall clock, a rounded brown bar from the pin (the origin) up to a
# round tip; 1 long, the scene scales it for the hour and the minute hand. Run by the content build
# as
#   blender -b --factory-startup -P ClockHand.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

HAND = bb.hex_colour("#6e4636")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("ClockHand",))
    m.add(lambda bm: bb.rounded_box(bm, (0.12, 0.06, 1.05), (0, 0, 0.42), 0.04, 2), bb.prop_attr(HAND))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0, 0.92), (0.09, 0.05, 0.09), 12, 6), bb.prop_attr(HAND))
    bb.finish_prop("ClockHand", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
