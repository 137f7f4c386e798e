# "CrossBreedMachineBody": the cross-breed machine's back: a tall rounded mint panel from the floor up to the bottles' level (28 high, its front at z = 0), with a coral band at the bottom round its door and a cream cap under the bottles, standing on y = 0.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedMachineBody.py -- <out.glb>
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
    model = lb.Model(("CrossBreedMachineBody",))
    model.add(lambda bm: lb.rounded_box(bm, (7.5, 1.0, 27.0), (0, -0.5, 13.5), 0.35),
              lambda co: lb.prop_attr(lb.mix(MINT_SHADE, MINT, lb.smooth(co.z / 27.0))))
    model.add(lambda bm: lb.rounded_box(bm, (8.2, 1.3, 2.6), (0, -0.5, 1.3), 0.3), colour(CORAL))
    model.add(lambda bm: lb.rounded_box(bm, (14.0, 6.0, 0.8), (0, 0.5, 27.6), 0.2), colour(CREAM))
    model.add(lambda bm: lb.rounded_box(bm, (2.2, 0.3, 2.4), (0, 0.05, 1.25), 0.15), colour(PLUM))
    model.to_object("CrossBreedMachineBody")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
