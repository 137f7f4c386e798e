# "GrowLightLampHead": the grow light's hanging shade: a round coral bell open downwards with a cream
# rim, a warm yellow bulb peeping out of it and a small golden hook on top. Its mouth's centre is
# at the origin, the hook 0.5 above; about 0.8 across.
# Run by the content build as
#   blender -b --factory-startup -P GrowLightLampHead.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402

CORAL = lb.hex_colour("#f28b6b")
CORAL_SHADE = lb.hex_colour("#cf6650")
BULB = lb.hex_colour("#ffe27a")
GOLD = lb.hex_colour("#f4c15a")

SHADE = [(0.36, 0.0), (0.4, 0.02), (0.36, 0.12), (0.24, 0.3), (0.12, 0.4), (0.0, 0.43)]
RIM = [(0.35, -0.01), (0.42, -0.01), (0.42, 0.04), (0.35, 0.04)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("GrowLightLampHead",))
    model.add(lambda bm: lb.lathe(bm, SHADE, 36),
              lambda co: lb.prop_attr(lb.mix(CORAL_SHADE, CORAL, lb.smooth(co.z / 0.4))))
    model.add(lambda bm: lb.lathe(bm, RIM, 36), lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.06), (0.15, 0.15, 0.13), 18, 10),
              lambda co: lb.prop_attr(BULB))
    model.add(lambda bm: lb.cylinder(bm, 0.04, 0.1, (0.0, 0.0, 0.46), 12), lambda co: lb.prop_attr(GOLD))
    model.to_object("GrowLightLampHead")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
