# The character maker's character: a round, soft creature with a big head, a pear of a body, short
# arms and stubby legs, on the rig "friends_rig". Run by the content build as
#   blender -b --factory-startup -P friends_rig.py -- <out.glb>
# and read, without Blender, by ../make_rig.py, which writes the tables below beside the model
# (Models/friends_rig.json) with the parts' paint textures. Everything the game relies on by name
# is in the tables at the top; the Blender work is in build() at the bottom.
#
# Axes are Blender's (metres, Z up); the creature looks along +Y, so its left is -X. The model
# build turns them into the engine's (engine_point): there the creature looks along -Z, towards a
# camera at negative z, with its left at +X, and its feet at y = 0.
#
# The rig: RIG (on the ground) / BIND (hips) / spine1_JNT / spine2_JNT / spine3_JNT / head_JNT,
# the arms from spine3_JNT and the legs from BIND. Upright bones have no rest rotation, so the
# head joint's axes are the model's axes. Every clip keys every bone, so a cross-fade never leaves
# a bone where the clip before it put it; clips that are not loops start and end at rest.
#
# The six parts are one skinned mesh, one sub-mesh (and one material of the part's name) each.
# Each part is a closed tube around an axis from its lowest end (a) to its highest (b):
#   UV0: u runs around the part with the seam (u 0/1) at its back, v along the surface from a to b;
#   UV1: the same u, v the height along the axis from a (0) to b (1), so a band of texture rows is
#        a band around the part.
import math
import os
import sys

FPS = 24
KEY_STEP = 2  # frames between keys
RIG_NAME = "friends_rig"
HEAD_JOINT_PATH = "RIG/BIND/spine1_JNT/spine2_JNT/spine3_JNT/head_JNT"

# name, parent, head, tail
BONES = [
    ("RIG", None, (0, 0, 0), (0, 0, 0.05)),
    ("BIND", "RIG", (0, 0, 0.05), (0, 0, 0.10)),
    ("spine1_JNT", "BIND", (0, 0, 0.10), (0, 0, 0.165)),
    ("spine2_JNT", "spine1_JNT", (0, 0, 0.165), (0, 0, 0.22)),
    ("spine3_JNT", "spine2_JNT", (0, 0, 0.22), (0, 0, 0.27)),
    ("head_JNT", "spine3_JNT", (0, 0, 0.27), (0, 0, 0.53)),
    ("armL_JNT", "spine3_JNT", (-0.092, 0, 0.245), (-0.126, 0.01, 0.185)),
    ("lowerArmL_JNT", "armL_JNT", (-0.126, 0.01, 0.185), (-0.158, 0.02, 0.122)),
    ("armR_JNT", "spine3_JNT", (0.092, 0, 0.245), (0.126, 0.01, 0.185)),
    ("lowerArmR_JNT", "armR_JNT", (0.126, 0.01, 0.185), (0.158, 0.02, 0.122)),
    ("legL_JNT", "BIND", (-0.062, 0, 0.105), (-0.066, 0.006, 0.05)),
    ("footL_JNT", "legL_JNT", (-0.066, 0.006, 0.05), (-0.07, 0.012, 0.0)),
    ("legR_JNT", "BIND", (0.062, 0, 0.105), (0.066, 0.006, 0.05)),
    ("footR_JNT", "legR_JNT", (0.066, 0.006, 0.05), (0.07, 0.012, 0.0)),
]

# The body-part table: object (and material) name, the bone its touch collider follows, the
# collider layer of its mesh, the touch collider's layer, the bones it is skinned to (weights blend
# from the first at a to the last at b), its axis (a its lowest end), its half-widths (sideways,
# front-back), how full its ends are (1 an ellipsoid, lower blunter), rings along and segments
# around, and its paint texture's size. The paint only holds bands, so the head's and the body's
# textures are a sixteenth of their stamp layers' full height: the sticker range test scales a
# sticker by that ratio (arms and legs by an eighth of it) and keeps a sticker on the part only
# when the ratio is so.
PARTS = [
    {"name": "Head", "rootBone": "head_JNT", "layer": 11, "tapLayer": 25, "bones": ["head_JNT"],
     "a": (0, 0, 0.262), "b": (0, 0, 0.545), "radii": (0.152, 0.136), "fullness": 0.8, "rings": 20,
     "segments": 32, "paintSize": 128},
    {"name": "Body", "rootBone": "spine1_JNT", "layer": 10, "tapLayer": 26,
     "bones": ["spine1_JNT", "spine2_JNT", "spine3_JNT"], "a": (0, 0, 0.06), "b": (0, 0, 0.305),
     "radii": (0.118, 0.104), "fullness": 0.75, "pear": 0.14, "rings": 16, "segments": 28, "paintSize": 128},
    {"name": "ArmL", "rootBone": "armL_JNT", "layer": 8, "tapLayer": 27, "bones": ["lowerArmL_JNT", "armL_JNT"],
     "a": (-0.166, 0.022, 0.108), "b": (-0.088, 0, 0.256), "radii": (0.036, 0.036), "fullness": 0.55,
     "mitten": 0.25, "rings": 12, "segments": 16, "paintSize": 512},
    {"name": "ArmR", "rootBone": "armR_JNT", "layer": 9, "tapLayer": 28, "bones": ["lowerArmR_JNT", "armR_JNT"],
     "a": (0.166, 0.022, 0.108), "b": (0.088, 0, 0.256), "radii": (0.036, 0.036), "fullness": 0.55,
     "mitten": 0.25, "rings": 12, "segments": 16, "paintSize": 512},
    {"name": "LegL", "rootBone": "legL_JNT", "layer": 12, "tapLayer": 29, "bones": ["footL_JNT", "legL_JNT"],
     "a": (-0.07, 0.014, 0.0), "b": (-0.06, 0, 0.13), "radii": (0.05, 0.054), "fullness": 0.5, "rings": 10,
     "segments": 16, "paintSize": 512},
    {"name": "LegR", "rootBone": "legR_JNT", "layer": 13, "tapLayer": 29, "bones": ["footR_JNT", "legR_JNT"],
     "a": (0.07, 0.014, 0.0), "b": (0.06, 0, 0.13), "radii": (0.05, 0.054), "fullness": 0.5, "rings": 10,
     "segments": 16, "paintSize": 512},
]
PART_TAG = "BodyPart"           # the parts' own mesh colliders: the editor's pose colliders
TOUCH_TAG = "BodyColliders"     # the touch colliders "<part>Collider"
TOUCH_MARGIN = 1.12             # touch colliders stand a little proud of their part

