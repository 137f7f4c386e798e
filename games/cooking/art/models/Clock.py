# "Clock": the kitchen's wall clock face, a round warm-red rim around a cream dial with twelve
# soft hour marks and a little pin in the middle. Radius 1, facing the camera, centred on the
# origin (its hands are ClockHand). Run by the content build as
#   blender -b --factory-startup -P Clock.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

RIM = bb.hex_colour("#ec7a5c")
DIAL = bb.hex_colour("#fff6e6")
MARK = bb.hex_colour("#8a5a44")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Clock",))
    m.add(lambda bm: bb.cylinder(bm, 1.0, 0.25, (0, -0.125, 0), 40, rotation=(90, 0, 0)),
          lambda co: bb.prop_attr(bb.mix(bb.mix(RIM, (0.4, 0.15, 0.1), 0.25), RIM, bb.smooth((co.z + 1) / 2))))
    m.add(lambda bm: bb.cylinder(bm, 0.86, 0.08, (0, 0.02, 0), 40, rotation=(90, 0, 0)), bb.prop_attr(DIAL))
    for i in range(12):
        a = 2 * math.pi * i / 12
        big = i % 3 == 0
        r = 0.72
        m.add(lambda bm, a=a, big=big: bb.ellipsoid(bm, (r * math.sin(a), 0.08, r * math.cos(a)),
                                                    (0.07 if big else 0.045,) * 3, 10, 6), bb.prop_attr(MARK))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0.16, 0), (0.08, 0.05, 0.08), 12, 6), bb.prop_attr(MARK))
    bb.finish_prop("Clock", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
