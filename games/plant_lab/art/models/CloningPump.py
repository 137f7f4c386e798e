# "CloningPump": the pump above the wheel: a round mint column with a cream cap and a coral band, standing on y = 0, about 0.9 high (the wheel squashes it as it pumps).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningPump.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL, CREAM, MINT, MINT_SHADE  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningPump",))
    model.add(lambda bm: lb.lathe(bm, [(0, 0), (0.22, 0), (0.24, 0.05), (0.2, 0.8), (0, 0.82)], 28),
              lambda co: lb.prop_attr(lb.mix(MINT_SHADE, MINT, lb.smooth(co.z / 0.8))))
    model.add(lambda bm: lb.lathe(bm, [(0, 0.78), (0.26, 0.78), (0.27, 0.86), (0.2, 0.92), (0, 0.93)], 28),
              colour(CREAM))
    model.add(lambda bm: lb.lathe(bm, [(0, 0.3), (0.235, 0.3), (0.235, 0.38), (0, 0.38)], 28), colour(CORAL))
    model.to_object("CloningPump")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
