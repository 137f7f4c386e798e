# "GrowLightLeverHandle": the power lever's handle: a cream stick from the origin (its pivot) 0.8
# straight back into the scene (the game's +z) to a round red knob; the lever turns it up from there.
# Run by the content build as
#   blender -b --factory-startup -P GrowLightLeverHandle.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402

RED = lb.hex_colour("#e8644a")
RED_LIGHT = lb.hex_colour("#f58f6e")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("GrowLightLeverHandle",))
    model.add(lambda bm: lb.cylinder(bm, 0.04, 0.7, (0.0, -0.35, 0.0), 14, rotation=(90, 0, 0)), lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, -0.78, 0.0), (0.12, 0.12, 0.12), 16, 10),
              lambda co: lb.prop_attr(lb.mix(RED, RED_LIGHT, lb.smooth((co.z + 0.12) / 0.24))))
    model.to_object("GrowLightLeverHandle")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
