# "WaterTankTap": the wall tap the hose hangs from: a golden spout pointing down from a round wall
# plate, with a red cross handle on top; the spout's mouth is at the origin.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankTap.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

GOLD = lb.hex_colour("#f4c15a")
PLATE = lb.hex_colour("#e8d5b5")
RED = lb.hex_colour("#e8614f")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankTap",))
    model.add(lambda bm: lb.cylinder(bm, 0.7, 0.15, (-0.6, 0.0, 0.6), 24, rotation=(0, 90, 0)), lambda co: lb.prop_attr(PLATE))
    model.add(lambda bm: lb.cylinder(bm, 0.2, 0.7, (-0.2, 0.0, 0.6), 16, rotation=(0, 90, 0)), lambda co: lb.prop_attr(GOLD))
    model.add(lambda bm: lb.cylinder(bm, 0.2, 0.6, (0.0, 0.0, 0.3), 16), lambda co: lb.prop_attr(GOLD))
    model.add(lambda bm: lb.rounded_box(bm, (0.7, 0.14, 0.12), (-0.2, 0.0, 0.95), 0.04), lambda co: lb.prop_attr(RED))
    model.add(lambda bm: lb.rounded_box(bm, (0.14, 0.7, 0.12), (-0.2, 0.0, 0.95), 0.04), lambda co: lb.prop_attr(RED))
    model.to_object("WaterTankTap")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
