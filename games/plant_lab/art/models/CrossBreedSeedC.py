# "CrossBreedSeedC": a kind-C seed from a bag: a slim cream drop 0.6 long with a coral tip and a coral band,
# centred on the origin (the seed's kind tints it pink).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedSeedC.py -- <out.glb>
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
    model = lb.Model(("CrossBreedSeedC",))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, -0.03), (0.15, 0.14, 0.26)),
              lambda co: lb.prop_attr(lb.mix(SACK, CREAM, lb.smooth((co.z + 0.29) / 0.5))))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0.24), (0.06, 0.06, 0.07), 12, 6), colour(CORAL))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, -0.02), (0.155, 0.145, 0.035), 16, 4), colour(CORAL))
    model.to_object("CrossBreedSeedC")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
