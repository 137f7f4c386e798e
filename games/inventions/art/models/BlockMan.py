# The legacy block man: the carrier's older cousin, a round fellow in blue overalls with a cream
# face, big eyes and a red cap, and a backpack whose block he drops behind him. Its origin is at its
# feet and it looks along Blender's -Y (the engine's +Z). Nine named clips, played by name: "Idle",
# "Toggle" (a nod as the switch flips), "Walk", "Stop" (a settle after walking), "TurnLeft" and
# "TurnRight" (the whole body swung a quarter round on its root), "Stomp1" to "Stomp3" (a stamp,
# higher for a taller stack). Run by the content build as
#   blender -b --factory-startup -P BlockMan.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import figure_blender as fb  # noqa: E402

BODY = (0.35, 0.55, 0.95)
BODY_SHADE = (0.22, 0.38, 0.78)
HAT = (0.92, 0.3, 0.24)
HAT_SHADE = (0.78, 0.2, 0.16)

fig = fb.builder("BlockMan", BODY, BODY_SHADE, HAT, HAT_SHADE)
fig.skin("BlockMan", default_color=BODY)


QUARTER = math.pi / 2
STILL = [("Root", [(1, (0, 0, 0))])]
CLIPS = {
    "Idle": STILL + [
        ("Body", [(1, (0, 0, 0)), (24, (0.03, 0, 0)), (48, (0, 0, 0))]),
        ("Head", [(1, (0, 0, 0)), (24, (-0.05, 0, 0.05)), (48, (0, 0, 0))]),
    ],
    "Toggle": STILL + [
        ("Head", [(1, (0, 0, 0)), (5, (0.25, 0, 0)), (10, (-0.1, 0, 0)), (16, (0, 0, 0))]),
        ("Arm.R", [(1, (0, 0, 0)), (6, (-0.9, 0, -0.3)), (12, (-0.2, 0, 0)), (16, (0, 0, 0))]),
    ],
    "Walk": STILL + [
        ("Leg.L", [(1, (0.45, 0, 0)), (7, (-0.45, 0, 0)), (13, (0.45, 0, 0))]),
        ("Leg.R", [(1, (-0.45, 0, 0)), (7, (0.45, 0, 0)), (13, (-0.45, 0, 0))]),
        ("Arm.L", [(1, (-0.4, 0, 0)), (7, (0.4, 0, 0)), (13, (-0.4, 0, 0))]),
        ("Arm.R", [(1, (0.4, 0, 0)), (7, (-0.4, 0, 0)), (13, (0.4, 0, 0))]),
        ("Body", [(1, (0, 0, 0.06)), (7, (0, 0, -0.06)), (13, (0, 0, 0.06))]),
    ],
    "Stop": STILL + [
        ("Body", [(1, (0.12, 0, 0)), (5, (-0.06, 0, 0)), (9, (0, 0, 0))]),
        ("Leg.L", [(1, (0.2, 0, 0)), (9, (0, 0, 0))]),
        ("Leg.R", [(1, (-0.2, 0, 0)), (9, (0, 0, 0))]),
    ],
    "TurnLeft": [
        ("Root", [(1, (0, 0, 0)), (13, (0, -QUARTER, 0))]),
        ("Leg.L", [(1, (0, 0, 0)), (4, (0.3, 0, 0)), (8, (0, 0, 0)), (13, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (8, (0.3, 0, 0)), (12, (0, 0, 0)), (13, (0, 0, 0))]),
    ],
    "TurnRight": [
        ("Root", [(1, (0, 0, 0)), (13, (0, QUARTER, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (4, (0.3, 0, 0)), (8, (0, 0, 0)), (13, (0, 0, 0))]),
        ("Leg.L", [(1, (0, 0, 0)), (8, (0.3, 0, 0)), (12, (0, 0, 0)), (13, (0, 0, 0))]),
    ],
    "Stomp1": STILL + fb.builder_stomp(1),
    "Stomp2": STILL + fb.builder_stomp(2),
    "Stomp3": STILL + fb.builder_stomp(3),
}
for clip, channels in CLIPS.items():
    fig.clip(clip, fb.rotations(channels))
fig.export()
