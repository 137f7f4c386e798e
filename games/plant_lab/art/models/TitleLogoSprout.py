# "TitleLogoSprout": the sprout growing from the title logo's flask, a finger can bend it: a curving
# green stem with two round leaves and a small closed bud on top. Lit from above in its vertex
# colours. Its foot is the origin (z up, front towards +y); 0.7 high, 0.6 wide.
# Run by the content build as
#   blender -b --factory-startup -P TitleLogoSprout.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

STEM = lb.hex_colour("#4f9e48")
LEAF = lb.hex_colour("#6cc04f")
LEAF_LIGHT = lb.hex_colour("#a6e07b")
BUD = lb.hex_colour("#f49ab0")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleLogoSprout",))
    stem = [Vector((0, 0, -0.02)), Vector((0, 0, 0.0)), Vector((0.03, 0, 0.25)), Vector((-0.02, 0, 0.5)),
            Vector((0.0, 0, 0.62)), Vector((0.0, 0, 0.63))]
    model.add(lambda bm: lb.sweep(bm, stem, [(0, 0), (0.035, 0.035), (0.03, 0.03), (0.028, 0.028), (0.025, 0.025),
                                             (0, 0)], 12), lambda co: lb.prop_attr(STEM))
    for s in (-1, 1):
        model.add(lambda bm, s=s: lb.ellipsoid(bm, (s * 0.17, 0, 0.4 + 0.04 * s), (0.17, 0.03, 0.085), 24, 10,
                                               (0, -s * 30, 0)), gradient(LEAF, LEAF_LIGHT, 0.3, 0.55))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0.66), (0.07, 0.07, 0.09), 16, 10), lambda co: lb.prop_attr(BUD))
    model.to_object("TitleLogoSprout")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
