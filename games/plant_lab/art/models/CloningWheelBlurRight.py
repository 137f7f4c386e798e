# "CloningWheelBlurRight": the wheel's streaks for a clockwise spin: three soft coral arcs along the rim.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningWheelBlurRight.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningWheelBlurRight",))
    for k in range(3):
        pts = [E(0.74 * math.cos(a), 0.74 * math.sin(a), -0.02)
               for a in [k * 2.094 + 1 * j * 0.12 for j in range(7)]]
        model.add(lambda bm, pts=pts: lb.sweep(bm, pts, [(0.0, 0.0)] + [(0.04, 0.02)] * 5 + [(0.0, 0.0)], 8,
                                               across=(0, 1, 0)), colour(CORAL))
    model.to_object("CloningWheelBlurRight")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
