# The home screen's logo bird: a small round robin-like ball of warm orange with a cream breast, a
# yellow beak, dark eyes, two short wings and a tail, on a five-bone armature ("Body", "Head",
# "WingL", "WingR", "Tail"), with six clips: "FlyIn" (it flutters down from the upper right onto
# its perch, raising "OnFlyIn" as it sets off), "FlyOff" (a hop and a flight away to the upper
# left, raising "OnFlyOff"), "Idle" (a breath), "LookAround" (the head turns one way, then the
# other), "Pick1" (one peck, "OnPick" when the beak is lowest) and "Pick2" (two pecks, two
# "OnPick"). The perch is the origin; the bird faces -Y (the viewer, once turned in the scene).
# Run as  blender -b --factory-startup -P logo_bird.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import creature_blender as creature  # noqa: E402

out_path = sys.argv[sys.argv.index("--") + 1]
FPS = 24
scene = creature.start(FPS)

# Upright bones for the body and head (local y is up), sideways ones for the wings.
BONES = ("Body", "Head", "WingL", "WingR", "Tail")
rig = creature.rig(scene, "LogoBirdRig", [
    ("Body", (0, 0, 0.1), (0, 0, 0.5), None),
    ("Head", (0, 0, 0.5), (0, 0, 0.8), "Body"),
    ("WingL", (0.26, 0.02, 0.42), (0.5, 0.06, 0.3), "Body"),
    ("WingR", (-0.26, 0.02, 0.42), (-0.5, 0.06, 0.3), "Body"),
    ("Tail", (0, 0.22, 0.22), (0, 0.42, 0.18), "Body"),
])

FEATHER = (0.93, 0.52, 0.27)
CREAM = (1.0, 0.93, 0.80)
BEAK = (0.98, 0.78, 0.25)
DARK = (0.16, 0.11, 0.12)
WING = (0.78, 0.40, 0.22)

body = creature.Body()
blob = body.blob

# A round body with a cream breast, a round head, a little cone of a beak, eyes, wings and tail.
blob((0, 0, 0.3), (0.5, 0.46, 0.46), FEATHER, "Body", paint=lambda co: CREAM if co.y < -0.12 and co.z < 0.36 else FEATHER)
blob((0, -0.02, 0.66), (0.36, 0.34, 0.34), FEATHER, "Head")
blob((0, -0.21, 0.64), (0.1, 0.14, 0.08), BEAK, "Head", segments=(8, 6))
for side in (1, -1):
    blob((0.1 * side, -0.16, 0.72), (0.06, 0.04, 0.07), DARK, "Head", segments=(8, 6))
    blob((0.3 * side, 0.04, 0.34), (0.12, 0.26, 0.3), WING, "WingL" if side > 0 else "WingR")
    blob((0.06 * side, 0.0, 0.04), (0.05, 0.12, 0.06), BEAK, "Body", segments=(8, 6))
blob((0, 0.3, 0.2), (0.16, 0.3, 0.08), WING, "Tail", segments=(10, 7))

body.build(scene, "LogoBird", rig, BONES)
clips = creature.Clips(rig, BONES)


def clip(name, seconds, pose_at):
    """Keys every bone every other frame from pose_at(t in seconds)."""
    frames = int(round(seconds * FPS))
    clips.clip(name, [(k, k / FPS) for k in list(range(0, frames, 2)) + [frames]], pose_at)


def pose(body=(0, 0, 0), lean=0.0, turn=0.0, nod=0.0, wings=0.0, tail=0.0):
    """Body location in its bone's space (x right, y up, z towards the back), lean forward,
    head turn and nod, wing lift and tail lift, in degrees."""
    return {
        "Body": (body, (lean, 0, 0)),
        "Head": ((0, 0, 0), (nod, turn, 0)),
        "WingL": ((0, 0, 0), (wings, 0, 0)),
        "WingR": ((0, 0, 0), (wings, 0, 0)),
        "Tail": ((0, 0, 0), (tail, 0, 0)),
    }


def smooth(s):
    s = min(max(s, 0.0), 1.0)
    return s * s * (3 - 2 * s)


def flap(t, rate=8.0):
    return 55 * (0.5 + 0.5 * math.sin(2 * math.pi * rate * t))


FLY_IN, FLY_OFF = 1.5, 1.0


def fly_in(t):
    # Down an arc from the upper right, wings beating, landing at 1.2 s with a little bob.
    s = smooth(t / 1.2)
    x, up = 3.2 * (1 - s), 2.6 * (1 - s) ** 2
    bob = -0.06 * math.sin(math.pi * min(max((t - 1.2) / 0.3, 0), 1))
    return pose((x, up + bob, 0), lean=-10 * (1 - s), wings=flap(t) * (1 - smooth((t - 1.0) / 0.3)), tail=10 * (1 - s))


def fly_off(t):
    # A crouch, a hop, and away to the upper left.
    crouch = -0.08 * math.sin(math.pi * min(t / 0.2, 1)) if t < 0.2 else 0.0
    s = smooth((t - 0.2) / 0.8)
    return pose((-3.2 * s, crouch + 2.8 * s * s, 0), lean=15 * s, wings=flap(t) if t > 0.15 else 0.0, tail=12 * s)


def idle(t):
    return pose((0, 0.015 * math.sin(2 * math.pi * t), 0), tail=4 * math.sin(2 * math.pi * t))


def look_around(t):
    return pose(turn=40 * math.sin(2 * math.pi * t / 1.5), nod=-6 * math.sin(math.pi * t / 1.5))


PECK = 0.25  # the time from a peck's start to the beak's lowest point (and back)


def pecks(times):
    def at(t):
        nod = 0.0
        for start in times:
            u = (t - start) / (2 * PECK)
            if 0 <= u <= 1:
                nod = max(nod, 50 * math.sin(math.pi * u))
        return pose(lean=0.3 * nod, nod=nod, tail=0.2 * nod)
    return at


PICK1 = [0.25]
PICK2 = [0.125, 0.625]
clip("FlyIn", FLY_IN, fly_in)
clip("FlyOff", FLY_OFF, fly_off)
clip("Idle", 1.0, idle)
clip("LookAround", 1.5, look_around)
clip("Pick1", 1.0, pecks(PICK1))
clip("Pick2", 1.25, pecks(PICK2))
events = {
    "FlyIn": [{"time": 0.0, "marker": "OnFlyIn"}],
    "FlyOff": [{"time": 0.15, "marker": "OnFlyOff"}],
    "Pick1": [{"time": start + PECK, "marker": "OnPick"} for start in PICK1],
    "Pick2": [{"time": start + PECK, "marker": "OnPick"} for start in PICK2],
}
creature.export(scene, out_path, events)
