# The loader's resting hare: a round, warm brown body sitting low, a paler chest and muzzle, two
# long ears and a puff of a tail, on a five-bone armature ("Body", "Head", "EarL", "EarR",
# "Tail"), with two clips: "hare_idle" (a slow breath, an ear twitch; it loops) and
# "hare_lookAround" (the head turns to one side, then the other, ears perked, and back).
# Run as  blender -b --factory-startup -P hare.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import creature_blender as creature  # noqa: E402

out_path = sys.argv[sys.argv.index("--") + 1]
scene = creature.start(24)

# Blender's -Y is the hare's front, +Z up.
BONES = ("Body", "Head", "EarL", "EarR", "Tail")
rig = creature.rig(scene, "HareRig", [
    ("Body", (0, 0.2, 0.45), (0, -0.25, 0.55), None),
    ("Head", (0, -0.35, 0.75), (0, -0.55, 0.95), "Body"),
    ("EarL", (0.1, -0.4, 1.0), (0.16, -0.35, 1.6), "Head"),
    ("EarR", (-0.1, -0.4, 1.0), (-0.16, -0.35, 1.6), "Head"),
    ("Tail", (0, 0.55, 0.35), (0, 0.7, 0.4), "Body"),
])

FUR = (0.72, 0.50, 0.32)
PALE = (0.98, 0.90, 0.80)
PINK = (0.96, 0.66, 0.66)
DARK = (0.18, 0.12, 0.10)

body = creature.Body()
blob = body.blob
# The body: a big egg sitting low, its chest pale.
blob((0, 0.05, 0.45), (0.9, 1.15, 0.85), FUR, "Body",
     paint=lambda co: PALE if co.y < -0.3 and co.z < 0.6 else FUR)
# The haunches and the front paws.
for side in (1, -1):
    blob((0.3 * side, 0.25, 0.22), (0.35, 0.6, 0.4), FUR, "Body")
    blob((0.16 * side, -0.5, 0.06), (0.18, 0.3, 0.12), PALE, "Body")
# The head: round, with a pale muzzle, a pink nose and dark eyes.
blob((0, -0.45, 0.85), (0.6, 0.6, 0.55), FUR, "Head",
     paint=lambda co: PALE if co.y < -0.66 and co.z < 0.86 else FUR)
blob((0, -0.76, 0.84), (0.09, 0.06, 0.07), PINK, "Head", segments=(8, 6))
for side in (1, -1):
    blob((0.2 * side, -0.68, 0.95), (0.08, 0.05, 0.09), DARK, "Head", segments=(8, 6))
    # The long ears, pink inside.
    blob((0.13 * side, -0.38, 1.32), (0.16, 0.08, 0.66), FUR, "EarL" if side > 0 else "EarR",
         paint=lambda co: PINK if co.y < -0.41 else FUR)
# The puff of a tail.
blob((0, 0.66, 0.4), (0.26, 0.24, 0.26), PALE, "Tail", segments=(10, 7))

body.build(scene, "Hare", rig, BONES)
clips = creature.Clips(rig, BONES)


def clip(name, frames, pose_at):
    """Keys every bone at every third frame from pose_at(s), s from 0 to 1."""
    clips.clip(name, [(k, k / frames) for k in range(0, frames + 1, 3)], pose_at)


def rest(s, head_turn=0.0, head_lift=0.0, ear=0.0):
    breath = 0.02 * math.sin(2 * math.pi * s)
    return {
        "Body": ((0, 0, breath), (0, 0, 0)),
        "Head": ((0, 0, 0), (head_lift, 0, head_turn)),
        "EarL": ((0, 0, 0), (ear, 0, 0)),
        "EarR": ((0, 0, 0), (ear * 0.6, 0, 0)),
        "Tail": ((0, 0, 0), (0, 0, 0)),
    }


# "hare_idle": 2 s of breathing, one ear twitch halfway.
clip("hare_idle", 48, lambda s: rest(s, ear=-12 * max(0.0, math.sin(math.pi * (s - 0.45) / 0.1)) if 0.45 < s < 0.55 else 0.0))
# "hare_lookAround": 2.5 s; the head looks left, then right, ears up, and settles.
clip("hare_lookAround", 60, lambda s: rest(s, head_turn=35 * math.sin(2 * math.pi * s), head_lift=8 * math.sin(math.pi * s),
                                           ear=10 * math.sin(math.pi * s)))
creature.export(scene, out_path, {})