# The authored paint: a warm apricot creature with a cream belly, cream paws and soles and a
# lighter muzzle. Colours in 0..1 sRGB; the regions are in UV1 (u around from the back, v up).
PAINT_BASE = (0.96, 0.62, 0.32)
PAINT_CREAM = (1.0, 0.91, 0.76)
PAINT_REGIONS = {
    # part: [(centre u, centre v, half width u, half height v)] ellipses of cream
    "Head": [(0.5, 0.3, 0.06, 0.11)],
    "Body": [(0.5, 0.5, 0.14, 0.3)],
    "ArmL": [(0.5, 0.0, 1.0, 0.22)],
    "ArmR": [(0.5, 0.0, 1.0, 0.22)],
    "LegL": [(0.5, 0.0, 1.0, 0.16)],
    "LegR": [(0.5, 0.0, 1.0, 0.16)],
}

# The clips the game plays by name. The catalogue's entries in their order with the clip each
# plays (its name, but for PoseArmsReaction), then the clips the animation director plays itself.
CATALOGUE = [
    "Standby",
    "PoseChestStart", "PoseChestLoop", "PoseChestStop", "PoseLeftArmStart", "PoseLeftArmLoop", "PoseLeftArmStop",
    "PoseRightArmStart", "PoseRightArmLoop", "PoseRightArmStop", "PoseHeadStart", "PoseHeadLoop", "PoseHeadStop",
    "PoseLegsStart", "PoseLegsLoop", "PoseLegsStop",
    "PoseHeadLoop2", "PoseHeadLoop3", "PoseHeadLoop4", "PoseHeadLoop5", "PoseHeadLoop6", "PoseChestLoop2",
    "PoseLeftArmLoop2", "PoseLeftArmLoop3", "PoseLeftArmLoop4", "PoseRightArmLoop2", "PoseRightArmLoop3",
    "PoseRightArmLoop4", "PoseLegsLoop2", "PoseLegsLoop3",
    "Intro4_Falling", "Intro5_Falling", "Intro_Pointing1", "Intro_Pointing2", "Intro_Pointing3",
    "CharacterIdle3Breathing1",
    "CharacterIdle8Breathing2", "CharacterIdle1Looking", "CharacterIdle2Scratch", "CharacterIdle4LegScratch",
    "CharacterIdle5Giggle", "CharacterIdle6WaveRHand", "CharacterIdle7Laugh1", "CharacterIdle9Sneeze1",
    "CharacterIdle10Singing1", "CharacterIdle11Dangle1", "CharacterIdle12Looking2", "CharacterIdle13Looking3",
    "CharacterIdle14Tiger", "CharacterIdle15Boxing",
    "PoseChestReaction", "PoseChestReaction2", "PoseLeftArmReaction", "PoseLeftArmReaction2", "PoseRightArmReaction",
    "PoseRightArmReaction2", "PoseArmsReaction", "PoseLeftLegReaction", "PoseRightLegReaction", "PoseLegsReaction",
    "PoseHeadReaction", "PoseHeadReaction2", "PoseReactionHopjive", "PoseReactionApplause",
    "RotateReactionSmall1", "RotateReactionSmall2", "RotateReactionSmall3", "RotateReactionBig1",
    "RotateReactionBig2",
    "Ending_Hand", "Ending_DoubleHandWave", "Ending_Salute", "Ending_SadWave", "Ending_HandWave", "Ending_GrumpyHand",
    "Intro_BowHandLap", "Intro_Namaste", "Intro_BowHandSide", "Intro_StretchLegs", "Intro_StretchBody",
    "Intro_StretchArms", "Intro_WaveHand", "Intro_WaveFinger",
]
CLIP_OF_ENTRY = {"PoseArmsReaction": "PoseArmsReaction1"}
POSE_WORDS = ["Head", "Chest", "LeftArm", "RightArm", "Legs"]
DIRECTOR_CLIPS = ["Pose%sFreeze" % w for w in POSE_WORDS] + ["Rotate%d%s" % (i, k) for i in (1, 2, 3)
                                                            for k in ("Start", "Loop")]


