# "LabFlyPupil": a googly pupil of the fly, a small flat dark disc (0.036 across, thin along Y) with a
# tiny white glint, centred on the origin. Lit from above in its vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P LabFlyPupil.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
PUPIL, GLINT = C("#1d1a24"), C("#ffffff")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabFlyPupil",))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.0), (0.018, 0.008, 0.018), 16, 8), lambda co: lb.prop_attr(PUPIL))
    model.add(lambda bm: lb.ellipsoid(bm, (-0.006, 0.007, 0.007), (0.004, 0.002, 0.004), 8, 4),
              lambda co: lb.prop_attr(GLINT))
    model.to_object("LabFlyPupil")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
