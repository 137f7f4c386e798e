# "CloningGate": the machine's gate: a wooden panel with a coral frame and a round cream window, hinged at the origin and reaching 1.2 to the right, its foot on y = 0.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningGate.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL, CREAM  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


WOOD = lb.hex_colour("#d89a5b")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningGate",))
    model.add(lambda bm: lb.rounded_box(bm, (1.2, 0.1, 1.2), E(0.6, 0.6, 0), 0.05), colour(WOOD))
    model.add(lambda bm: lb.rounded_box(bm, (1.26, 0.06, 0.1), E(0.6, 1.2, -0.03), 0.03), colour(CORAL))
    model.add(lambda bm: lb.cylinder(bm, 0.07, 1.3, E(0, 0.65, 0)), colour(CORAL))
    model.add(lambda bm: lb.cylinder(bm, 0.2, 0.12, E(0.6, 0.75, 0), rotation=(90, 0, 0)), colour(CREAM))
    model.to_object("CloningGate")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