def clip_of_entry(entry):
    return CLIP_OF_ENTRY.get(entry, entry)


def engine_point(p):
    """A Blender point in the engine's axes (the model build's mirror of glTF's Y-up axes)."""
    return (-p[0], p[2], -p[1])


# ---------------------------------------------------------------------------------------------
# Motion: a pose is {bone: [x, y, z, rx, ry, rz]}, a move in metres and a turn in degrees about
# the model's axes (X the creature's right, Y its front, Z up), each bone's turn applied before
# its parent's. Signs as the creature feels them: arm(side, up=...) lifts the arm out sideways,
# forward=... swings it to the front; head(nod=+) looks up, turn=+ looks to its left; lean=+ bows.
# ---------------------------------------------------------------------------------------------
SIDES = {"L": 1.0, "R": -1.0}


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def env(t, length, fade=0.3):
    """1 in the middle of a clip, easing to 0 at both ends."""
    fade = min(fade, length / 2)
    return min(smooth(t / fade), smooth((length - t) / fade))


def wave(t, period, phase=0.0):
    return math.sin(2 * math.pi * (t / period + phase))


def pose_sum(*poses):
    out = {}
    for p in poses:
        for bone, values in p.items():
            acc = out.setdefault(bone, [0.0] * 6)
            for i, v in enumerate(values):
                acc[i] += v
    return out


def pose_scale(p, k):
    return {bone: [v * k for v in values] for bone, values in p.items()}


def arm(side, up=0.0, forward=0.0, swing=0.0, elbow=0.0, lift=0.0):
    """up: the arm out sideways (90 level with the shoulder; the head hides an arm above ~130);
    forward: to the front; swing: the hand across the front; elbow: the forearm to the front;
    lift: the forearm further up the way the arm is raised."""
    s = SIDES[side]
    return {"arm%s_JNT" % side: [0, 0, 0, forward, s * up, -s * swing],
            "lowerArm%s_JNT" % side: [0, 0, 0, elbow, s * lift, 0]}


def head(nod=0.0, turn=0.0, tilt=0.0):
    return {"head_JNT": [0, 0, 0, nod, tilt, turn]}


def spine(lean=0.0, side=0.0, twist=0.0):
    return {b: [0, 0, 0, -lean / 3, side / 3, twist / 3] for b in ("spine1_JNT", "spine2_JNT", "spine3_JNT")}


def leg(side, forward=0.0, out=0.0, knee=0.0):
    s = SIDES[side]
    return {"leg%s_JNT" % side: [0, 0, 0, forward, s * out, 0], "foot%s_JNT" % side: [0, 0, 0, -knee, 0, 0]}


def root(lift=0.0, spin=0.0, slide=0.0, tip=0.0):
    return {"RIG": [slide, 0, lift, tip, 0, spin]}


def hips(drop=0.0, sway=0.0):
    return {"BIND": [0, 0, -drop, 0, sway, 0]}


def breath(t, amount=1.0):
    b = wave(t, 2.5)
    return pose_sum(spine(lean=-1.5 * b * amount), head(nod=1.2 * b * amount), arm("L", up=2 * b * amount),
                    arm("R", up=2 * b * amount))


def jumps(t, length, count, height, start=0.0, end=None):
    """count hops of height between start and end (seconds), feet on the ground between."""
    end = length if end is None else end
    if t < start or t > end:
        return {}
    x = (t - start) / (end - start) * count
    hop = math.sin(math.pi * (x % 1.0))
    return pose_sum(root(lift=height * hop), arm("L", up=50 * hop), arm("R", up=50 * hop),
                    leg("L", knee=20 * hop), leg("R", knee=20 * hop))


def handwave(side, t, speed=0.45, up=95, swing=0.0):
    return arm(side, up=up, swing=swing, lift=55 + 25 * wave(t, speed))


# Each motion is f(t, length) -> pose. Families with a parameter are made by the makers below.
def m_standby(t, length):
    return breath(t)


def m_breathing(depth, look):
    return lambda t, length: pose_scale(pose_sum(breath(t, depth), head(turn=look * math.sin(math.pi * t / length))),
                                        env(t, length))


def m_looking(turns):
    def f(t, length):
        k = min(len(turns) - 1, int(t / length * len(turns)))
        x = (t / length * len(turns)) % 1.0
        nxt = turns[k + 1] if k + 1 < len(turns) else 0.0
        turn = turns[k] + (nxt - turns[k]) * smooth((x - 0.6) / 0.4)
        return pose_scale(pose_sum(head(turn=turn, nod=4 * math.sin(math.pi * x)), spine(twist=turn / 4), breath(t)),
                          env(t, length, 0.5))
    return f


