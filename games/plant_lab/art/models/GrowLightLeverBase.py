# "GrowLightLeverBase": the power lever's box: a rounded mint cabinet with a cream face and three
# little dots (low, middle, high) in yellow, orange and red. It stands on the origin, 0.9 high.
# Run by the content build as
#   blender -b --factory-startup -P GrowLightLeverBase.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402

MINT = lb.hex_colour("#8fd6b4")
MINT_SHADE = lb.hex_colour("#5fae8c")
DOTS = [lb.hex_colour("#ffe27a"), lb.hex_colour("#f7a64a"), lb.hex_colour("#e8644a")]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("GrowLightLeverBase",))
    model.add(lambda bm: lb.rounded_box(bm, (0.7, 0.5, 0.9), (0.0, 0.0, 0.45), 0.08),
              lambda co: lb.prop_attr(lb.mix(MINT_SHADE, MINT, lb.smooth(co.z / 0.9))))
    model.add(lambda bm: lb.rounded_box(bm, (0.5, 0.05, 0.45), (0.0, -0.26, 0.5), 0.03),
              lambda co: lb.prop_attr(CREAM))
    for i, colour in enumerate(DOTS):
        model.add(lambda bm, i=i: lb.ellipsoid(bm, (-0.15 + 0.15 * i, -0.29, 0.62), (0.05, 0.02, 0.05), 12, 6),
                  lambda co, c=colour: lb.prop_attr(c))
    model.to_object("GrowLightLeverBase")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
