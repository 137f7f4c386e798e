# The jump man: a chubby little builder in blue dungarees and a yellow hard hat, a round peach
# face with big eyes and rosy cheeks, mittens and soft boots. About 2.5 units tall, his origin at
# his feet in the middle of his cell, looking along Blender's -Y (the engine's +Z). Bones: "Root"
# (the whole figure: the clips that move him carry it), "Hips", "Body", "Head", "Arm.L", "Arm.R",
# "Leg.L", "Leg.R". Fifteen clips, which his component starts and waits on by name:
#   Idle, Walk (one step of a cell; played looped at double speed), Stop, TurnLeft, TurnRight
#   (a quarter turn each; the code squares his facing at the end), JumpUp (he rises one block as
#   his block slides in under him), JumpUpFinish, JumpError, JumpErrorFinish (a hop that finds no
#   room and a shake of the head), JumpBlock (the crouch before a step), JumpBlockFinish (the step
#   itself: "Root" carries him one up and one forward, which the code then takes over), JumpOut
#   (the hop off the edge), Fall (looped), Land, LandFinish.
# Every clip keys "Root" at its start, so a clip that follows one that moved him shows him where
# the code has put him. Run by the content build as
#   blender -b --factory-startup -P JumpMan.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import figure_blender as fb  # noqa: E402
from figure_blender import flat, shaded  # noqa: E402

SKIN = (1.0, 0.84, 0.7)
SKIN_SHADE = (0.92, 0.7, 0.56)
EYE = (0.22, 0.13, 0.08)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.58, 0.52)
DUNGAREE = (0.32, 0.55, 0.9)
DUNGAREE_SHADE = (0.2, 0.38, 0.72)
SHIRT = (0.96, 0.46, 0.36)
HAT = (1.0, 0.82, 0.2)
HAT_SHADE = (0.92, 0.62, 0.1)
BOOT = (0.5, 0.3, 0.2)
MITTEN = (0.98, 0.6, 0.3)

# name, parent, head, tail (Blender's Z up). Every bone points up with no roll, so that a bone's
# own axes are the model's: its Y up, its Z forward (the engine's +Z), its X to the side.
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.2)),
    ("Hips", "Root", (0, 0, 0.8), (0, 0, 1.0)),
    ("Body", "Hips", (0, 0, 1.0), (0, 0, 1.5)),
    ("Head", "Body", (0, 0, 1.6), (0, 0, 2.1)),
    ("Arm.L", "Body", (0.42, 0, 1.45), (0.42, 0, 1.7)),
    ("Arm.R", "Body", (-0.42, 0, 1.45), (-0.42, 0, 1.7)),
    ("Leg.L", "Hips", (0.2, 0, 0.8), (0.2, 0, 1.0)),
    ("Leg.R", "Hips", (-0.2, 0, 0.8), (-0.2, 0, 1.0)),
]

fig = fb.Figure("JumpMan", BONES, roll=0.0, segments=20)

# Boots and legs, the round belly in dungarees with a shirt collar, the head with its hat.
for side, x in (("L", 1), ("R", -1)):
    fig.ellipsoid((0.2 * x, -0.06, 0.12), (0.17, 0.24, 0.12), f"Leg.{side}", flat(BOOT), 14)
    fig.ellipsoid((0.2 * x, 0, 0.45), (0.15, 0.15, 0.36), f"Leg.{side}", shaded(DUNGAREE, DUNGAREE_SHADE, (0.2 * x, 0, 0.45)))
fig.ellipsoid((0, 0, 1.12), (0.45, 0.4, 0.45), "Hips", shaded(DUNGAREE, DUNGAREE_SHADE, (0, 0, 1.12)))
fig.ellipsoid((0, 0, 1.5), (0.36, 0.32, 0.16), "Body", shaded(SHIRT, SHIRT, (0, 0, 1.5)))
fig.ellipsoid((0, -0.36, 1.18), (0.14, 0.05, 0.1), "Hips", flat(DUNGAREE_SHADE), 10)  # the bib pocket
fig.ellipsoid((0, 0, 1.95), (0.42, 0.4, 0.4), "Head", shaded(SKIN, SKIN_SHADE, (0, 0, 1.95)))
for x in (0.15, -0.15):
    fig.ellipsoid((x, -0.35, 2.0), (0.07, 0.05, 0.09), "Head", flat(EYE), 12)
    fig.ellipsoid((x + 0.02, -0.39, 2.03), (0.022, 0.015, 0.022), "Head", flat(EYE_LIGHT), 8)
    fig.ellipsoid((x * 1.7, -0.3, 1.86), (0.07, 0.04, 0.045), "Head", flat(CHEEK), 10)
fig.ellipsoid((0, -0.38, 1.9), (0.05, 0.04, 0.04), "Head", flat(SKIN_SHADE), 10)  # the button nose
fig.ellipsoid((0, 0, 2.2), (0.4, 0.38, 0.2), "Head", shaded(HAT, HAT_SHADE, (0, 0, 2.2)))
fig.ellipsoid((0, -0.1, 2.14), (0.5, 0.5, 0.05), "Head", flat(HAT_SHADE))  # the brim
for side, x in (("L", 1), ("R", -1)):
    fig.ellipsoid((0.52 * x, 0, 1.25), (0.11, 0.11, 0.26), f"Arm.{side}", shaded(SHIRT, SHIRT, (0.52 * x, 0, 1.25)), 12)
    fig.ellipsoid((0.55 * x, -0.02, 0.98), (0.12, 0.12, 0.11), f"Arm.{side}", flat(MITTEN), 12)