def m_scratch(side, where):
    def f(t, length):
        e = env(t, length, 0.5)
        rub = 12 * wave(t, 0.25)
        if where == "head":
            p = pose_sum(arm(side, up=105, forward=25, lift=70 + rub, elbow=10), head(tilt=-SIDES[side] * 12))
        else:
            p = pose_sum(spine(lean=18, side=SIDES[side] * 10), leg(side, forward=40, knee=30),
                         arm(side, forward=50 + rub, up=10, elbow=10), head(nod=-15))
        return pose_scale(p, e)
    return f


def m_laugh(strength, period):
    def f(t, length):
        e = env(t, length, 0.3)
        shake = wave(t, period)
        return pose_scale(pose_sum(head(nod=10 * strength, tilt=6 * shake), spine(lean=-6 * strength + 3 * shake),
                                   arm("L", up=20, forward=40, elbow=30), arm("R", up=20, forward=40, elbow=30),
                                   hips(drop=0.004 * abs(shake))), e)
    return f


def m_wave(side, fast=0.45, body=0.0):
    def f(t, length):
        return pose_scale(pose_sum(handwave(side, t, fast), spine(side=-SIDES[side] * 6 * body),
                                   head(tilt=-SIDES[side] * 8, turn=SIDES[side] * 5)), env(t, length, 0.4))
    return f


def m_sneeze(t, length):
    x = t / length
    build = smooth(x / 0.5) * (1 - smooth((x - 0.5) / 0.06))
    snap = smooth((x - 0.5) / 0.06) * (1 - smooth((x - 0.62) / 0.3))
    p = pose_sum(head(nod=22 * build - 25 * snap), spine(lean=-8 * build + 18 * snap),
                 arm("L", forward=30 * snap, up=-10 * snap), arm("R", forward=30 * snap, up=-10 * snap))
    return pose_scale(p, env(t, length, 0.2))


def m_singing(t, length):
    s = wave(t, 1.6)
    return pose_scale(pose_sum(head(tilt=10 * s, nod=8), spine(side=5 * s), arm("L", up=40 + 15 * s, elbow=-20),
                               arm("R", up=40 - 15 * s, elbow=-20), hips(sway=3 * s)), env(t, length, 0.5))


def m_dangle(t, length):
    s = wave(t, 0.8)
    return pose_scale(pose_sum(spine(lean=25), head(nod=-15 + 5 * s), arm("L", forward=-10 + 25 * s, up=5),
                               arm("R", forward=-10 - 25 * s, up=5)), env(t, length, 0.5))


def m_tiger(t, length):
    roar = smooth((t - 0.9) / 0.2) * (1 - smooth((t - 2.0) / 0.4))
    return pose_scale(pose_sum(hips(drop=0.012), spine(lean=15 - 10 * roar), head(nod=-10 + 20 * roar),
                               arm("L", forward=70 + 20 * roar, up=25, elbow=-50 + 20 * roar),
                               arm("R", forward=70 + 20 * roar, up=25, elbow=-50 + 20 * roar)),
                      env(t, length, 0.4))


def m_boxing(t, length):
    pl = max(0.0, wave(t, 0.7))
    pr = max(0.0, wave(t, 0.7, 0.5))
    return pose_scale(pose_sum(root(lift=0.006 * abs(wave(t, 0.35))), spine(twist=12 * (pl - pr), lean=6),
                               arm("L", forward=50 + 40 * pl, up=-5, elbow=-80 + 70 * pl),
                               arm("R", forward=50 + 40 * pr, up=-5, elbow=-80 + 70 * pr), head(nod=-6)),
                      env(t, length, 0.4))


def m_falling(height, tumble):
    def f(t, length):
        x = t / length
        fall = 1 - smooth(x / 0.35)
        land = smooth((x - 0.33) / 0.05) * (1 - smooth((x - 0.45) / 0.25))
        p = pose_sum(root(lift=height * fall * fall, tip=tumble * fall), arm("L", up=110 * fall + 30 * land, lift=30 * fall),
                     arm("R", up=110 * fall + 30 * land, lift=30 * fall), leg("L", knee=30 * fall), leg("R", knee=30 * fall),
                     hips(drop=0.02 * land), head(nod=15 * fall - 10 * land))
        return pose_scale(p, smooth((length - t) / 0.4))
    return f


def m_pointing(side, up, look):
    def f(t, length):
        p = pose_sum(arm(side, forward=80, up=up, swing=10), head(turn=SIDES[side] * look, nod=up / 6),
                     spine(twist=SIDES[side] * 6))
        return pose_scale(p, env(t, length, 0.45))
    return f


def m_hop(count, height):
    return lambda t, length: pose_sum(jumps(t, length, count, height, 0.2, length - 0.3),
                                      pose_scale(spine(side=6 * wave(t, 0.5)), env(t, length)))


