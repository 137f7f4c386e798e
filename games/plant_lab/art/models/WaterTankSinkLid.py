# "WaterTankSinkLid": the drain's plug: a coral disc 0.9 across with a little round knob, hinged at
# its back edge on the origin (the disc reaches 0.9 toward the viewer).
# Run by the content build as
#   blender -b --factory-startup -P WaterTankSinkLid.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

CORAL = lb.hex_colour("#f28b6b")
KNOB = lb.hex_colour("#ffd27a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankSinkLid",))
    model.add(lambda bm: lb.cylinder(bm, 0.45, 0.1, (0.0, 0.45, 0.05), 28), lambda co: lb.prop_attr(CORAL))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.45, 0.16), (0.13, 0.13, 0.1), 14, 8), lambda co: lb.prop_attr(KNOB))
    model.to_object("WaterTankSinkLid")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
