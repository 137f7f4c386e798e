# "TitleLeaf": one of the leaves the title's intro brings in round the logo: a plump pointed leaf of
# fresh green with a lighter middle vein. Centred on the origin, lying in x-z (front towards +y);
# 0.7 long.
# Run by the content build as
#   blender -b --factory-startup -P TitleLeaf.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

LEAF = lb.hex_colour("#6cc04f")
LEAF_LIGHT = lb.hex_colour("#a6e07b")
VEIN = lb.hex_colour("#d8f2b8")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleLeaf",))
    model.add(lambda bm: lb.pod(bm, (-0.35, 0, 0), (0.35, 0, 0), (0.16, 0.03), 16, 14, 0.7, (0.0, 0.0, 1.0)),
              gradient(LEAF, LEAF_LIGHT, -0.15, 0.15))
    model.add(lambda bm: lb.sweep(bm, [Vector((-0.3, 0.03, 0)), Vector((-0.29, 0.03, 0)), Vector((0.28, 0.03, 0)),
                                       Vector((0.29, 0.03, 0))], [(0, 0), (0.012, 0.01), (0.008, 0.01), (0, 0)], 8),
              lambda co: lb.prop_attr(VEIN))
    model.to_object("TitleLeaf")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