def m_react_part(part, strength):
    """The character answers a touch on one part: looks at it, pats it, jiggles it."""
    def f(t, length):
        e = env(t, length, 0.35)
        j = wave(t, 0.4)
        if part == "Chest":
            p = pose_sum(head(nod=-20), spine(lean=-8 * strength + 4 * j), arm("L", forward=45, up=-15, elbow=30),
                         arm("R", forward=45, up=-15, elbow=30))
        elif part in ("L", "R"):
            p = pose_sum(arm(part, up=60 + 20 * j, forward=20, elbow=-20 * strength),
                         head(turn=SIDES[part] * 30, nod=-10), spine(side=-SIDES[part] * 6))
        elif part == "Arms":
            p = pose_sum(arm("L", up=100 + 20 * j, lift=40), arm("R", up=100 - 20 * j, lift=40), head(nod=10))
        elif part in ("LegL", "LegR"):
            side = part[-1]
            p = pose_sum(leg(side, forward=45 + 15 * j, knee=25), spine(side=SIDES[side] * 8, lean=8),
                         head(nod=-18, turn=SIDES[side] * 12), arm("L", up=35), arm("R", up=35))
        elif part == "Legs":
            p = pose_sum(jumps(t, length, 4, 0.035, 0.3, length * 0.55),
                         leg("L", forward=25 * max(0.0, j)), leg("R", forward=25 * max(0.0, -j)), head(nod=-12))
        else:  # Head
            p = pose_sum(head(nod=10 * j * strength, tilt=14 * wave(t, 0.9)), arm("L", up=30), arm("R", up=30))
        return pose_scale(p, e)
    return f


def m_applause(t, length):
    c = abs(wave(t, 0.5))
    return pose_scale(pose_sum(arm("L", forward=75, up=-25 * c + 15, elbow=-20),
                               arm("R", forward=75, up=-25 * c + 15, elbow=-20), head(nod=10), spine(lean=-5)),
                      env(t, length, 0.3))


def m_dizzy(wobble):
    """After a spin: the head wobbles, the body sways against it, the arms flap for balance."""
    def f(t, length):
        w = wave(t, 0.9)
        return pose_scale(pose_sum(head(tilt=18 * w * wobble, turn=10 * wave(t, 1.3)), spine(side=-8 * w * wobble),
                                   arm("L", up=40 + 20 * w), arm("R", up=40 - 20 * w)), env(t, length, 0.3))
    return f


def m_ending(kind):
    def f(t, length):
        e = env(t, length, 0.4)
        if kind == "Hand":
            p = pose_sum(arm("R", up=100, forward=20, lift=40), head(tilt=-8))
        elif kind == "DoubleHandWave":
            p = pose_sum(handwave("L", t), handwave("R", t + 0.2), hips(sway=4 * wave(t, 0.9)))
        elif kind == "Salute":
            p = pose_sum(arm("R", up=95, forward=35, swing=30, lift=80), head(nod=6), spine(lean=-4))
        elif kind == "SadWave":
            p = pose_sum(arm("R", up=70 + 12 * wave(t, 0.9), elbow=-25), head(nod=-18, tilt=8), spine(lean=10))
        elif kind == "HandWave":
            p = pose_sum(handwave("R", t, 0.35), head(tilt=-10))
        else:  # GrumpyHand
            p = pose_sum(arm("R", forward=60, up=10, elbow=-10 + 20 * abs(wave(t, 0.6))), head(turn=-20, nod=-8),
                         arm("L", forward=40, up=-20, elbow=60))
        return pose_scale(p, e)
    return f


def m_box_intro(kind):
    def f(t, length):
        e = env(t, length, 0.45)
        s = wave(t, length)
        if kind == "BowHandLap":
            p = pose_sum(spine(lean=35 * abs(s)), head(nod=-15 * abs(s)), arm("L", forward=30, up=-15, elbow=30),
                         arm("R", forward=30, up=-15, elbow=30))
        elif kind == "Namaste":
            p = pose_sum(arm("L", forward=70, up=-30, elbow=-60), arm("R", forward=70, up=-30, elbow=-60),
                         spine(lean=15 * abs(s)), head(nod=-10 * abs(s)))
        elif kind == "BowHandSide":
            p = pose_sum(spine(lean=35 * abs(s)), head(nod=-15 * abs(s)), arm("L", up=-5), arm("R", up=-5))
        elif kind == "StretchLegs":
            p = pose_sum(leg("L", forward=45 * max(0.0, s)), leg("R", forward=45 * max(0.0, -s)),
                         arm("L", up=40), arm("R", up=40))
        elif kind == "StretchBody":
            p = pose_sum(spine(side=20 * s), arm("L", up=110, lift=50), arm("R", up=110, lift=50), head(tilt=10 * s))
        elif kind == "StretchArms":
            p = pose_sum(arm("L", up=115, lift=55 + 10 * s), arm("R", up=115, lift=55 - 10 * s), head(nod=18),
                         spine(lean=-8), root(lift=0.01 * abs(s)))
        elif kind == "WaveHand":
            p = pose_sum(handwave("R", t), head(tilt=-8))
        else:  # WaveFinger
            p = pose_sum(arm("R", up=100, forward=20, swing=15 * wave(t, 0.4), lift=50), head(tilt=8 * wave(t, 0.8)))
        return pose_scale(p, e)
    return f


