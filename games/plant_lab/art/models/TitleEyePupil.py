# "TitleEyePupil": a googly eye's pupil on the title logo: a round dark plum dot with a small white
# glint at its upper left as seen
# (the model's +x). Centred on the origin (z up, front towards +y); 0.26 across.
# Run by the content build as
#   blender -b --factory-startup -P TitleEyePupil.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

INK = lb.hex_colour("#3b2b40")
GLINT = lb.hex_colour("#ffffff")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleEyePupil",))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), (0.13, 0.04, 0.13), 24, 12), lambda co: lb.prop_attr(INK))
    model.add(lambda bm: lb.ellipsoid(bm, (0.045, 0.035, 0.045), (0.035, 0.012, 0.035), 12, 6),
              lambda co: lb.prop_attr(GLINT))
    model.to_object("TitleEyePupil")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
