# "SliceSplash": the splash shown where a cut happens: a burst of round juice drops around a soft
# middle blob, white (the effect tints it). Bones: "SliceRoot" (the effect scales it to show and
# hide the splash), "Middle" and "Drop1".."Drop8" (one per drop). Its clip "Splash" (0.5 s) throws
# the drops outwards to both sides of the cut while they shrink away and the middle puffs and
# fades; it ends with every drop at scale 0. Faces the camera; about 2 across at its widest.
# Run by the content build as
#   blender -b --factory-startup -P SliceSplash.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

WHITE = (1.0, 1.0, 1.0)
# (angle from +X in degrees, distance, drop radius)
DROPS = [(math.radians(a), r, s) for a, r, s in ((15, 0.35, 0.13), (40, 0.3, 0.1), (-20, 0.25, 0.08),
                                                    (60, 0.4, 0.09), (195, 0.35, 0.12), (220, 0.3, 0.1),
                                                    (160, 0.28, 0.08), (240, 0.38, 0.09))]
BONES = [("SliceRoot", None, (0, 0, 0), (0, 0, 0.2)), ("Middle", "SliceRoot", (0, 0, 0), (0, 0, 0.1))] + [
    (f"Drop{i + 1}", "SliceRoot", (math.cos(a) * r, 0, math.sin(a) * r), (math.cos(a) * r, 0, math.sin(a) * r + 0.1))
    for i, (a, r, s) in enumerate(DROPS)]


def splash(t, length):
    u = t / length
    pose = {}
    grow = bb.smooth(u / 0.2) * (1 - bb.smooth((u - 0.4) / 0.6))
    pose["Middle"] = [0, 0, 0, 0, 0, 0, 0.3 + grow, 1, 0.3 + grow * 0.8]
    for i, (a, r, s) in enumerate(DROPS):
        fly = 1.6 * (1 - (1 - u) ** 2)
        size = bb.smooth(u / 0.1) * (1 - bb.smooth((u - 0.3) / 0.7))
        fall = -0.5 * u * u
        pose[f"Drop{i + 1}"] = [math.cos(a) * r * fly * 2, 0, math.sin(a) * r * fly * 2 + fall, 0, 0, 0,
                                max(size, 0.0), max(size, 0.0), max(size, 0.0)]
    return pose


def build(out_path):
    bb.start_scene()
    m = bb.Model(("SliceSplash",))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0, 0), (0.3, 0.05, 0.3), 20, 10), bb.prop_attr(WHITE, {"Middle": 1.0}))
    for i, (a, r, s) in enumerate(DROPS):
        m.add(lambda bm, a=a, r=r, s=s: bb.ellipsoid(bm, (math.cos(a) * r, 0, math.sin(a) * r), (s, 0.04, s), 14, 8),
              bb.prop_attr(WHITE, {f"Drop{i + 1}": 1.0}))
    bb.finish_rig("SliceSplash", m, BONES, {"Splash": (0.5, splash)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
