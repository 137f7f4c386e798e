# "CloningSeedlingLegs": a seedling's growing legs: two little green roots standing up out of the soil, about 0.2 high.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningSeedlingLegs.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


LEAF = lb.hex_colour("#8ccf5a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningSeedlingLegs",))
    for x in (-0.05, 0.05):
        model.add(lambda bm, x=x: lb.pod(bm, E(x, -0.02, 0), E(x * 1.6, 0.2, 0), (0.025, 0.025), fullness=0.5),
                  colour(LEAF))
    model.to_object("CloningSeedlingLegs")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
