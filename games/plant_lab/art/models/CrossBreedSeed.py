# "CrossBreedSeed": a seed from a bag: a plump honey bean 0.5 long with a plum stripe, centred on the origin.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedSeed.py -- <out.glb>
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
    model = lb.Model(("CrossBreedSeed",))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), (0.22, 0.18, 0.27)), colour(HONEY))
    model.add(lambda bm: lb.ellipsoid(bm, (0, -0.02, 0.05), (0.06, 0.185, 0.2)), colour(PLUM))
    model.to_object("CrossBreedSeed")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
