# "CrossBreedSeedB": a kind-B seed from a bag: a round cream pea 0.42 across with three sky dots and a
# mint cap, centred on the origin (the seed's kind tints it mint).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedSeedB.py -- <out.glb>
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
    model = lb.Model(("CrossBreedSeedB",))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), (0.21, 0.2, 0.2)),
              lambda co: lb.prop_attr(lb.mix(SACK, CREAM, lb.smooth((co.z + 0.2) / 0.4))))
    for x, z in ((-0.09, 0.06), (0.08, -0.04), (0.0, -0.12)):
        model.add(lambda bm, x=x, z=z: lb.ellipsoid(bm, (x, 0.17, z), (0.045, 0.04, 0.045), 10, 6), colour(SKY_SHADE))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0.17), (0.08, 0.08, 0.05), 12, 6), colour(MINT_SHADE))
    model.to_object("CrossBreedSeedB")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
