# "CrossBreedPipe": one ring of a cross-breed pipe: a short sky tube with a cream collar, about 0.9 across, centred on the origin.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedPipe.py -- <out.glb>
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
    model = lb.Model(("CrossBreedPipe",))
    model.add(lambda bm: lb.lathe(bm, [(0, -0.5), (0.42, -0.5), (0.45, 0), (0.42, 0.5), (0, 0.5)], 20),
              colour(SKY))
    model.add(lambda bm: lb.lathe(bm, [(0.0, -0.08), (0.49, -0.08), (0.49, 0.08), (0.0, 0.08)], 20), colour(CREAM))
    model.to_object("CrossBreedPipe")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
