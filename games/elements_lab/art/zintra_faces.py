# The creature's faces: one rig of the joint paths the face controller looks up, the eleven clips
# it plays by name, and three looks (eyelids, big eyes, small eyes). Read without Blender too (the
# tables at the top), by make_templates.py, which writes each face's template and the clip table.
#
# Joints (bones; each path segment is a bone, "rig:grpSkeleton" the root):
#   rig:grpSkeleton/rig:jointRoot                      the whole face (pops, shivers, tilts)
#   .../rig:jointRoot/rig:jointEyes                    both eyes (they lean towards the touch)
#   .../rig:jointEyes/rig:jointEyeL, rig:jointEyeR     each eye (blinks scale it)
#   .../rig:jointEyeL/rig:jointEyePupilL (R alike)     the pupils (they look at the touch)
#   .../rig:jointEyeL/rig:jointEyeLidTopL (R alike)    upper eyelids: turning about x closes them
#   .../rig:jointRoot/rig:jointMouth                   the mouth (it talks, grins and gasps)
# Blender's axes: the face looks along +Y; its left eye is at -X. Eyes, pupils and mouth stand out
# of the face's plane on both sides, so the face reads the same from the front and the back.
import math
import os
import sys

G, R, E = "rig:grpSkeleton", "rig:jointRoot", "rig:jointEyes"
EL, ER = "rig:jointEyeL", "rig:jointEyeR"
PL, PR = "rig:jointEyePupilL", "rig:jointEyePupilR"
LL, LR = "rig:jointEyeLidTopL", "rig:jointEyeLidTopR"
M = "rig:jointMouth"

JOINT_PATHS = {
    "pupilL": "/".join((G, R, E, EL, PL)),
    "pupilR": "/".join((G, R, E, ER, PR)),
    "eyes": "/".join((G, R, E)),
    "mouth": "/".join((G, R, M)),
    "eyeLidL": "/".join((G, R, E, EL, LL)),
    "eyeLidR": "/".join((G, R, E, ER, LR)),
}

# name: (seconds, loops)
CLIPS = {
    "idle": (2.0, True), "idle-rnd-1": (2.5, False), "idle-rnd-2": (2.0, False), "action-hit": (0.75, False),
    "action-lift": (0.5, False), "action-drag": (1.25, True), "action-cooked": (1.0, True),
    "transit-1": (0.75, False), "transit-2": (1.0, True), "popup": (0.75, False), "speak": (0.5, False),
}

# look: eye spacing (half), eye height, eye radius, pupil radius, mouth height, mouth half width,
# mouth depth, whether it has eyelids.
STYLES = {
    "BlobFaceLids": dict(ex=0.3, ez=0.16, er=0.2, pr=0.1, mz=-0.2, mw=0.19, mh=0.13, lids=True),
    "BlobFaceBig": dict(ex=0.34, ez=0.16, er=0.25, pr=0.13, mz=-0.24, mw=0.15, mh=0.11, lids=False),
    "BlobFaceSmall": dict(ex=0.22, ez=0.1, er=0.15, pr=0.075, mz=-0.15, mw=0.13, mh=0.09, lids=False),
}

WHITE, PUPIL, SHINE = "#ffffff", "#2b1d3a", "#ffffff"
LID, MOUTH, TONGUE, CHEEK = "#f4b6c8", "#5a2a48", "#ff8fa3", "#ff9bb0"


def bones(s):
    ex, ez = s["ex"], s["ez"]
    out = [(G, None, (0, 0, 0), (0, 0, 0.05)), (R, G, (0, 0, 0), (0, 0, 0.1)),
           (E, R, (0, 0, ez), (0, 0, ez + 0.1))]
    for side, eye, pupil, lid in ((-1, EL, PL, LL), (1, ER, PR, LR)):
        x = side * ex
        out += [(eye, E, (x, 0, ez), (x, 0, ez + 0.1)), (pupil, eye, (x, 0, ez), (x, 0, ez + 0.05))]
        if s["lids"]:
            out.append((lid, eye, (x, 0, ez), (x, 0, ez + 0.08)))
    out.append((M, R, (0, 0, s["mz"]), (0, 0, s["mz"] + 0.1)))
    return out


