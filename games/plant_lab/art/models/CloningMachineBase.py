# "CloningMachineBase": the wheel's stand: a rounded wooden box on the floor with a post up to the wheel's axle (1.5 up), its foot on y = 0.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningMachineBase.py -- <out.glb>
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


WOOD = lb.hex_colour("#d89a5b")
WOOD_DARK = lb.hex_colour("#a86d3c")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningMachineBase",))
    model.add(lambda bm: lb.rounded_box(bm, (1.3, 0.7, 0.9), E(0, 0.45, 0), 0.08), colour(WOOD))
    model.add(lambda bm: lb.rounded_box(bm, (1.36, 0.76, 0.08), E(0, 0.9, 0), 0.03), colour(CREAM))
    model.add(lambda bm: lb.cylinder(bm, 0.12, 0.7, E(0, 1.2, -0.1)), colour(WOOD_DARK))
    model.add(lambda bm: lb.cylinder(bm, 0.08, 0.5, E(0, 1.5, -0.3), rotation=(90, 0, 0)), colour(WOOD_DARK))
    model.to_object("CloningMachineBase")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
