# "LabFlyLid": the fly's eyelid, a slate-blue shell a little larger than its eye (radius 0.0495),
# hanging from the origin at its top: at full height it covers the whole eye (shut), squashed
# upwards it is a thin brow over the open eye. Lit from above in its vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P LabFlyLid.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
LID, LID_LIGHT = C("#55678d"), C("#7689b0")
R = 0.0495


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabFlyLid",))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, -R), (R, R, R), 20, 12),
              lambda co: lb.prop_attr(lb.mix(LID, LID_LIGHT, lb.smooth((co.z + R) / R))))
    model.to_object("LabFlyLid")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
