# "CloningHose": the hose along the machine's top: a soft coral tube from its closed left end over the patches to the pump on the right, where it bends down and forward.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningHose.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningHose",))
    # A ring every 0.08 all along: the wall swells round the water running through, which needs
    # rings closer together than a bulge is long.
    along = [(-2.6 + 0.08 * i, 0, 0) for i in range(58)]
    bend = [(1.96, 0, 0), (2.25, 0, -0.08), (2.45, 0, -0.3), (2.5, 0.05, -1.0), (2.45, 0.15, -1.8), (2.4, 0.2, -2.3)]
    for a, b in zip(bend, bend[1:]):
        steps = max(1, math.ceil(math.dist(a, b) / 0.08))
        along += [tuple(a[k] + (b[k] - a[k]) * j / steps for k in range(3)) for j in range(1, steps + 1)]
    pts = [E(-2.65, 0, 0)] + [E(*q) for q in along]
    ws = [(0.0, 0.0)] + [(0.11, 0.11)] * (len(pts) - 1)
    model.add(lambda bm: lb.sweep(bm, pts, ws, 14, across=(0, 0, 1)), colour(CORAL))
    model.to_object("CloningHose")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
