# "CloningWheelBlur": the wheel's motion blur: a thin pale cream disc just before the spokes.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningWheelBlur.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningWheelBlur",))
    model.add(lambda bm: lb.cylinder(bm, 0.8, 0.02, E(0, 0, 0), segs=40, rotation=(90, 0, 0)), colour(CREAM))
    model.to_object("CloningWheelBlur")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
