# "CloningHose": the hose along the machine's top: a soft coral tube from its closed left end over the patches to the pump on the right, where it bends down and forward.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningHose.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


CORAL = lb.hex_colour("#ef7a62")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningHose",))
    pts = [E(-2.65, 0, 0), E(-2.6, 0, 0)] + [E(x, 0, 0) for x in (-2.0, -1.0, 0.0, 1.0, 2.0)] + \
        [E(2.45, 0, -0.3), E(2.5, 0.05, -1.0), E(2.45, 0.15, -1.8), E(2.4, 0.2, -2.3)]
    ws = [(0.0, 0.0)] + [(0.11, 0.11)] * (len(pts) - 1)
    model.add(lambda bm: lb.sweep(bm, pts, ws, 14, across=(0, 0, 1)), colour(CORAL))
    model.to_object("CloningHose")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
