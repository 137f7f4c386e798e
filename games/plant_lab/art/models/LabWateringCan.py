# "LabWateringCan": the lab's round watering can: a sky-blue belly, a cream band, a curved handle
# over the top, an opening on top and a spout with a rose at its end, towards +x. Lit from above in its vertex
# colours. Its foot stands on z = 0, centred on the belly; about 0.9 long and 0.6 high.
# Run by the content build as
#   blender -b --factory-startup -P LabWateringCan.py -- <out.glb>
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402

BLUE = lb.hex_colour("#6fb7e6")
BLUE_SHADE = lb.hex_colour("#4d8fc0")
ROSE = lb.hex_colour("#f4c15a")

# (open at the top: a rolled lip round the opening, where the water shows)
BELLY = [(0.0, 0.0), (0.2, 0.0), (0.24, 0.04), (0.26, 0.2), (0.24, 0.36), (0.18, 0.42), (0.17, 0.445), (0.155, 0.43),
         (0.15, 0.4)]
BAND = [(0.0, 0.19), (0.27, 0.19), (0.275, 0.25), (0.0, 0.25)]


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabWateringCan",))
    model.add(lambda bm: lb.lathe(bm, BELLY, 36), gradient(BLUE_SHADE, BLUE, 0.0, 0.35))
    model.add(lambda bm: lb.lathe(bm, BAND, 36), lambda co: lb.prop_attr(CREAM))
    # The spout, rising toward +x, and its rose.
    model.add(lambda bm: lb.sweep(bm, [Vector((0.2, 0, 0.12)), Vector((0.36, 0, 0.24)), Vector((0.48, 0, 0.4))],
                                  [(0.05, 0.05), (0.04, 0.04), (0.035, 0.035)], 14, (0.0, 1.0, 0.0)), lambda co: lb.prop_attr(BLUE))
    model.add(lambda bm: lb.cylinder(bm, 0.07, 0.04, (0.5, 0, 0.42), 20, 0.08, (0, 60, 0)),
              lambda co: lb.prop_attr(ROSE))
    # The handle, an arch over the top.
    model.add(lambda bm: lb.sweep(bm, [Vector((-0.2, 0, 0.3)), Vector((-0.12, 0, 0.6)), Vector((0.08, 0, 0.55)),
                                       Vector((0.12, 0, 0.4))], [(0.03, 0.03)] * 4, 12, (0.0, 1.0, 0.0)),
              lambda co: lb.prop_attr(CREAM))
    model.to_object("LabWateringCan")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
