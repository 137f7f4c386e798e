# "CrossBreedRail": one piece of the seeds' rail: a cream trough 2 long along x with mint edges, its top at y = 0.1.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedRail.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import (  # noqa: E402
    CORAL, CREAM, HONEY, MINT, MINT_SHADE, PLUM, ROPE, SACK, SACK_SHADE, SKY, SKY_SHADE,
)


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CrossBreedRail",))
    model.add(lambda bm: lb.rounded_box(bm, (2.05, 0.7, 0.16), (0, 0, 0.02), 0.05), colour(CREAM))
    model.add(lambda bm: lb.rounded_box(bm, (2.05, 0.08, 0.22), (0, 0.34, 0.12), 0.03), colour(MINT))
    model.add(lambda bm: lb.rounded_box(bm, (2.05, 0.08, 0.22), (0, -0.34, 0.12), 0.03), colour(MINT))
    model.to_object("CrossBreedRail")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