# The zoomed views' poses: the zoomed part and everything it hangs from stay exactly at rest (the
# camera's zoom positions and the parts' colliders are set at rest); the other parts make way.
POSE_HOLDS = {
    "Head": lambda: pose_sum(arm("L", forward=25, up=-10, elbow=25), arm("R", forward=25, up=-10, elbow=25)),
    "Chest": lambda: pose_sum(arm("L", up=38), arm("R", up=38), head(nod=-8)),
    "LeftArm": lambda: pose_sum(head(turn=22, nod=-8), arm("R", forward=30, up=-20, elbow=40)),
    "RightArm": lambda: pose_sum(head(turn=-22, nod=-8), arm("L", forward=30, up=-20, elbow=40)),
    "Legs": lambda: pose_sum(arm("L", up=28), arm("R", up=28), head(nod=-14)),
}
# What a held pose's loops may move (never the zoomed part or what it hangs from).
POSE_WIGGLES = {
    "Head": [lambda t, L: arm("L", forward=6 * wave(t, L)), lambda t, L: arm("R", up=10 * wave(t, L)),
             lambda t, L: pose_sum(arm("L", up=12 * wave(t, L)), arm("R", up=-12 * wave(t, L))),
             lambda t, L: leg("L", out=6 * max(0.0, wave(t, L))),
             lambda t, L: pose_sum(arm("L", elbow=15 * wave(t, L / 2)), arm("R", elbow=15 * wave(t, L / 2))),
             lambda t, L: leg("R", out=6 * max(0.0, wave(t, L)))],
    "Chest": [lambda t, L: head(nod=5 * wave(t, L)), lambda t, L: head(turn=12 * wave(t, L))],
    "LeftArm": [lambda t, L: head(tilt=5 * wave(t, L)), lambda t, L: arm("R", elbow=15 * wave(t, L)),
                lambda t, L: head(nod=6 * wave(t, L / 2)), lambda t, L: leg("R", out=6 * max(0.0, wave(t, L)))],
    "RightArm": [lambda t, L: head(tilt=-5 * wave(t, L)), lambda t, L: arm("L", elbow=15 * wave(t, L)),
                 lambda t, L: head(nod=6 * wave(t, L / 2)), lambda t, L: leg("L", out=6 * max(0.0, wave(t, L)))],
    "Legs": [lambda t, L: head(nod=5 * wave(t, L)), lambda t, L: pose_sum(arm("L", up=12 * wave(t, L)),
                                                                          arm("R", up=12 * wave(t, L, 0.5))),
             lambda t, L: head(turn=14 * wave(t, L))],
}


def m_pose(word, stage, variant=0):
    hold = POSE_HOLDS[word]()
    if stage == "Start":
        return lambda t, L: pose_scale(hold, smooth(t / L))
    if stage == "Stop":
        return lambda t, L: pose_scale(hold, 1 - smooth(t / L))
    if stage == "Freeze":
        return lambda t, L: hold
    wiggle = POSE_WIGGLES[word][variant % len(POSE_WIGGLES[word])]
    return lambda t, L: pose_sum(hold, wiggle(t, L))


def m_spin(stage, turns_per_loop):
    if stage == "Start":
        # Winds up, leaning into the turn, and starts round.
        return lambda t, L: pose_sum(root(spin=-40 * smooth(t / L)), arm("L", up=60 * smooth(t / L)),
                                     arm("R", up=60 * smooth(t / L)), head(tilt=8 * smooth(t / L)))
    return lambda t, L: pose_sum(root(spin=-40 - 360 * turns_per_loop * t / L), arm("L", up=60), arm("R", up=60),
                                 head(tilt=8))


