# "LabCistern": the round water tank over the watering can's place: a sky-blue belly with a cream
# band, a lid knob and a little golden tap under it that the drops fall from. Lit from above in its
# vertex colours. Its tap's mouth is at z = 0, centred; about 0.7 across and 0.6 high.
# Run by the content build as
#   blender -b --factory-startup -P LabCistern.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402

BLUE = lb.hex_colour("#8fcbe9")
BLUE_SHADE = lb.hex_colour("#5f9fc7")
GOLD = lb.hex_colour("#f4c15a")

TANK = [(0.0, 0.12), (0.2, 0.12), (0.3, 0.18), (0.34, 0.34), (0.3, 0.52), (0.2, 0.58), (0.0, 0.6)]
BAND = [(0.0, 0.33), (0.35, 0.33), (0.355, 0.39), (0.0, 0.39)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabCistern",))
    model.add(lambda bm: lb.lathe(bm, TANK, 36),
              lambda co: lb.prop_attr(lb.mix(BLUE_SHADE, BLUE, lb.smooth((co.z - 0.12) / 0.4))))
    model.add(lambda bm: lb.lathe(bm, BAND, 36), lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.62), (0.05, 0.05, 0.04), 14, 8),
              lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.cylinder(bm, 0.035, 0.13, (0.0, 0.0, 0.065), 16), lambda co: lb.prop_attr(GOLD))
    model.to_object("LabCistern")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
