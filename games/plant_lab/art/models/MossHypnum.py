# "MossHypnum": the feather moss plant character, a creeping moss with no legs. A low, soft mat of
# round tufts in a row along X, each on a joint of its own ("moss_jnt_0" .. "moss_jnt_6", children
# of "root_jnt_anim", ordered left to right) so that the game can arch the row like an inchworm,
# with two eyes on short stalks on the middle tuft ("eye_l_jnt_anim", "eye_r_jnt_anim", each with
# its pupil "..._pupil_jnt_anim"). The colour set paints the tufts (_Color1), their tips
# (_Color2), the eye stalks (_Color3) and the underside (_Color4). One clip, "Idle", a slow breath.
# Run by the content build as
#   blender -b --factory-startup -P MossHypnum.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from mathutils import Vector  # noqa: E402

NAME = "MossHypnum"
JOINTS = 7
SPAN = 0.36  # half the mat's length
ROOT_Z = 0.06
TUFT_R = (0.085, 0.1, 0.07)
EYE_Z = 0.2


def joint_x(i):
    return -SPAN + 2 * SPAN * i / (JOINTS - 1)


def moss_bones():
    bones = [("body_jnt", None, (0, 0, 0.02), (0, 0, 0.05)),
             ("root_jnt_anim", "body_jnt", (0, 0, ROOT_Z), (0, 0, ROOT_Z + 0.05))]
    for i in range(JOINTS):
        x = joint_x(i)
        bones.append(("moss_jnt_%d" % i, "root_jnt_anim", (x, 0, ROOT_Z), (x, 0, ROOT_Z + 0.04)))
    mid = "moss_jnt_%d" % (JOINTS // 2)
    for side, s in (("l", -1), ("r", 1)):
        eye = (s * 0.05, -0.04, EYE_Z)
        bones.append(("eye_%s_jnt_anim" % side, mid, (s * 0.04, -0.02, 0.1), eye))
        bones.append(("eye_%s_pupil_jnt_anim" % side, "eye_%s_jnt_anim" % side, eye,
                      (eye[0], eye[1] - 0.03, eye[2])))
    return bones


def joint_weights(co):
    """Each vertex follows the two joints nearest along X."""
    f = (co.x + SPAN) / (2 * SPAN) * (JOINTS - 1)
    f = max(0.0, min(JOINTS - 1.0, f))
    i = min(JOINTS - 2, int(math.floor(f)))
    k = lb.smooth(f - i)
    return {"moss_jnt_%d" % i: 1 - k, "moss_jnt_%d" % (i + 1): k}


def breath_pose(t, length):
    b = lb.wave(t, length)
    return {"root_jnt_anim": [0, 0, 0.004 * b, 0, 0, 0]}


def build(out_path):
    lb.start_scene()
    model = lb.Model(("Plant",))
    # The underside: one flat pod along the whole row.
    model.add(lambda bm: lb.pod(bm, (-SPAN - 0.08, 0, 0.035), (SPAN + 0.08, 0, 0.035), (0.1, 0.035), 18, 14, 0.5,
                                across=(0.0, 1.0, 0.0)),
              lambda co: lb.plant_attr(4, darken=0.1, weights=joint_weights(co)))
    # The tufts, a little uneven, pale at their tips.
    for i in range(JOINTS):
        x = joint_x(i)
        r = TUFT_R[0] * (1.0 + 0.12 * math.sin(2.3 * i)), TUFT_R[1], TUFT_R[2] * (1.0 + 0.15 * math.cos(1.7 * i))
        c = Vector((x, 0.01 * math.sin(3.1 * i), ROOT_Z + 0.03))

        def attr(co, c=c, r=r):
            tip = lb.smooth((co.z - c.z) / r[2])
            return dict(lb.plant_attr(1 if tip < 0.6 else 2, lighten=0.3 * tip, weights=joint_weights(co)))

        model.add(lambda bm, c=c, r=r: lb.ellipsoid(bm, c, r, 18, 10), attr)
    # Eyes on stalks, looking to the front (-Y).
    for side, s in (("l", -1), ("r", 1)):
        stalk = {"eye_%s_jnt_anim" % side: 1.0}
        pupil = {"eye_%s_pupil_jnt_anim" % side: 1.0}
        base = Vector((s * 0.04, -0.02, 0.1))
        top = Vector((s * 0.05, -0.04, EYE_Z))
        model.add(lambda bm, a=base, b=top: lb.pod(bm, a, b, (0.018, 0.018), 10, 8, 0.9), lb.plant_attr(3, weights=stalk))
        model.add(lambda bm, c=top: lb.ellipsoid(bm, c, (0.042, 0.038, 0.042), 18, 10),
                  lb.plant_attr(3, lighten=0.95, weights=stalk))
        model.add(lambda bm, c=top + Vector((0, -0.034, 0)): lb.ellipsoid(bm, c, (0.018, 0.012, 0.018), 12, 8),
                  lb.plant_attr(3, darken=0.95, weights=pupil))
    bones = moss_bones()
    rig = lb.build_rig(NAME, bones)
    obj = model.to_object(NAME + "Mesh")
    lb.skin(model, obj, rig, bones)
    lb.key_clips(rig, bones, {"Idle": (3.0, breath_pose)})
    lb.export_plant(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
