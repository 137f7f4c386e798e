# "TitleEyeLid": a googly eye's lid on the title logo, the flask's mint green a shade deeper: half a
# flattened dome hanging from its straight edge at the origin down to z = -0.3 (one eye's radius),
# so that scaling it in height closes it over the eye. Front towards +y; 0.64 wide.
# Run by the content build as
#   blender -b --factory-startup -P TitleEyeLid.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

LID = lb.hex_colour("#7ccaa6")
LID_LIGHT = lb.hex_colour("#a9e2c6")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleEyeLid",))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0.05, -0.15), (0.32, 0.08, 0.15), 32, 12),
              gradient(LID, LID_LIGHT, -0.3, 0.0))
    model.to_object("TitleEyeLid")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
