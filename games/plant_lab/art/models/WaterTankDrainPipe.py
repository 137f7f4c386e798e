# "WaterTankDrainPipe": the drain's pipe: a round steel-blue tube 3 long running right from the
# origin, with a collar at each end.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankDrainPipe.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

PIPE = lb.hex_colour("#8aa6b8")
COLLAR = lb.hex_colour("#6f8a9c")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankDrainPipe",))
    model.add(lambda bm: lb.cylinder(bm, 0.2, 3.0, (1.5, 0.0, 0.0), 18, rotation=(0, 90, 0)), lambda co: lb.prop_attr(PIPE))
    for x in (0.05, 2.95):
        model.add(lambda bm, x=x: lb.cylinder(bm, 0.26, 0.12, (x, 0.0, 0.0), 18, rotation=(0, 90, 0)),
                  lambda co: lb.prop_attr(COLLAR))
    model.to_object("WaterTankDrainPipe")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