# [SECTION] The clips

def bump(t, at, width):
    """0 away from at, rising to 1 at it over width (a blink's closing and opening)."""
    return max(0.0, 1.0 - abs(t - at) / width)


def blink(s, c):
    """Eyes closed by c (0 open, 1 shut): the lids come down, or the eyes squash."""
    if s["lids"]:
        return {LL: [0, 0, 0, -75 * c], LR: [0, 0, 0, -75 * c], EL: [0] * 8 + [-0.15 * c], ER: [0] * 8 + [-0.15 * c]}
    return {EL: [0] * 8 + [-0.9 * c], ER: [0] * 8 + [-0.9 * c]}


def eyes_scale(k):
    return {EL: [0] * 6 + [k, 0, k], ER: [0] * 6 + [k, 0, k]}


def pupils_scale(k):
    return {PL: [0] * 6 + [k, 0, k], PR: [0] * 6 + [k, 0, k]}


def mouth(sx, sz, z=0.0):
    return {M: [0, 0, z, 0, 0, 0, sx, 0, sz]}


def root(x=0.0, z=0.0, tilt=0.0, scale=0.0):
    return {R: [x, 0, z, 0, tilt, 0, scale, scale, scale]}


def clip_motions(s, pose_sum, env):
    tau = 2 * math.pi

    def idle(t, L):
        w = math.sin(tau * t / L)
        return pose_sum(root(z=0.012 * w, scale=0.015 * w), mouth(0.04 * w, 0.0))

    def look_around(t, L):
        k = env(t, L, 0.4)
        w = math.sin(tau * t / L)
        return pose_sum({E: [0.05 * w * k], PL: [0.03 * w * k], PR: [0.03 * w * k]}, blink(s, bump(t, 1.25, 0.12)))

    def double_blink(t, L):
        k = env(t, L, 0.4)
        return pose_sum(blink(s, max(bump(t, 0.45, 0.1), bump(t, 0.8, 0.1))), mouth(0.2 * k, 0.1 * k),
                        root(tilt=6 * math.sin(tau * t / L) * k))

    def hit(t, L):
        k = env(t, L, 0.12)
        shake = 0.03 * math.sin(tau * 6 * t / L) * (1 - t / L)
        return pose_sum(blink(s, 0.7 * k), mouth(0.35 * k, 0.6 * k), root(x=shake, scale=-0.08 * k))

    def lift(t, L):
        k = env(t, L, 0.15)
        return pose_sum(eyes_scale(0.25 * k), pupils_scale(-0.2 * k), mouth(-0.35 * k, 0.7 * k), root(z=0.05 * k))

    def drag(t, L):
        w = math.sin(tau * t / L)
        return pose_sum(eyes_scale(0.15), mouth(-0.1, 0.45 + 0.1 * w), root(tilt=8 * w))

    def cooked(t, L):
        g = 0.5 + 0.5 * math.sin(tau * 3 * t / L)
        return pose_sum(blink(s, 0.55), mouth(0.25, 0.2 + 0.3 * g), root(z=0.02 * g))

    def transit1(t, L):
        k = smooth_step(t / L)
        return pose_sum(eyes_scale(0.3 * k), pupils_scale(-0.3 * k), mouth(-0.1 * k, 0.3 * k), root(scale=0.05 * k))

    def transit2(t, L):
        w = math.sin(tau * 8 * t / L)
        return pose_sum(eyes_scale(0.3), pupils_scale(-0.3), mouth(-0.1, 0.3 + 0.08 * w), root(x=0.015 * w, scale=0.05))

    def popup(t, L):
        p = t / L
        keys = [(0.0, -0.6), (0.35, 0.15), (0.6, -0.05), (0.8, 0.03), (1.0, 0.0)]
        for (a, va), (b, vb) in zip(keys, keys[1:]):
            if p <= b:
                scale = va + (vb - va) * smooth_step((p - a) / (b - a))
                break
        return pose_sum(root(scale=scale), eyes_scale(0.2 * bump(p, 0.45, 0.45)))

    def speak(t, L):
        o = abs(math.sin(tau * 2 * t / L))
        return pose_sum(mouth(-0.15 * o, 0.9 * o), root(z=0.01 * o))

    motions = {"idle": idle, "idle-rnd-1": look_around, "idle-rnd-2": double_blink, "action-hit": hit,
               "action-lift": lift, "action-drag": drag, "action-cooked": cooked, "transit-1": transit1,
               "transit-2": transit2, "popup": popup, "speak": speak}
    return {name: (CLIPS[name][0], motions[name]) for name in CLIPS}


