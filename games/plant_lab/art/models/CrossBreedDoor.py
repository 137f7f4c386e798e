# "CrossBreedDoor": the machine's door at the bottom: a honey-yellow rounded panel 1.8 wide and 2.1 high with a cream knob, standing on y = 0.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedDoor.py -- <out.glb>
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
    model = lb.Model(("CrossBreedDoor",))
    model.add(lambda bm: lb.rounded_box(bm, (1.8, 0.16, 2.1), (0, 0, 1.05), 0.12), colour(HONEY))
    model.add(lambda bm: lb.ellipsoid(bm, (-0.6, -0.12, 1.0), (0.1, 0.08, 0.1)), colour(CREAM))
    model.to_object("CrossBreedDoor")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
