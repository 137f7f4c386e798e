# "TitleEyeWhite": a googly eye's white on the title logo: a round, slightly domed disc. Centred on
# the origin (z up, its dome towards +y); 0.6 across.
# Run by the content build as
#   blender -b --factory-startup -P TitleEyeWhite.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

WHITE = lb.hex_colour("#fffdf6")
SHADE = lb.hex_colour("#e9e2d2")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleEyeWhite",))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), (0.3, 0.07, 0.3), 32, 16), gradient(SHADE, WHITE, -0.3, 0.2))
    model.to_object("TitleEyeWhite")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