fig.skin("JumpMan")

# A bone's location is in its own axes: (side, up, forward).
ZERO = (0, 0, 0)
STILL = [("Root", "loc", [(1, ZERO)]), ("Root", "rot", [(1, ZERO)])]


def limbs(frames, swing):
    """Legs and arms swinging against each other over the keyed frames (radians about the side axis)."""
    keys = {}
    for bone, sign in (("Leg.L", 1), ("Leg.R", -1), ("Arm.L", -1), ("Arm.R", 1)):
        keys[bone] = [(f, (sign * s, 0, 0)) for f, s in zip(frames, swing)]
    return [(bone, "rot", k) for bone, k in keys.items()]


def arms(frames, lift):
    """Both arms raised sideways together (radians about the forward axis)."""
    return [("Arm.L", "rot", [(f, (0, 0, a)) for f, a in zip(frames, lift)]),
            ("Arm.R", "rot", [(f, (0, 0, -a)) for f, a in zip(frames, lift)])]


def body_bend(bone, frames, bend):
    return [(bone, "rot", [(f, (b, 0, 0)) for f, b in zip(frames, bend)])]


def root(frames, up=None, forward=None):
    up = up or [0] * len(frames)
    forward = forward or [0] * len(frames)
    return [("Root", "loc", [(f, (0, u, w)) for f, u, w in zip(frames, up, forward)]), ("Root", "rot", [(1, ZERO)])]


def squash(frames, amount):
    return [("Hips", "scale", [(f, (1 + a * 0.5, 1 - a, 1 + a * 0.5)) for f, a in zip(frames, amount)])]


CLIPS = {
    "Idle": STILL + body_bend("Body", (1, 24, 48), (0, 0.04, 0)) + body_bend("Head", (1, 24, 48), (0, -0.05, 0))
    + arms((1, 24, 48), (0.1, 0.16, 0.1)),
    "Walk": STILL + limbs((1, 4, 7, 10, 13), (0, 0.5, 0, -0.5, 0)) + root((1, 4, 7, 10, 13), up=[0, 0.06, 0, 0.06, 0]),
    "Stop": STILL + body_bend("Body", (1, 4, 8), (0.12, -0.05, 0)) + arms((1, 8), (0.3, 0.1)),
    # A quarter turn about his up axis: to the left is a turn toward the engine's -X.
    "TurnLeft": [("Root", "loc", [(1, ZERO)]), ("Root", "rot", [(1, ZERO), (12, (0, -math.pi / 2, 0))])]
    + limbs((1, 6, 12), (0, 0.3, 0)),
    "TurnRight": [("Root", "loc", [(1, ZERO)]), ("Root", "rot", [(1, ZERO), (12, (0, math.pi / 2, 0))])]
    + limbs((1, 6, 12), (0, 0.3, 0)),
    "JumpUp": root((1, 4, 8, 11), up=[0, -0.15, 1.35, 1.0]) + squash((1, 4, 8, 11), (0, 0.2, -0.12, 0))
    + arms((1, 4, 8, 11), (0.1, -0.2, 2.4, 1.2)),
    "JumpUpFinish": root((1, 4, 8), up=[1.0, 0.9, 1.0]) + squash((1, 4, 8), (0.18, 0.05, 0)) + arms((1, 8), (1.2, 0.1)),
    "JumpError": root((1, 4, 7, 10), up=[0, -0.1, 0.35, 0]) + squash((1, 4, 7, 10), (0, 0.15, -0.08, 0.12))
    + arms((1, 7, 10), (0.1, 1.8, 0.6)),
    "JumpErrorFinish": STILL + [("Head", "rot", [(1, ZERO), (4, (0, 0.35, 0)), (8, (0, -0.35, 0)),
                                                 (12, (0, 0.25, 0)), (16, ZERO)])] + arms((1, 16), (0.6, 0.1)),
    "JumpBlock": root((1, 4, 7), up=[0, -0.18, 0.1]) + squash((1, 4, 7), (0, 0.22, -0.05)) + arms((1, 4, 7), (0.1, -0.3, 1.6)),
    # The step: up one block and forward one cell, with a soft landing.
    "JumpBlockFinish": root((1, 5, 9, 12), up=[0.1, 1.45, 1.0, 1.0], forward=[0, 0.6, 1.0, 1.0])
    + squash((1, 9, 12), (-0.05, 0.15, 0)) + arms((1, 5, 12), (1.6, 2.0, 0.1)),
    "JumpOut": root((1, 4, 8), up=[0, 0.35, 0.2], forward=[0, 0.2, 0.35]) + arms((1, 4, 8), (0.1, 1.2, 2.2)),
    "Fall": STILL + arms((1, 4, 7), (2.4, 2.7, 2.4)) + limbs((1, 4, 7), (0.2, -0.2, 0.2)),
    "Land": STILL + squash((1, 3, 6), (0, 0.3, 0.2)) + arms((1, 6), (2.0, 0.8)),
    "LandFinish": STILL + squash((1, 5, 10), (0.2, -0.05, 0)) + arms((1, 10), (0.8, 0.1)),
}

# Whatever a clip leaves alone it holds at rest, so that no pose lingers from the clip before.
REST = {"loc": ZERO, "rot": ZERO, "scale": (1, 1, 1)}
for clip, channels in CLIPS.items():
    keyed = {(bone, kind) for bone, kind, _ in channels}
    held = [(name, kind, [(1, REST[kind])]) for name, _, _, _ in BONES for kind in REST if (name, kind) not in keyed]
    fig.clip(clip, channels + held, rest_after=True)
fig.export()