def smooth_step(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


# [SECTION] The model (inside Blender only)

def build(style, out_path):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import bmesh
    import zintra_blender as zb

    s = STYLES[style]
    zb.start_scene()
    model = zb.Model(("Face",))
    col = zb.hex_colour

    def only(bone, colour):
        return zb.attr(col(colour), {bone: 1.0})

    ex, ez, er, pr = s["ex"], s["ez"], s["er"], s["pr"]
    for side, eye, pupil, lid in ((-1, EL, PL, LL), (1, ER, PR, LR)):
        x = side * ex
        model.add(lambda bm: zb.ellipsoid(bm, (x, 0, ez), (er, 0.06, er * 1.1)), only(eye, WHITE))
        model.add(lambda bm: zb.ellipsoid(bm, (x, 0, ez - 0.02), (pr, 0.085, pr * 1.1)), only(pupil, PUPIL))
        model.add(lambda bm: zb.ellipsoid(bm, (x + pr * 0.35, 0, ez + pr * 0.35), (pr * 0.32, 0.095, pr * 0.32),
                                          segs=10, rings=6), only(pupil, SHINE))
        if s["lids"]:
            def cap(bm, x=x):
                before = set(bm.verts)
                zb.ellipsoid(bm, (x, 0, ez), (er * 1.08, 0.1, er * 1.18), segs=24, rings=14)
                new = [v for v in bm.verts if v not in before]
                geom = new + list({e for v in new for e in v.link_edges}) + list({f for v in new for f in v.link_faces})
                bmesh.ops.bisect_plane(bm, geom=geom, plane_co=(x, 0, ez + er * 0.55), plane_no=(0, 0, 1),
                                       clear_inner=True)
            model.add(cap, only(lid, LID), recalc=False)
    mz, mw, mh = s["mz"], s["mw"], s["mh"]

    def grin(bm):
        before = set(bm.verts)
        zb.ellipsoid(bm, (0, 0, mz + mh * 0.4), (mw, 0.05, mh * 1.4), segs=24, rings=14)
        new = [v for v in bm.verts if v not in before]
        geom = new + list({e for v in new for e in v.link_edges}) + list({f for v in new for f in v.link_faces})
        bmesh.ops.bisect_plane(bm, geom=geom, plane_co=(0, 0, mz + mh * 0.4), plane_no=(0, 0, 1), clear_outer=True)
    model.add(grin, only(M, MOUTH), recalc=False)
    model.add(lambda bm: zb.ellipsoid(bm, (0, 0, mz - mh * 0.55), (mw * 0.5, 0.058, mh * 0.35), segs=14, rings=8),
              only(M, TONGUE))
    for side in (-1, 1):
        model.add(lambda bm, side=side: zb.ellipsoid(bm, (side * (ex + er * 0.55), 0, mz + 0.02), (0.08, 0.03, 0.05),
                                                     segs=12, rings=6), only(R, CHEEK))
    face = model.to_object(style)
    bone_list = bones(s)
    rig = zb.build_rig(style, bone_list)
    zb.skin(model, face, rig, bone_list)
    zb.key_clips(rig, bone_list, clip_motions(s, zb.pose_sum, zb.env))
    zb.export_rig(out_path)
