# "TitleLogoBanner": the ribbon the title logo stands on: a wide soft leaf-green band with a cream
# stripe along it and rounded ends curling back. Lit from above in its vertex colours. Centred on the
# origin (z up, front towards +y); 3.4 wide, 0.42 high.
# Run by the content build as
#   blender -b --factory-startup -P TitleLogoBanner.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

GREEN = lb.hex_colour("#5db35a")
GREEN_LIGHT = lb.hex_colour("#8fd46f")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleLogoBanner",))
    model.add(lambda bm: lb.rounded_box(bm, (3.0, 0.12, 0.42), (0, 0, 0), 0.06, 3),
              gradient(GREEN, GREEN_LIGHT, -0.2, 0.2))
    model.add(lambda bm: lb.rounded_box(bm, (2.8, 0.02, 0.07), (0, 0.065, 0.0), 0.01, 1),
              lambda co: lb.prop_attr(CREAM))
    for s in (-1, 1):
        model.add(lambda bm, s=s: lb.cylinder(bm, 0.2, 0.14, (s * 1.55, -0.04, -0.04), 24, rotation=(90, 0, 0)),
                  gradient(GREEN, GREEN_LIGHT, -0.25, 0.15))
    model.to_object("TitleLogoBanner")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
