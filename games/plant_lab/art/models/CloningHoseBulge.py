# "CloningHoseBulge": a bulge of water: a round blue ball 0.3 across (in the hose, in the pump).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningHoseBulge.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


WATER = lb.hex_colour("#7cc8f0")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningHoseBulge",))
    model.add(lambda bm: lb.ellipsoid(bm, E(0, 0, 0), (0.15, 0.15, 0.15)), colour(WATER))
    model.to_object("CloningHoseBulge")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
