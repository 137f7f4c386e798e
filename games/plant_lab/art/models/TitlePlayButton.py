# "TitlePlayButton": the title's play button: a round leaf-green button with a soft darker rim and a
# fat rounded cream arrow pointing right on its face. Centred on the origin, its face towards -z
# (the interface camera looks along +z at it, z up in the picture: the model's y); 1.0 across.
# Run by the content build as
#   blender -b --factory-startup -P TitlePlayButton.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

GREEN = lb.hex_colour("#6cc04f")
GREEN_LIGHT = lb.hex_colour("#9ddc73")
RIM = lb.hex_colour("#4f9e48")
CREAM = lb.hex_colour("#fff4df")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitlePlayButton",))
    # Its face towards Blender +y (the exported model's -z); round in x-z.
    model.add(lambda bm: lb.cylinder(bm, 0.5, 0.1, (0, 0, 0), 48, rotation=(90, 0, 0)), lambda co: lb.prop_attr(RIM))
    model.add(lambda bm: lb.cylinder(bm, 0.43, 0.06, (0, 0.06, 0), 48, rotation=(90, 0, 0)),
              gradient(GREEN, GREEN_LIGHT, -0.4, 0.4))
    # The arrow: three rounded corners joined by a fat sweep.
    corners = [Vector((-0.12, 0.11, 0.2)), Vector((0.22, 0.11, 0.0)), Vector((-0.12, 0.11, -0.2))]
    path = corners + [corners[0]]
    model.add(lambda bm: lb.sweep(bm, [path[0]] + path + [path[-1]], [(0, 0)] + [(0.06, 0.03)] * 4 + [(0, 0)], 12,
                                  (0.0, 1.0, 0.0)), lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.cylinder(bm, 0.15, 0.04, (-0.01, 0.11, 0), 3, rotation=(90, 0, 0)),
              lambda co: lb.prop_attr(CREAM))
    model.to_object("TitlePlayButton")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
