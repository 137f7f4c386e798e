# "LabPot": a round clay pot for the lab's shelf, empty but for its soil: a terracotta body wider
# at the top, a rolled rim, the inner wall and the soil seen from above. Lit from above in its
# vertex colours (darker towards the foot, a light band on the rim). Its foot stands on z = 0,
# centred on the origin; about 0.64 wide and 0.47 high.
# Run by the content build as
#   blender -b --factory-startup -P LabPot.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

CLAY = lb.hex_colour("#e4794f")
CLAY_LIGHT = lb.hex_colour("#f29a6c")
CLAY_SHADE = lb.hex_colour("#b9573a")
INSIDE = lb.hex_colour("#9c4a30")
SOIL = lb.hex_colour("#6b4226")
SOIL_LIGHT = lb.hex_colour("#85563a")

# (radius, height) from the middle of the foot, up the outside, over the rim, down the inside to
# the soil and in to its middle.
PROFILE = [(0.0, 0.0), (0.19, 0.0), (0.215, 0.015), (0.228, 0.05), (0.272, 0.355), (0.3, 0.365), (0.318, 0.385),
           (0.32, 0.43), (0.312, 0.462), (0.292, 0.472), (0.272, 0.462), (0.262, 0.43), (0.25, 0.4), (0.24, 0.395),
           (0.12, 0.403), (0.0, 0.405)]


def colour(co):
    r = math.hypot(co.x, co.y)
    z = co.z
    if z > 0.39 and r < 0.245:  # the soil, lighter towards the middle
        return lb.prop_attr(lb.mix(SOIL, SOIL_LIGHT, 1 - r / 0.245))
    if z > 0.36 and r > 0.295:  # the rim, lit on top
        return lb.prop_attr(lb.mix(CLAY, CLAY_LIGHT, lb.smooth((z - 0.37) / 0.08)))
    if z > 0.38:  # the inner wall
        return lb.prop_attr(lb.mix(INSIDE, CLAY, lb.smooth((z - 0.4) / 0.07)))
    return lb.prop_attr(lb.mix(CLAY_SHADE, CLAY, lb.smooth(z / 0.3)))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabPot",))
    model.add(lambda bm: lb.lathe(bm, PROFILE, 40), colour)
    model.to_object("LabPot")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
