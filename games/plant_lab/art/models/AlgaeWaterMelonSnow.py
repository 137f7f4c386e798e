# "AlgaeWaterMelonSnow": the snow alga plant character. A soft, lobed blob of a body with a face on
# its front, a green cap of round lobes, a curl of three bubbles on top, little specks of snow on
# its sides and back, two round stubby arms and two short legs, on the plant rig of
# ../lab_blender.py with the clips "Idle" and "Hello". The colour set paints the body (_Color1),
# the cap and arms (_Color2), the bubbles, specks and cheeks (_Color3) and the legs (_Color4).
# Run by the content build as
#   blender -b --factory-startup -P AlgaeWaterMelonSnow.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from mathutils import Vector  # noqa: E402

NAME = "AlgaeWaterMelonSnow"
BODY = lb.Body(bottom=0.13, top=0.62, w=0.34, d=0.29, pear=0.14, fullness=0.7, bumps=(6, 0.035))
BONES = lb.plant_bones(body_bottom=0.15, spine=0.3, head=0.48, top=0.66, shoulder=(0.27, 0.0, 0.37),
                       elbow=(0.37, 0.03, 0.33), tip=(0.41, 0.05, 0.28), hip_x=0.13, hip_z=0.2, knee_z=0.1)
# Specks of snow: (height, angle from the front), clear of the face.
SPECKS = [(0.28, 1.25), (0.46, 1.45), (0.36, 1.95), (0.22, 2.2), (0.5, 2.4), (0.3, 2.85), (0.42, 3.14)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("Plant", "Face"))
    model.add(lambda bm: BODY.add(bm), lb.body_weights(BODY, face=(0.36, 0.14, 0.8)))
    head = {"head_jnt_anim": 1.0}
    # The cap: round lobes over the top of the body, a ring of five and one on top.
    for i in range(5):
        phi = math.radians(90 + 72 * i)
        c = Vector((math.cos(phi) * 0.2, math.sin(phi) * 0.16, 0.575))
        model.add(lambda bm, c=c, phi=phi: lb.ellipsoid(bm, c, (0.15, 0.12, 0.085), 18, 10, (0, 0, math.degrees(phi))),
                  lb.plant_attr(2, lighten=0.05, weights=head))
    model.add(lambda bm: lb.ellipsoid(bm, (0, -0.01, 0.63), (0.19, 0.16, 0.08), 20, 10), lb.plant_attr(2, weights=head))
    # The curl of bubbles on the flower bone.
    top = {"flower_jnt_anim": 1.0}
    for c, r in (((0, 0.0, 0.73), 0.058), ((0.035, 0.01, 0.81), 0.04), ((0.075, 0.02, 0.865), 0.027)):
        model.add(lambda bm, c=c, r=r: lb.ellipsoid(bm, c, (r, r, r), 16, 10), lb.plant_attr(3, lighten=0.2, weights=top))
    for z, az in SPECKS:
        for s in (-1, 1):
            if az > 3.1 and s > 0:
                continue
            c = BODY.surface(z, s * az, -0.004)
            model.add(lambda bm, c=c, az=s * az: lb.ellipsoid(bm, c, (0.028, 0.01, 0.024), 10, 6,
                                                              (0, 0, math.degrees(az))),
                      lb.plant_attr(3, lighten=0.5, weights={"spine_jnt_anim": 1.0}))
    # Round stubby arms.
    for side, s in (("l", -1), ("r", 1)):
        a = Vector((s * 0.25, 0.0, 0.375))
        b = Vector((s * 0.41, 0.05, 0.28))
        arm, tip = "leaf_%s_jnt_anim" % side, "leaf_%s_tip_jnt" % side

        def attr(co, a=a, b=b, arm=arm, tip=tip):
            t = max(0.0, min(1.0, (co - a).dot(b - a) / (b - a).length_squared))
            k = lb.smooth((t - 0.4) / 0.4)
            return lb.plant_attr(2, weights={arm: 1 - k, tip: k})

        model.add(lambda bm, a=a, b=b: lb.pod(bm, a, b, (0.072, 0.06), 16, 12, 0.9), attr)
    lb.add_legs(model, 0.13, 0.2, 0.1, radius=0.05, foot=(0.066, 0.085, 0.042))
    lb.add_face(model, BODY, eye_z=0.4, eye_az=0.36, mouth_z=0.31, cheek_az=0.62, cheek_region=4)
    lb.finish_plant(NAME, model, BONES, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
