# "WaterTankSink": the drain in the tank's floor: a round steel-blue ring 1.2 across and a dark
# hole in it, its top at the origin's height 0.12.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankSink.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

RING = lb.hex_colour("#8aa6b8")
HOLE = lb.hex_colour("#3f4f5c")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankSink",))
    model.add(lambda bm: lb.cylinder(bm, 0.6, 0.12, (0.0, 0.0, 0.06), 28), lambda co: lb.prop_attr(RING))
    model.add(lambda bm: lb.cylinder(bm, 0.42, 0.02, (0.0, 0.0, 0.125), 28), lambda co: lb.prop_attr(HOLE))
    model.to_object("WaterTankSink")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
