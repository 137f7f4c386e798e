# "CloningCog": the cog beside the wheel: a yellow toothed disc with a cream middle, facing the camera, about 0.6 across.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningCog.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


YELLOW = lb.hex_colour("#fdd55a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningCog",))
    model.add(lambda bm: lb.cylinder(bm, 0.24, 0.12, E(0, 0, 0), segs=28, rotation=(90, 0, 0)), colour(YELLOW))
    for k in range(10):
        a = k * math.pi / 5
        model.add(lambda bm, a=a: lb.ellipsoid(bm, E(0.28 * math.cos(a), 0.28 * math.sin(a), 0), (0.06, 0.06, 0.06)),
                  colour(YELLOW))
    model.add(lambda bm: lb.cylinder(bm, 0.08, 0.16, E(0, 0, 0), rotation=(90, 0, 0)), colour(CREAM))
    model.to_object("CloningCog")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
