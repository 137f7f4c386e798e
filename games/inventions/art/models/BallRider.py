# The small rider who stands on the furry ball: a round cream body and head, big brown eyes, rosy
# cheeks and a red cap, with short arms. Its origin is at its feet and it looks along Blender's -Y
# (the engine's +Z). Clips: "Idle" (a calm breath) and "Roll" (arms out, balancing), which the
# ball's animator blends by its float "Speed". Run by the content build as
#   blender -b --factory-startup -P BallRider.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import figure_blender as fb  # noqa: E402
from figure_blender import flat, shaded  # noqa: E402


CREAM = (1.0, 0.9, 0.72)
CREAM_SHADE = (0.93, 0.78, 0.58)
EYE = (0.28, 0.16, 0.1)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.6, 0.55)
CAP = (0.9, 0.28, 0.22)
CAP_LIGHT = (1.0, 0.5, 0.36)

# name, parent, head, tail (metres, Blender's Z up)
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.08)),
    ("Body", "Root", (0, 0, 0.08), (0, 0, 0.4)),
    ("Head", "Body", (0, 0, 0.4), (0, 0, 0.78)),
    ("Arm.L", "Body", (0.17, 0, 0.34), (0.33, 0, 0.26)),
    ("Arm.R", "Body", (-0.17, 0, 0.34), (-0.33, 0, 0.26)),
]

fig = fb.Figure("BallRider", BONES)

fig.ellipsoid((0, 0, 0.24), (0.2, 0.18, 0.2), "Body", shaded(CREAM, CREAM_SHADE, (0, 0, 0.24)))
fig.ellipsoid((0, 0, 0.56), (0.19, 0.18, 0.18), "Head", shaded(CREAM, CREAM_SHADE, (0, 0, 0.56)))
for x in (0.07, -0.07):
    fig.ellipsoid((x, -0.155, 0.58), (0.042, 0.03, 0.052), "Head", flat(EYE), 12)
    fig.ellipsoid((x + 0.012, -0.18, 0.6), (0.013, 0.01, 0.013), "Head", flat(EYE_LIGHT), 8)
    fig.ellipsoid((x * 1.75, -0.13, 0.51), (0.035, 0.02, 0.022), "Head", flat(CHEEK), 10)
# The cap: a flattened dome on the head with a small peak to the front.
fig.ellipsoid((0, 0.0, 0.69), (0.17, 0.165, 0.09), "Head", shaded(CAP_LIGHT, CAP, (0, 0, 0.69)))
fig.ellipsoid((0, -0.15, 0.68), (0.1, 0.07, 0.02), "Head", flat(CAP))
for side, x in (("L", 1), ("R", -1)):
    fig.ellipsoid((0.26 * x, 0, 0.3), (0.09, 0.055, 0.055), f"Arm.{side}", shaded(CREAM, CREAM_SHADE, (0.26 * x, 0, 0.3)), 12)
    fig.ellipsoid((0.08 * x, -0.03, 0.04), (0.07, 0.09, 0.045), "Root", flat(CAP), 12)

fig.skin("Rider")


CLIPS = {
    "Idle": [
        ("Body", [(1, (0, 0, 0)), (24, (0.04, 0, 0)), (48, (0, 0, 0))]),
        ("Head", [(1, (0, 0, 0)), (24, (-0.05, 0, 0.04)), (48, (0, 0, 0))]),
        ("Arm.L", [(1, (0, 0.2, 0)), (24, (0, 0.28, 0)), (48, (0, 0.2, 0))]),
        ("Arm.R", [(1, (0, -0.2, 0)), (24, (0, -0.28, 0)), (48, (0, -0.2, 0))]),
    ],
    "Roll": [
        ("Body", [(1, (0.08, 0, 0.05)), (12, (0.08, 0, -0.05)), (24, (0.08, 0, 0.05))]),
        ("Head", [(1, (-0.1, 0, -0.06)), (12, (-0.1, 0, 0.06)), (24, (-0.1, 0, -0.06))]),
        ("Arm.L", [(1, (0, -0.7, 0.2)), (12, (0, -0.9, 0.1)), (24, (0, -0.7, 0.2))]),
        ("Arm.R", [(1, (0, 0.9, -0.1)), (12, (0, 0.7, -0.2)), (24, (0, 0.9, -0.1))]),
    ],
}
for clip, channels in CLIPS.items():
    fig.clip(clip, fb.rotations(channels))
fig.export()