# name: (seconds, loops, motion). Lengths cover the catalogue's keys and sound delays.
CLIPS = {
    "Standby": (2.5, True, m_standby),
    "Intro4_Falling": (2.2, False, m_falling(0.5, 0)),
    "Intro5_Falling": (3.1, False, m_falling(0.6, 20)),
    "Intro_Pointing1": (5.3, False, m_pointing("R", 20, 25)),
    "Intro_Pointing2": (2.6, False, m_pointing("L", 35, 25)),
    "Intro_Pointing3": (2.8, False, m_pointing("R", 60, 15)),
    "CharacterIdle3Breathing1": (3.0, False, m_breathing(1.6, 0)),
    "CharacterIdle8Breathing2": (5.5, False, m_breathing(2.2, 10)),
    "CharacterIdle1Looking": (7.0, False, m_looking([30, -30, 15, 0])),
    "CharacterIdle2Scratch": (3.5, False, m_scratch("R", "head")),
    "CharacterIdle4LegScratch": (3.0, False, m_scratch("L", "leg")),
    "CharacterIdle5Giggle": (3.1, False, m_laugh(0.6, 0.2)),
    "CharacterIdle6WaveRHand": (4.4, False, m_wave("R")),
    "CharacterIdle7Laugh1": (3.1, False, m_laugh(1.0, 0.28)),
    "CharacterIdle9Sneeze1": (2.9, False, m_sneeze),
    "CharacterIdle10Singing1": (4.0, False, m_singing),
    "CharacterIdle11Dangle1": (3.2, False, m_dangle),
    "CharacterIdle12Looking2": (4.0, False, m_looking([-25, 20])),
    "CharacterIdle13Looking3": (4.0, False, m_looking([20, 35, -10])),
    "CharacterIdle14Tiger": (3.0, False, m_tiger),
    "CharacterIdle15Boxing": (3.6, False, m_boxing),
    "PoseChestReaction": (4.0, False, m_react_part("Chest", 1.0)),
    "PoseChestReaction2": (2.6, False, m_react_part("Chest", 0.5)),
    "PoseLeftArmReaction": (3.6, False, m_react_part("L", 1.0)),
    "PoseLeftArmReaction2": (3.0, False, m_react_part("L", 0.5)),
    "PoseRightArmReaction": (3.1, False, m_react_part("R", 1.0)),
    "PoseRightArmReaction2": (3.0, False, m_react_part("R", 0.5)),
    "PoseArmsReaction1": (3.0, False, m_react_part("Arms", 1.0)),
    "PoseLeftLegReaction": (3.4, False, m_react_part("LegL", 1.0)),
    "PoseRightLegReaction": (3.0, False, m_react_part("LegR", 1.0)),
    "PoseLegsReaction": (6.2, False, m_react_part("Legs", 1.0)),
    "PoseHeadReaction": (3.0, False, m_react_part("Head", 1.0)),
    "PoseHeadReaction2": (3.2, False, m_react_part("Head", 0.5)),
    "PoseReactionHopjive": (3.0, False, m_hop(4, 0.04)),
    "PoseReactionApplause": (2.6, False, m_applause),
    "RotateReactionSmall1": (2.2, False, m_dizzy(0.5)),
    "RotateReactionSmall2": (3.1, False, m_dizzy(0.7)),
    "RotateReactionSmall3": (2.8, False, m_dizzy(0.8)),
    "RotateReactionBig1": (3.0, False, m_dizzy(1.0)),
    "RotateReactionBig2": (3.0, False, m_dizzy(1.2)),
    "Ending_Hand": (3.0, False, m_ending("Hand")),
    "Ending_DoubleHandWave": (3.0, False, m_ending("DoubleHandWave")),
    "Ending_Salute": (3.0, False, m_ending("Salute")),
    "Ending_SadWave": (4.5, False, m_ending("SadWave")),
    "Ending_HandWave": (3.0, False, m_ending("HandWave")),
    "Ending_GrumpyHand": (3.4, False, m_ending("GrumpyHand")),
}
for _kind in ("BowHandLap", "Namaste", "BowHandSide", "StretchLegs", "StretchBody", "StretchArms", "WaveHand",
              "WaveFinger"):
    CLIPS["Intro_" + _kind] = (3.0, False, m_box_intro(_kind))
for _word in POSE_WORDS:
    CLIPS["Pose%sStart" % _word] = (1.0 if _word == "Legs" else 0.6, False, m_pose(_word, "Start"))
    CLIPS["Pose%sLoop" % _word] = (2.4, True, m_pose(_word, "Loop", 0))
    CLIPS["Pose%sStop" % _word] = (0.6, False, m_pose(_word, "Stop"))
    CLIPS["Pose%sFreeze" % _word] = (0.5, True, m_pose(_word, "Freeze"))
for _word, _count in (("Head", 6), ("Chest", 2), ("LeftArm", 4), ("RightArm", 4), ("Legs", 3)):
    for _n in range(2, _count + 1):
        CLIPS["Pose%sLoop%d" % (_word, _n)] = (2.4, True, m_pose(_word, "Loop", _n - 1))
for _i, (_start, _loop, _turns) in enumerate(((0.5, 0.8, 1), (0.4, 0.6, 1), (0.6, 1.0, 1)), start=1):
    CLIPS["Rotate%dStart" % _i] = (_start, False, m_spin("Start", _turns))
    CLIPS["Rotate%dLoop" % _i] = (_loop, True, m_spin("Loop", _turns))


def clip_length(name):
    """A clip's length in seconds, a whole number of key steps."""
    steps = max(1, round(CLIPS[name][0] * FPS / KEY_STEP))
    return steps * KEY_STEP / FPS


def clip_names():
    """Every clip the rig carries: the catalogue's, in its order, then the director's."""
    return [clip_of_entry(e) for e in CATALOGUE] + DIRECTOR_CLIPS


# ---------------------------------------------------------------------------------------------
# Geometry: a part as rings of (position, UV0 v, UV1 v) around its axis.
# ---------------------------------------------------------------------------------------------
def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _norm(v):
    n = math.sqrt(sum(c * c for c in v))
    return (v[0] / n, v[1] / n, v[2] / n)


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def part_frame(part):
    """The part's axis (a to b), its side and front directions, perpendicular to it."""
    axis = _sub(part["b"], part["a"])
    d = _norm(axis)
    front = (0.0, 1.0, 0.0)
    f = _norm(_sub(front, tuple(d[i] * sum(front[j] * d[j] for j in range(3)) for i in range(3))))
    side = _cross(f, d)
    return axis, d, f, side


def part_rings(part):
    """[(axial fraction, UV0 v, radius scale)] from a (0) to b (1), poles included."""
    rings = part["rings"]
    out = []
    for i in range(rings + 1):
        theta = math.pi * i / rings
        h = (1 - math.cos(theta)) / 2
        r = math.sin(theta) ** part["fullness"] if 0 < i < rings else 0.0
        r *= 1 + part.get("pear", 0.0) * math.cos(theta) + part.get("mitten", 0.0) * max(0.0, math.cos(theta)) ** 2
        out.append((h, i / rings, r))
    return out


