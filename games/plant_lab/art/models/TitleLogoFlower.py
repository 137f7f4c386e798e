# "TitleLogoFlower": one of the two potted flowers beside the title logo's flask, a finger can squash
# and spin it: a small terracotta pot, a short stem with a leaf and a round flower of five pink
# petals about a sun-yellow middle, facing the front. Lit from above in its vertex colours. Its foot
# is the origin (z up, front towards +y); 0.95 high, 0.5 wide.
# Run by the content build as
#   blender -b --factory-startup -P TitleLogoFlower.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

POT = lb.hex_colour("#d9774f")
POT_LIGHT = lb.hex_colour("#ee9a6e")
STEM = lb.hex_colour("#4f9e48")
LEAF = lb.hex_colour("#7fcb5a")
PETAL = lb.hex_colour("#f49ab0")
PETAL_LIGHT = lb.hex_colour("#ffc7d3")
MIDDLE = lb.hex_colour("#fdd55a")

POT_PROFILE = [(0.0, 0.0), (0.15, 0.0), (0.19, 0.26), (0.22, 0.27), (0.22, 0.34), (0.0, 0.34)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleLogoFlower",))
    model.add(lambda bm: lb.lathe(bm, POT_PROFILE, 32), gradient(POT, POT_LIGHT, 0.0, 0.34))
    stem = [Vector((0, 0, 0.3)), Vector((0, 0, 0.32)), Vector((0.02, 0, 0.5)), Vector((0, 0, 0.68)),
            Vector((0, 0, 0.69))]
    model.add(lambda bm: lb.sweep(bm, stem, [(0, 0), (0.025, 0.025), (0.022, 0.022), (0.02, 0.02), (0, 0)], 10),
              lambda co: lb.prop_attr(STEM))
    model.add(lambda bm: lb.ellipsoid(bm, (0.09, 0, 0.48), (0.1, 0.02, 0.045), 16, 8, (0, -30, 0)),
              lambda co: lb.prop_attr(LEAF))
    centre = Vector((0, 0.03, 0.72))
    for k in range(5):
        a = 2 * math.pi * k / 5 + math.pi / 2
        at = centre + Vector((0.12 * math.cos(a), 0, 0.12 * math.sin(a)))
        model.add(lambda bm, at=at, a=a: lb.ellipsoid(bm, at, (0.11, 0.025, 0.075), 18, 8,
                                                      (0, -math.degrees(a), 0)),
                  gradient(PETAL, PETAL_LIGHT, 0.6, 0.85))
    model.add(lambda bm: lb.ellipsoid(bm, centre + Vector((0, 0.03, 0)), (0.075, 0.04, 0.075), 18, 10),
              lambda co: lb.prop_attr(MIDDLE))
    model.to_object("TitleLogoFlower")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
