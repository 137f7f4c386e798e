# "TitleLogoFlask": the middle of the title's logo, a big round lab flask of pale mint glass with a
# cream label band round its belly, a darker rolled lip on its neck and a mound of brown soil showing
# in the neck's mouth (the sprout grows from it). Lit from above in its vertex colours. It stands on
# z = 0, centred on the origin, its front (where the googly eyes sit) towards +y; 1.8 wide, 2.0 high.
# Run by the content build as
#   blender -b --factory-startup -P TitleLogoFlask.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

GLASS = lb.hex_colour("#9fdcc0")
GLASS_LIGHT = lb.hex_colour("#d4f3e2")
LIP = lb.hex_colour("#6fbf9a")
LABEL = lb.hex_colour("#fff1d6")
LABEL_EDGE = lb.hex_colour("#f4c15a")
SOIL = lb.hex_colour("#8a5a35")

# (radius, height): a round belly, a neck and a flared mouth.
BODY = [(0.0, 0.0), (0.45, 0.02), (0.75, 0.18), (0.9, 0.55), (0.86, 0.9), (0.66, 1.22), (0.36, 1.42),
        (0.3, 1.55), (0.3, 1.86), (0.0, 1.88)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitleLogoFlask",))
    model.add(lambda bm: lb.lathe(bm, BODY, 48), gradient(GLASS, GLASS_LIGHT, 0.1, 1.6))
    # The label band round the belly, a little proud of the glass, with gold edges.
    band = [(0.0, 0.5), (0.915, 0.5), (0.93, 0.56), (0.93, 0.86), (0.89, 0.92), (0.0, 0.92)]
    model.add(lambda bm: lb.lathe(bm, band, 48), lambda co: lb.prop_attr(LABEL))
    for z in (0.52, 0.9):
        model.add(lambda bm, z=z: lb.cylinder(bm, 0.935, 0.035, (0, 0, z), 48), lambda co: lb.prop_attr(LABEL_EDGE))
    # The rolled lip and the soil in the mouth.
    model.add(lambda bm: lb.cylinder(bm, 0.36, 0.1, (0, 0, 1.86), 36), lambda co: lb.prop_attr(LIP))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 1.9), (0.27, 0.27, 0.07), 24, 8), lambda co: lb.prop_attr(SOIL))
    model.to_object("TitleLogoFlask")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
