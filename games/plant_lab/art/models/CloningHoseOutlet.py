# "CloningHoseOutlet": an outlet of the hose: a cream collar round the hose and a little mint nozzle hanging down to 0.32 below it.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningHoseOutlet.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM, MINT  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningHoseOutlet",))
    model.add(lambda bm: lb.cylinder(bm, 0.15, 0.14, E(0, 0, 0), rotation=(0, 90, 0)), colour(CREAM))
    model.add(lambda bm: lb.cylinder(bm, 0.05, 0.22, E(0, -0.18, 0), radius_top=0.07), colour(MINT))
    model.add(lambda bm: lb.cylinder(bm, 0.09, 0.05, E(0, -0.3, 0)), colour(MINT))
    model.to_object("CloningHoseOutlet")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
