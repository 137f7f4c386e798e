# "CrossBreedLever": the cross-breed lever's arm: a cream rod 1.7 long from its pivot at the origin up to a round coral grip.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedLever.py -- <out.glb>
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
    model = lb.Model(("CrossBreedLever",))
    model.add(lambda bm: lb.cylinder(bm, 0.09, 1.6, (0, 0, 0.8), 16), colour(CREAM))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 1.72), (0.3, 0.3, 0.3)), colour(CORAL))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), (0.2, 0.2, 0.2)), colour(MINT_SHADE))
    model.to_object("CrossBreedLever")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
