# "CloningStationFloor": the station's floor: a wide rounded warm wooden slab, its top on y = 0.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningStationFloor.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


FLOOR = lb.hex_colour("#e9c49a")
FLOOR_EDGE = lb.hex_colour("#d4a878")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningStationFloor",))
    model.add(lambda bm: lb.rounded_box(bm, (16.0, 9.0, 0.3), E(0.5, -0.15, 2.5), 0.1), colour(FLOOR))
    for x in range(-7, 9, 2):
        model.add(lambda bm, x=x: lb.rounded_box(bm, (0.04, 9.0, 0.02), E(x, 0.0, 2.5), 0.0, 1),
                  colour(FLOOR_EDGE))
    model.to_object("CloningStationFloor")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
