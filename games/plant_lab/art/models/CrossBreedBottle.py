# "CrossBreedBottle": a glass bottle a plant stands in at the cross-breed station: a mint foot, six pale sky ribs curving up to a cream neck ring 2.9 high, open between the ribs so the plant shows, standing on y = 0.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedBottle.py -- <out.glb>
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
    model = lb.Model(("CrossBreedBottle",))
    model.add(lambda bm: lb.lathe(bm, [(0, 0), (1.15, 0), (1.2, 0.12), (1.12, 0.26), (0, 0.26)], 32),
              colour(MINT_SHADE))
    model.add(lambda bm: lb.lathe(bm, [(1.05, 0.24), (1.12, 0.24), (1.12, 0.36), (1.05, 0.36)], 32), colour(MINT))
    model.add(lambda bm: lb.lathe(bm, [(0.62, 2.78), (0.72, 2.8), (0.72, 2.98), (0.62, 3.0)], 28), colour(CREAM))
    for k in range(6):
        a = 2 * math.pi * (k + 0.5) / 6
        pts = []
        for i in range(9):
            t = i / 8
            r = 1.08 - 0.46 * lb.smooth((t - 0.45) / 0.55)
            pts.append(E(r * math.cos(a), 0.3 + 2.55 * t, r * math.sin(a)))
        model.add(lambda bm, pts=pts: lb.sweep(bm, pts, [(0.045, 0.045)] * len(pts), 8),
                  lambda co: lb.prop_attr(lb.mix(SKY_SHADE, SKY, lb.smooth(co.z / 2.8))))
    model.to_object("CrossBreedBottle")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
