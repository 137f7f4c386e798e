# "LabFlyCrumb": a biscuit crumb a fly likes to sit on (its resting spots in the lab), a small rounded
# golden lump with two chocolate chips, about 0.08 across; it stands on z = 0 and its top is at
# 0.035. Lit from above in its vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P LabFlyCrumb.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
BISCUIT, BISCUIT_SHADE, CHIP = C("#f0b866"), C("#c98a3e"), C("#6b3f25")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabFlyCrumb",))
    model.add(lambda bm: lb.rounded_box(bm, (0.08, 0.06, 0.035), (0.0, 0.0, 0.0175), 0.012, 2),
              lambda co: lb.prop_attr(lb.mix(BISCUIT_SHADE, BISCUIT, lb.smooth(co.z / 0.035))))
    for c in ((-0.018, 0.01, 0.034), (0.016, -0.012, 0.034)):
        model.add(lambda bm, c=c: lb.ellipsoid(bm, c, (0.008, 0.008, 0.004), 8, 4), lambda co: lb.prop_attr(CHIP))
    model.to_object("LabFlyCrumb")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
