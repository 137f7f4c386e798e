# The stretch man: a round-faced little fellow in a red cap who rides a striped rubber ball and
# rises on a scissor lift of thirteen wooden slats. His origin is on the ground under the ball,
# looking along Blender's -Y (the engine's +Z). His component drives most of him by hand, so the
# bones are his parts, each pointing up with no roll (a bone's own axes are the model's):
#   "Ball" (rolls), "Lean" (leans into the motion, at the ball's middle), "Lean/Turn" (faces the
#   motion), "Lean/Turn/Lift" with "Seg00" to "Seg12" (the lift's slats, 0.36 long, which the code
#   spreads and tilts: 13 reach a stretch of 3.99), "Lean/Turn/HeadBase/Head" (set to the stretch
#   less 0.25 above its base) and ".../Head/BlockHolder" (where a block he makes sits, on his flat
#   cap). Clips: "Create" (a proud little bounce while the block forms on his head, 0.7 s) and
#   "Destroy" (a quick head-butt upward). Both move only "Head/Face", the part the code leaves
#   alone. Run by the content build as
#   blender -b --factory-startup -P StretchMan.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import figure_blender as fb  # noqa: E402
from figure_blender import flat, shaded  # noqa: E402

SEGMENTS = 13
SEGMENT_LENGTH = 0.36
BALL = (0.98, 0.42, 0.32)
BALL_STRIPE = (1.0, 0.86, 0.36)
PLATE = (0.45, 0.7, 0.95)
SLAT = (0.86, 0.62, 0.38)
SLAT_DARK = (0.72, 0.48, 0.28)
SKIN = (1.0, 0.85, 0.72)
SKIN_SHADE = (0.93, 0.72, 0.58)
EYE = (0.22, 0.13, 0.08)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.58, 0.52)
CAP = (0.9, 0.26, 0.24)
CAP_TOP = (0.98, 0.5, 0.4)

BONES = [
    ("Root", None, (0, 0, 0)),
    ("Ball", "Root", (0, 0, 0.3)),
    ("Lean", "Root", (0, 0, 0.3)),
    ("Turn", "Lean", (0, 0, 0.3)),
    ("Lift", "Turn", (0, 0, 0.5)),
] + [("Seg%02d" % i, "Lift", (0, 0, 0.5)) for i in range(SEGMENTS)] + [
    ("HeadBase", "Turn", (0, 0, 1.0)),
    ("Head", "HeadBase", (0, 0, 0.75)),
    ("Face", "Head", (0, 0, 0.75)),
    ("BlockHolder", "Head", (0, 0, 1.0)),
]

# Each bone 0.1 long, straight up from its head.
fig = fb.Figure("StretchMan", [(n, p, h, (h[0], h[1], h[2] + 0.1)) for n, p, h in BONES], roll=0.0, segments=20)


def striped(co):
    # Broad stripes around the ball, so that its rolling shows.
    d = (co - Vector((0, 0, 0.3))).normalized()
    return BALL_STRIPE if math.sin(4.0 * math.atan2(d.z, d.x)) > 0.35 else BALL


fig.ellipsoid((0, 0, 0.3), (0.3, 0.3, 0.3), "Ball", striped, 24)
# The seat plate on the ball, the slats of the lift (each centred on its bone, along the model's
# forward axis), the round head with its face and the flat-topped cap a block sits on.
fig.ellipsoid((0, 0, 0.52), (0.24, 0.24, 0.05), "Turn", shaded(PLATE, PLATE, (0, 0, 0.52)), 16)
for i in range(SEGMENTS):
    fig.box((0, 0, 0.5), (0.07 if i % 2 else 0.09, SEGMENT_LENGTH, 0.04), "Seg%02d" % i, flat(SLAT if i % 2 else SLAT_DARK))
fig.ellipsoid((0, 0, 0.77), (0.27, 0.26, 0.25), "Face", shaded(SKIN, SKIN_SHADE, (0, 0, 0.77)))
for x in (0.1, -0.1):
    fig.ellipsoid((x, -0.23, 0.8), (0.05, 0.035, 0.06), "Face", flat(EYE), 12)
    fig.ellipsoid((x + 0.015, -0.255, 0.82), (0.015, 0.01, 0.015), "Face", flat(EYE_LIGHT), 8)
    fig.ellipsoid((x * 1.8, -0.19, 0.7), (0.05, 0.03, 0.03), "Face", flat(CHEEK), 10)
fig.ellipsoid((0, 0, 0.93), (0.26, 0.25, 0.09), "Face", shaded(CAP_TOP, CAP, (0, 0, 0.93)))
fig.ellipsoid((0, -0.2, 0.91), (0.14, 0.1, 0.025), "Face", flat(CAP))

fig.skin("StretchMan")

# Only the face moves in the clips: (frame, squash, nod about the side axis).
CLIPS = {
    "Create": [(1, 0.0, 0.0), (5, 0.18, 0.1), (10, -0.12, -0.05), (14, 0.06, 0.0), (17, 0.0, 0.0)],
    "Destroy": [(1, 0.0, 0.0), (3, 0.15, 0.25), (6, -0.2, -0.3), (10, 0.05, 0.0), (13, 0.0, 0.0)],
}
for clip, keys in CLIPS.items():
    squashes = [(frame, (1 + 0.5 * squash, 1 - squash, 1 + 0.5 * squash)) for frame, squash, _ in keys]
    nods = [(frame, (nod, 0, 0)) for frame, _, nod in keys]
    fig.clip(clip, [("Face", "scale", squashes), ("Face", "rot", nods)], rest_after=True)
# Only the keyed channels: the bones the code poses must not be written by the clips.
fig.export(export_force_sampling=False)
