# "PotMeterNeedle": the meter's needle, a rounded coral hand from the dial's middle up to 0.1,
# turning about the origin, lying in front of the dial (towards +Y, its front).
# Run by the content build as
#   blender -b --factory-startup -P PotMeterNeedle.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

CORAL = lb.hex_colour("#f26b5b")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("PotMeterNeedle",))
    model.add(lambda bm: lb.pod(bm, (0, 0.01, -0.015), (0, 0.01, 0.1), (0.014, 0.008)), lambda co: lb.prop_attr(CORAL))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0.012, 0), (0.02, 0.01, 0.02)), lambda co: lb.prop_attr(CORAL))
    model.to_object("PotMeterNeedle")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
