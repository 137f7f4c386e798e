# "CloningWheel": the cloning machine's hand wheel facing the camera: a coral rim on six cream spokes round a yellow hub, and a round mint handle near the rim; about 1.7 across, turning about its middle.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningWheel.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL, CREAM, MINT  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


YELLOW = lb.hex_colour("#fdd55a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningWheel",))
    ring = [E(0.82 * math.cos(a * math.pi / 20), 0.82 * math.sin(a * math.pi / 20), 0) for a in range(41)]
    model.add(lambda bm: lb.sweep(bm, ring, [(0.09, 0.09)] * 41, 12, across=(0, 1, 0)), colour(CORAL))
    for k in range(6):
        a = k * math.pi / 3
        model.add(lambda bm, a=a: lb.pod(bm, E(0.1 * math.cos(a), 0.1 * math.sin(a), 0),
                                         E(0.8 * math.cos(a), 0.8 * math.sin(a), 0), (0.05, 0.05), fullness=0.3),
                  colour(CREAM))
    model.add(lambda bm: lb.cylinder(bm, 0.17, 0.16, E(0, 0, 0), rotation=(90, 0, 0)), colour(YELLOW))
    model.add(lambda bm: lb.pod(bm, E(0.62, 0.0, -0.05), E(0.62, 0.0, -0.32), (0.08, 0.08), fullness=0.5),
              colour(MINT))
    model.to_object("CloningWheel")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
