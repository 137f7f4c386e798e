# "LabFly": the lab's cartoon fly, about 0.3 long: a round slate-blue body with soft lighter bands, a
# rounder head and two big googly eye whites on its front, six thin legs to stand on. Its wings
# (LabFlyWing), its eyelids (LabFlyLid) and its pupils (LabFlyPupil) are their own models, which the
# lab sets on it. Its feet stand on z = 0, centred on the origin, looking along +Y; the eye whites'
# centres are at (+-0.045, 0.12, 0.13), radius 0.045. Lit from above in its vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P LabFly.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
BODY, BODY_LIGHT, BAND = C("#4f6186"), C("#6d80a8"), C("#8fa2c8")
HEAD = C("#46577a")
WHITE = C("#fffaf0")
LEG = C("#2f3a52")
EYE_R = 0.045
EYES = [(-0.045, 0.12, 0.13), (0.045, 0.12, 0.13)]


def body_colour(co):
    # Lighter on top, with two soft bands round the back of the body.
    top = lb.smooth((co.z - 0.04) / 0.1)
    band = max(0.0, 1.0 - abs(co.y + 0.06) / 0.015) + max(0.0, 1.0 - abs(co.y + 0.0) / 0.015)
    return lb.prop_attr(lb.mix(lb.mix(BODY, BODY_LIGHT, top), BAND, min(1.0, band) * 0.7))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabFly",))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, -0.03, 0.09), (0.07, 0.1, 0.065), 24, 14), body_colour)
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.07, 0.105), (0.06, 0.05, 0.055), 20, 12),
              lambda co: lb.prop_attr(lb.mix(HEAD, BODY_LIGHT, lb.smooth((co.z - 0.08) / 0.08))))
    for centre in EYES:
        model.add(lambda bm, c=centre: lb.ellipsoid(bm, c, (EYE_R, EYE_R, EYE_R), 20, 12),
                  lambda co: lb.prop_attr(WHITE))
    # Six legs, bent out and down to the floor.
    for side in (-1, 1):
        for y in (-0.07, -0.02, 0.03):
            points = [(side * 0.035, y, 0.055), (side * 0.085, y + 0.01, 0.045), (side * 0.1, y + 0.015, 0.004)]
            model.add(lambda bm, p=points: lb.sweep(bm, p, [(0.007, 0.007), (0.006, 0.006), (0.0, 0.0)], 8),
                      lambda co: lb.prop_attr(LEG))
    model.to_object("LabFly")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
