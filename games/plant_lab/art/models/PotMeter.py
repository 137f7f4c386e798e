# "PotMeter": the pots' growth meter on the shelf's side: a round cream dial 0.3 across with a
# green rim and a sprout mark at its top, facing +Y (its front, towards the room), centred on the origin.
# Run by the content build as
#   blender -b --factory-startup -P PotMeter.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

CREAM = lb.hex_colour("#fff4df")
GREEN = lb.hex_colour("#7cc45e")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("PotMeter",))
    model.add(lambda bm: lb.cylinder(bm, 0.15, 0.03, (0, 0, 0), segs=32, rotation=(90, 0, 0)),
              lambda co: lb.prop_attr(GREEN))
    model.add(lambda bm: lb.cylinder(bm, 0.125, 0.012, (0, 0.02, 0), segs=32, rotation=(90, 0, 0)),
              lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0.025, 0.1), (0.018, 0.008, 0.018)), lambda co: lb.prop_attr(GREEN))
    model.to_object("PotMeter")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
