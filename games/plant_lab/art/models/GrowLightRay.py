# "GrowLightRay": the lamp's ray of light: a soft cone widening downwards from the lamp's mouth at
# the origin to 1 below it, 1.6 across at its foot, in pale warm white (the ray's material tints it).
# Run by the content build as
#   blender -b --factory-startup -P GrowLightRay.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

LIGHT = lb.hex_colour("#fff6c8")

CONE = [(0.0, 0.0), (0.32, 0.0), (0.8, -1.0), (0.0, -1.0)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("GrowLightRay",))
    model.add(lambda bm: lb.lathe(bm, CONE, 32), lambda co: lb.prop_attr(LIGHT))
    model.to_object("GrowLightRay")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