def part_point(part, h, r, u):
    """The surface point at axial fraction h, radius scale r and angle u (0 the back, 0.5 the front)."""
    axis, _, f, side = part_frame(part)
    ang = 2 * math.pi * u
    cf, cs = -math.cos(ang), math.sin(ang)
    rs, rf = part["radii"]
    return tuple(part["a"][k] + axis[k] * h + r * (rf * cf * f[k] + rs * cs * side[k]) for k in range(3))


def build(out_path, rig_name=RIG_NAME, clips=None, detail=1.0):
    """The model: the rig under rig_name carrying the clips (every clip when None), its parts with
    rings and segments scaled by detail (the home menu's low rig, friends_rig_low.py, takes half)."""
    import bmesh
    import bpy

    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import clip_bake  # noqa: E402

    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS

    # The armature.
    arm_data = bpy.data.armatures.new(rig_name)
    rig = bpy.data.objects.new(rig_name, arm_data)
    scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for name, parent, head_at, tail_at in BONES:
        b = arm_data.edit_bones.new(name)
        b.head, b.tail, b.roll = head_at, tail_at, 0.0
        if parent:
            b.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")

    # The parts: one mesh, a material (and sub-mesh) each.
    bm = bmesh.new()
    uv0 = bm.loops.layers.uv.new("UV0")
    uv1 = bm.loops.layers.uv.new("UV1")
    weights = []  # per vertex: {bone: weight}
    face_part = []
    for index, part in enumerate(PARTS):
        part = dict(part, rings=max(4, round(part["rings"] * detail)), segments=max(8, 2 * round(part["segments"] * detail / 2)))
        rings = part_rings(part)
        segs = part["segments"]
        bones = part["bones"]

        def weight_at(h):
            if len(bones) == 1:
                return {bones[0]: 1.0}
            x = h * (len(bones) - 1)
            k = min(len(bones) - 2, int(x))
            w = smooth((x - k - 0.5) / 0.5 + 0.5)
            return {bones[k]: 1 - w, bones[k + 1]: w}

        # Shared vertices (a smooth surface without a seam in its normals); the UVs' seam is per corner.
        bottom = bm.verts.new(part["a"])
        weights.append(weight_at(0.0))
        grid = []
        for h, _, r in rings[1:-1]:
            row = []
            for j in range(segs):
                row.append(bm.verts.new(part_point(part, h, r, j / segs)))
                weights.append(weight_at(h))
            grid.append(row)
        top = bm.verts.new(part["b"])
        weights.append(weight_at(1.0))

        def corner_uvs(face, corners):
            for loop, (u, ring) in zip(face.loops, corners):
                loop[uv0].uv = (u, rings[ring][1])
                loop[uv1].uv = (u, rings[ring][0])

        for j in range(segs):
            j1 = (j + 1) % segs
            u0, u1 = j / segs, (j + 1) / segs
            # Faces wind outward: around the axis from the back through the creature's right.
            f = bm.faces.new((bottom, grid[0][j1], grid[0][j]))
            corner_uvs(f, [((u0 + u1) / 2, 0), (u1, 1), (u0, 1)])
            face_part.append(index)
            for i in range(len(grid) - 1):
                f = bm.faces.new((grid[i][j], grid[i][j1], grid[i + 1][j1], grid[i + 1][j]))
                corner_uvs(f, [(u0, i + 1), (u1, i + 1), (u1, i + 2), (u0, i + 2)])
                face_part.append(index)
            last = len(grid) - 1
            f = bm.faces.new((grid[last][j], grid[last][j1], top))
            corner_uvs(f, [(u0, last + 1), (u1, last + 1), ((u0 + u1) / 2, len(rings) - 1)])
            face_part.append(index)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
    bm.verts.index_update()
    for face, index in zip(bm.faces, face_part):
        face.material_index = index
    mesh = bpy.data.meshes.new("friends")
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = True
    for part in PARTS:
        mat = bpy.data.materials.new(part["name"])
        mat.diffuse_color = (*PAINT_BASE, 1.0)
        mesh.materials.append(mat)
    body = bpy.data.objects.new("friends", mesh)
    scene.collection.objects.link(body)
    for name, _, _, _ in BONES:
        body.vertex_groups.new(name=name)
    for v, w in enumerate(weights):
        for bone, amount in w.items():
            if amount > 1e-4:
                body.vertex_groups[bone].add([v], amount, "REPLACE")
    body.parent = rig
    body.modifiers.new("Armature", "ARMATURE").object = rig

    # The clips: every bone keyed every KEY_STEP frames, its turn taken about the model's axes.
    names = clips if clips is not None else clip_names()
    clip_bake.bake_clips(rig, BONES, [(name, clip_length(name), CLIPS[name][2]) for name in names], FPS, KEY_STEP)
    clip_bake.export_glb(out_path, KEY_STEP, optimize_animation_size=True)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
