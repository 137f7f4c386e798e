# The block carrier: a sturdy little builder with a rounded orange body, a round cream head with big
# eyes and a yellow hard hat, stubby legs and arms, and a wooden frame on its back that holds a
# block. Its origin is at its feet and it looks along Blender's -Y (the engine's +Z). Clips (the
# carrier's animator states): "Idle" (a calm breath), "Walk" (one step of each leg), "TurnLeft" and
# "TurnRight" (a little shuffle; the code turns the model), "Stomp1" to "Stomp3" (the right foot
# raised and stamped, higher for a taller stack). Run by the content build as
#   blender -b --factory-startup -P BlockCarrier.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import figure_blender as fb  # noqa: E402
from figure_blender import shaded  # noqa: E402

BODY = (0.98, 0.55, 0.22)
BODY_SHADE = (0.85, 0.4, 0.16)
HAT = (1.0, 0.84, 0.25)
HAT_SHADE = (0.9, 0.68, 0.15)
CARRIED = (0.45, 0.7, 0.95)

fig = fb.builder("BlockCarrier", BODY, BODY_SHADE, HAT, HAT_SHADE)
# The block the carrier holds in its frame (the code's carried block stands where it is).
fig.box((0, 0.62, 1.35), (0.5, 0.5, 0.5), "Body", shaded(CARRIED, (0.3, 0.52, 0.8), (0, 0.62, 1.35)), 0.06)
fig.skin("Carrier", default_color=BODY)


CLIPS = {
    "Idle": [
        ("Body", [(1, (0, 0, 0)), (24, (0.03, 0, 0)), (48, (0, 0, 0))]),
        ("Head", [(1, (0, 0, 0)), (24, (-0.05, 0, 0.05)), (48, (0, 0, 0))]),
        ("Arm.L", [(1, (0, 0, 0.08)), (24, (0, 0, 0.14)), (48, (0, 0, 0.08))]),
        ("Arm.R", [(1, (0, 0, -0.08)), (24, (0, 0, -0.14)), (48, (0, 0, -0.08))]),
    ],
    "Walk": [
        ("Leg.L", [(1, (0.45, 0, 0)), (7, (-0.45, 0, 0)), (13, (0.45, 0, 0))]),
        ("Leg.R", [(1, (-0.45, 0, 0)), (7, (0.45, 0, 0)), (13, (-0.45, 0, 0))]),
        ("Arm.L", [(1, (-0.4, 0, 0)), (7, (0.4, 0, 0)), (13, (-0.4, 0, 0))]),
        ("Arm.R", [(1, (0.4, 0, 0)), (7, (-0.4, 0, 0)), (13, (0.4, 0, 0))]),
        ("Body", [(1, (0, 0, 0.06)), (7, (0, 0, -0.06)), (13, (0, 0, 0.06))]),
    ],
    "TurnLeft": [
        ("Body", [(1, (0, 0, 0)), (6, (0, 0, 0.25)), (13, (0, 0, 0))]),
        ("Leg.L", [(1, (0, 0, 0)), (4, (0.3, 0, 0)), (8, (0, 0, 0)), (13, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (8, (0.3, 0, 0)), (12, (0, 0, 0)), (13, (0, 0, 0))]),
    ],
    "TurnRight": [
        ("Body", [(1, (0, 0, 0)), (6, (0, 0, -0.25)), (13, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (4, (0.3, 0, 0)), (8, (0, 0, 0)), (13, (0, 0, 0))]),
        ("Leg.L", [(1, (0, 0, 0)), (8, (0.3, 0, 0)), (12, (0, 0, 0)), (13, (0, 0, 0))]),
    ],
    "Stomp1": fb.builder_stomp(1),
    "Stomp2": fb.builder_stomp(2),
    "Stomp3": fb.builder_stomp(3),
}
for clip, channels in CLIPS.items():
    fig.clip(clip, fb.rotations(channels))
fig.export()
