# "PotHalo": the glow round a pot's foot that invites potting: a flat warm yellow ring lying on the
# shelf, 0.9 across, its foot on z = 0.
# Run by the content build as
#   blender -b --factory-startup -P PotHalo.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

GLOW = lb.hex_colour("#ffe08a")
WARM = lb.hex_colour("#ffc35a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("PotHalo",))
    profile = [(0.3, 0.0), (0.45, 0.0), (0.45, 0.02), (0.3, 0.02), (0.3, 0.0)]
    model.add(lambda bm: lb.lathe(bm, profile, 40), lambda co: lb.prop_attr(lb.mix(WARM, GLOW, 0.6)))
    model.to_object("PotHalo")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
