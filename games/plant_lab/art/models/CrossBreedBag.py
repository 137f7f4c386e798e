# "CrossBreedBag": a seed bag on the carousel: a round sack 1.4 high tied at the top under the rope, a cream label
# 1.05 wide and 0.85 high at its front (its face 0.77 before the sack's axis, its middle 0.9 below the origin), which
# the station covers with the plant's picture, hanging from the origin.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedBag.py -- <out.glb>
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
    model = lb.Model(("CrossBreedBag",))
    model.add(lambda bm: lb.lathe(bm, [(0, -1.45), (0.45, -1.38), (0.72, -1.0), (0.68, -0.45), (0.3, -0.18), (0.12, -0.05), (0, 0.6)], 24),
              lambda co: lb.prop_attr(lb.mix(SACK_SHADE, SACK, lb.smooth((co.z + 1.4) / 1.2))))
    model.add(lambda bm: lb.lathe(bm, [(0.0, -0.26), (0.2, -0.26), (0.2, -0.14), (0.0, -0.14)], 16), colour(ROPE))
    model.add(lambda bm: lb.rounded_box(bm, (1.05, 0.06, 0.85), (0, 0.74, -0.9), 0.05), colour(CREAM))
    model.to_object("CrossBreedBag")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
