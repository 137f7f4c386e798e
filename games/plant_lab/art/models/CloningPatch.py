# "CloningPatch": a seedling patch: a round bed of dark soil in a wooden rim, its foot on y = 0, about 0.85 across.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningPatch.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


SOIL = lb.hex_colour("#8a5a3a")
SOIL_LIGHT = lb.hex_colour("#a8744c")
WOOD = lb.hex_colour("#d89a5b")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningPatch",))
    model.add(lambda bm: lb.lathe(bm, [(0, 0), (0.42, 0), (0.44, 0.12), (0.4, 0.16), (0, 0.16)], 32), colour(WOOD))
    model.add(lambda bm: lb.lathe(bm, [(0, 0.12), (0.37, 0.12), (0.3, 0.19), (0.12, 0.22), (0, 0.23)], 32),
              lambda co: lb.prop_attr(lb.mix(SOIL, SOIL_LIGHT, lb.smooth((co.z - 0.12) / 0.1))))
    model.to_object("CloningPatch")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
