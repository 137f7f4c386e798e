# "CloningWaterSpray": the water an outlet sprays: a widening column of blue drops falling 2 below the nozzle (the hose scales it with the water's strength).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningWaterSpray.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


WATER = lb.hex_colour("#7cc8f0")
WATER_LIGHT = lb.hex_colour("#bfe8fb")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningWaterSpray",))
    for k in range(16):
        t = (k + 0.5) / 16
        a = k * 2.4
        r = 0.05 + 0.22 * t
        model.add(lambda bm, t=t, a=a, r=r: lb.ellipsoid(bm, E(r * math.cos(a), -2.0 * t, r * math.sin(a)),
                                                      (0.045, 0.075, 0.045), segs=10, rings=6),
                  colour(WATER if k % 2 else WATER_LIGHT))
    model.to_object("CloningWaterSpray")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
