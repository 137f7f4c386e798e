# The kitchen's three eaters (the girl, the boy and the monster) as they sit behind the character
# view's table: a round body, a big head on a neck, two eyes that turn, a mouth that opens, little
# arms. One skinned mesh on the bones
#   Root, Body, NeckBone, HeadBone, LeftEye, RightEye, Mouth, LeftArm, RightArm,
#   EatingPos (where eaten food flies), DrinkTargets (the straw's aim), InnerCollider and
#   OuterCollider (the mouth's catch and keep spheres),
# with the 35 clips the eater plays by name (CLIP_NAMES). Clip events call the eater's particle
# entry points (markers "Particle_CharacterChew:<burst>", "Particle_CharacterBurp", ...), kept in
# the scene's extras for the model build. About 4.5 high and 2.6 wide, its bottom at z = 0, in the
# game's units. Run inside Blender only.
import json
import math

import bpy

import brasko_blender as bb

C = bb.hex_colour

LOOKS = {
    "Girl": dict(skin=C("#ffd2b0"), body=C("#ff7aa2"), hair=C("#8a4a2e"), accent=C("#ffe36e"), eye=0.22),
    "Boy": dict(skin=C("#e8b488"), body=C("#4aa0e8"), hair=C("#d9782e"), accent=C("#ffffff"), eye=0.22),
    "Monster": dict(skin=C("#7ed06a"), body=C("#6cc25a"), hair=C("#a070e0"), accent=C("#fff6d8"), eye=0.3),
}
WHITE, PUPIL, MOUTH, TONGUE, CHEEK = C("#fffdf8"), C("#3a2630"), C("#8a2840"), C("#ff7a8a"), C("#ff9aa8")

HEAD_Z, HEAD_R = 3.2, 1.25
MOUTH_Z = 2.72
FRONT = HEAD_R * 0.93

BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.3)),
    ("Body", "Root", (0, 0, 0.3), (0, 0, 1.8)),
    ("LeftArm", "Body", (-1.0, 0, 1.45), (-1.5, 0.2, 0.9)),
    ("RightArm", "Body", (1.0, 0, 1.45), (1.5, 0.2, 0.9)),
    ("NeckBone", "Body", (0, 0, 1.8), (0, 0, 2.15)),
    ("HeadBone", "NeckBone", (0, 0, 2.15), (0, 0, 3.3)),
    ("LeftEye", "HeadBone", (-0.42, FRONT - 0.12, 3.42), (-0.42, FRONT + 0.2, 3.42)),
    ("RightEye", "HeadBone", (0.42, FRONT - 0.12, 3.42), (0.42, FRONT + 0.2, 3.42)),
    ("Mouth", "HeadBone", (0, FRONT - 0.1, MOUTH_Z), (0, FRONT + 0.2, MOUTH_Z)),
    ("EatingPos", "HeadBone", (0, FRONT - 0.3, MOUTH_Z), (0, FRONT - 0.1, MOUTH_Z)),
    ("DrinkTargets", "HeadBone", (0, FRONT + 0.1, MOUTH_Z), (0, FRONT + 0.3, MOUTH_Z)),
    ("InnerCollider", "HeadBone", (0, FRONT - 0.2, MOUTH_Z), (0, FRONT, MOUTH_Z)),
    ("OuterCollider", "HeadBone", (0, FRONT - 0.4, MOUTH_Z + 0.1), (0, FRONT - 0.2, MOUTH_Z + 0.1)),
]

CLIP_NAMES = ["IdleClip", "OpenMouthClip", "MouthOpenIdelClip", "CloseMouthClip", "OpenMouthDrinkClip",
              "MouthOpenIdelDrinkClip", "CloseMouthDrinkClip", "ChewingSmall", "ChewingMedium", "ChewingBig",
              "DrinkingClip", "HappyReactionClip1", "HappyReactionClip2", "DislikeReactionClip",
              "SuperLoveFoodClip", "LoveFoodClip", "LikeFoodClip", "NeutralFoodClip", "DislikeFoodClip",
              "HateFoodClip1", "BurpFoodClip", "IgnoreFoodInClip", "IgnoreFoodIdleClip", "IgnoreFoodOutClip",
              "SaltyFoodClip", "PepperyFoodClip", "HotSauceFoodClip", "SourFoodClip", "WarmFoodClip", "HotFoodClip",
              "SpitOutClip", "ConfusedClip", "FaintClip", "ReatToOverSpiceClip", "GreetingClip"]

CLOSED = 0.25  # the mouth bone's height scale with the mouth shut (a smile)


def rest():
    return {b[0]: [0.0] * 6 + [1.0, 1.0, 1.0] for b in BONES}


def pose(mouth=CLOSED, wide=1.0, nod=0.0, turn=0.0, tilt=0.0, bob=0.0, squash=0.0, arms=0.0, wave=0.0,
         lean=0.0, eyes=1.0):
    """One pose from a few dials: the mouth's opening (0.25 shut .. 1 open) and width, the head's nod
    (+ looks up), turn and tilt in degrees, the body's bob (up) and squash, the arms raised (degrees)
    with a wave, a lean back (degrees), and the eyes' size (1 open, small squinting)."""
    p = rest()
    p["Body"] = [0, 0, bob, -lean, 0, 0, 1 + 0.5 * squash, 1 + 0.5 * squash, 1 - squash]
    p["HeadBone"] = [0, 0, 0, -nod, tilt, turn, 1, 1, 1]
    p["Mouth"] = [0, 0, 0, 0, 0, 0, wide, 1, mouth]
    p["LeftArm"] = [0, 0, 0, 0, -arms - wave, 0, 1, 1, 1]
    p["RightArm"] = [0, 0, 0, 0, arms + wave, 0, 1, 1, 1]
    for eye in ("LeftEye", "RightEye"):
        p[eye] = [0, 0, 0, 0, 0, 0, 1, 1, eyes]
    return p


def keyed(length, keys, wiggle=None):
    """A clip from keyframes [(t 0..1, dials)] eased between; `wiggle(u)` adds dials over time."""
    def motion(t, clip_length):
        u = min(1.0, max(0.0, t / clip_length))
        for (u0, d0), (u1, d1) in zip(keys, keys[1:]):
            if u0 <= u <= u1:
                k = bb.smooth((u - u0) / max(1e-6, u1 - u0))
                dials = {n: d0.get(n, DEFAULTS[n]) + (d1.get(n, DEFAULTS[n]) - d0.get(n, DEFAULTS[n])) * k
                         for n in DEFAULTS}
                break
        else:
            dials = dict(DEFAULTS, **keys[-1][1])
        if wiggle:
            for n, v in wiggle(u).items():
                dials[n] += v
        return pose(**dials)
    return (length, motion)


DEFAULTS = dict(mouth=CLOSED, wide=1.0, nod=0.0, turn=0.0, tilt=0.0, bob=0.0, squash=0.0, arms=0.0, wave=0.0,
                lean=0.0, eyes=1.0)
OPEN = dict(mouth=1.0, wide=1.05, nod=6)
DRINK = dict(mouth=0.55, wide=0.6, nod=2)
AWAY = dict(turn=38, tilt=-8, nod=-4, mouth=0.3, wide=0.7, eyes=0.6)


def chew(length, bites):
    return keyed(length, [(0, OPEN), (1, {})], lambda u: {
        "mouth": 0.35 * max(0.0, math.sin(u * math.pi * 2 * bites)), "squash": 0.03 * math.sin(u * math.pi * 4 * bites),
        "nod": 3 * math.sin(u * math.pi * 2 * bites)})


def shake(amount, times):
    return lambda u: {"turn": amount * math.sin(u * math.pi * 2 * times) * math.sin(u * math.pi)}


def hop(height, times=1):
    return lambda u: {"bob": height * abs(math.sin(u * math.pi * times)),
                      "squash": -0.06 * abs(math.sin(u * math.pi * times))}


HAPPY = dict(mouth=0.7, wide=1.25, nod=8, arms=55, eyes=0.85)
SAD = dict(mouth=0.35, wide=0.8, nod=-10, tilt=6, eyes=0.7)
YUCK = dict(mouth=0.45, wide=0.7, nod=-6, turn=-20, eyes=0.5, lean=6)

CLIPS = {
    "IdleClip": keyed(2.0, [(0, {}), (1, {})], lambda u: {"squash": 0.02 * math.sin(u * 2 * math.pi),
                                                           "tilt": 2 * math.sin(u * 2 * math.pi)}),
    "OpenMouthClip": keyed(0.2, [(0, {}), (1, OPEN)]),
    "MouthOpenIdelClip": keyed(1.0, [(0, OPEN), (1, OPEN)], lambda u: {"mouth": 0.05 * math.sin(u * 2 * math.pi)}),
    "CloseMouthClip": keyed(0.2, [(0, OPEN), (1, {})]),
    "OpenMouthDrinkClip": keyed(0.2, [(0, {}), (1, DRINK)]),
    "MouthOpenIdelDrinkClip": keyed(1.0, [(0, DRINK), (1, DRINK)], lambda u: {"mouth": 0.04 * math.sin(u * 2 * math.pi)}),
    "CloseMouthDrinkClip": keyed(0.2, [(0, DRINK), (1, {})]),
    "ChewingSmall": chew(0.8, 2),
    "ChewingMedium": chew(1.2, 3),
    "ChewingBig": chew(1.6, 4),
    "DrinkingClip": keyed(1.0, [(0, DRINK), (0.5, dict(DRINK, mouth=0.45, eyes=0.7)), (1, DRINK)],
                          lambda u: {"squash": 0.03 * math.sin(u * math.pi * 6)}),
    "HappyReactionClip1": keyed(1.0, [(0, {}), (0.3, HAPPY), (0.8, HAPPY), (1, {})], hop(0.25, 2)),
    "HappyReactionClip2": keyed(1.0, [(0, {}), (0.3, dict(HAPPY, tilt=10)), (0.8, dict(HAPPY, tilt=-10)), (1, {})],
                                lambda u: {"wave": 20 * math.sin(u * math.pi * 6)}),
    "DislikeReactionClip": keyed(1.0, [(0, {}), (0.3, YUCK), (0.8, YUCK), (1, {})], shake(10, 2)),
    "SuperLoveFoodClip": keyed(1.4, [(0, {}), (0.25, dict(HAPPY, arms=80)), (0.85, dict(HAPPY, arms=80)), (1, {})],
                               hop(0.35, 3)),
    "LoveFoodClip": keyed(1.3, [(0, {}), (0.25, dict(HAPPY, arms=70)), (0.85, dict(HAPPY, arms=70)), (1, {})],
                          hop(0.3, 2)),
    "LikeFoodClip": keyed(1.0, [(0, {}), (0.3, dict(HAPPY, arms=30, mouth=0.5)), (0.8, dict(HAPPY, arms=30)), (1, {})],
                          lambda u: {"tilt": 6 * math.sin(u * math.pi * 4)}),
    "NeutralFoodClip": keyed(0.9, [(0, {}), (0.4, dict(tilt=8, nod=4)), (0.7, dict(tilt=-4)), (1, {})]),
    "DislikeFoodClip": keyed(1.1, [(0, {}), (0.3, SAD), (0.8, SAD), (1, {})], shake(6, 2)),
    "HateFoodClip1": keyed(1.3, [(0, {}), (0.25, dict(YUCK, mouth=0.8, wide=0.6)), (0.85, YUCK), (1, {})],
                           shake(18, 3)),
    "BurpFoodClip": keyed(1.1, [(0, {}), (0.25, dict(nod=-8, squash=0.08)), (0.4, dict(mouth=0.9, wide=1.2, nod=14,
                                                                                      lean=8, eyes=0.6)),
                                (0.7, dict(mouth=0.5, nod=6)), (1, {})]),
    "IgnoreFoodInClip": keyed(0.25, [(0, {}), (1, AWAY)]),
    "IgnoreFoodIdleClip": keyed(1.0, [(0, AWAY), (1, AWAY)], lambda u: {"turn": 3 * math.sin(u * 2 * math.pi)}),
    "IgnoreFoodOutClip": keyed(0.25, [(0, AWAY), (1, {})]),
    "SaltyFoodClip": keyed(1.2, [(0, {}), (0.3, dict(mouth=0.8, wide=0.8, nod=-4, eyes=0.6)), (0.8, SAD), (1, {})]),
    "PepperyFoodClip": keyed(1.3, [(0, {}), (0.45, dict(nod=16, lean=6, eyes=0.4, mouth=0.6)),
                                   (0.55, dict(nod=-18, mouth=0.9, squash=0.1)), (0.8, dict(nod=-4)), (1, {})]),
    "HotSauceFoodClip": keyed(1.4, [(0, {}), (0.2, dict(mouth=1.0, wide=1.2, eyes=1.3, arms=70)),
                                    (0.85, dict(mouth=1.0, wide=1.2, arms=70)), (1, {})],
                              lambda u: {"bob": 0.15 * abs(math.sin(u * math.pi * 6)), "wave": 25 * math.sin(u * math.pi * 8)}),
    "SourFoodClip": keyed(1.1, [(0, {}), (0.25, dict(mouth=0.3, wide=0.5, eyes=0.3, squash=0.06)),
                                (0.8, dict(mouth=0.3, wide=0.5, eyes=0.35)), (1, {})], shake(5, 4)),
    "WarmFoodClip": keyed(1.2, [(0, {}), (0.3, dict(mouth=0.7, wide=0.9, eyes=0.8)), (0.8, HAPPY), (1, {})]),
    "HotFoodClip": keyed(1.2, [(0, {}), (0.2, dict(mouth=0.9, wide=1.0, lean=10, eyes=1.2)), (0.8, dict(mouth=0.6)),
                               (1, {})], lambda u: {"wave": 20 * math.sin(u * math.pi * 8)}),
    "SpitOutClip": keyed(1.2, [(0, {}), (0.25, dict(mouth=0.3, squash=0.1, nod=-6)),
                               (0.4, dict(mouth=1.0, wide=0.8, nod=10, lean=-6)), (0.8, YUCK), (1, {})]),
    "ConfusedClip": keyed(1.4, [(0, {}), (0.3, dict(tilt=18, mouth=0.4, wide=0.6, eyes=1.2)),
                                (0.7, dict(tilt=-18, mouth=0.4, wide=0.6)), (1, {})]),
    "FaintClip": keyed(1.8, [(0, {}), (0.3, dict(lean=25, nod=20, eyes=0.1, mouth=0.6, arms=40)),
                             (0.75, dict(lean=25, nod=20, eyes=0.1, mouth=0.6, arms=40)), (1, {})]),
    "ReatToOverSpiceClip": keyed(1.0, [(0, {}), (0.3, dict(eyes=1.3, mouth=0.8, wide=0.7, lean=8)), (0.8, SAD),
                                       (1, {})], shake(8, 3)),
    "GreetingClip": keyed(1.5, [(0, {}), (0.2, HAPPY), (0.85, HAPPY), (1, {})],
                          lambda u: {"wave": 30 * math.sin(u * math.pi * 6), "tilt": 8 * math.sin(u * math.pi * 2)}),
}

# The clips' events: clip -> [(seconds, marker)].
EVENTS = {
    "ChewingSmall": [(0.2, "Particle_CharacterChew:6"), (0.6, "Particle_CharacterChew:4")],
    "ChewingMedium": [(0.2, "Particle_CharacterChew:10"), (0.6, "Particle_CharacterChew:8"),
                      (1.0, "Particle_CharacterChew:6")],
    "ChewingBig": [(0.2, "Particle_CharacterChew:16"), (0.6, "Particle_CharacterChew:12"),
                   (1.0, "Particle_CharacterChew:10"), (1.4, "Particle_CharacterChew:8")],
    "BurpFoodClip": [(0.42, "Particle_CharacterBurp")],
    "SpitOutClip": [(0.45, "Particle_CharacterSpit"), (0.6, "Particle_CharacterSpit2")],
    "HotSauceFoodClip": [(0.25, "Particle_CharacterHotSpicy"), (0.8, "Particle_CharacterSweat")],
    "PepperyFoodClip": [(0.7, "Particle_CharacterSneeze")],
    "SourFoodClip": [(0.3, "Particle_CharacterSour")],
    "HotFoodClip": [(0.25, "Particle_CharacterHotFood")],
    "WarmFoodClip": [(0.3, "Particle_CharacterHotFood")],
    "SaltyFoodClip": [(0.4, "Particle_CharacterThirsty")],
    "ReatToOverSpiceClip": [(0.3, "Particle_CharacterSweat")],
    "FaintClip": [(0.3, "Particle_CharacterSweat")],
}


def w(bone):
    return {bone: 1.0}


def build(name, out_path):
    look = LOOKS[name]
    bb.start_scene()
    m = bb.Model((name + "_rig",))
    monster = name == "Monster"

    # The body: a round pear, a collar or a star, two little arms.
    body = [(0.0, 0.0), (1.0, 0.05), (1.15, 0.6), (1.05, 1.3), (0.7, 1.85), (0.0, 2.0)]
    m.add(lambda bm: bb.lathe(bm, body, 36), bb.shaded(look["body"], 0.0, 2.0, 0.2, w("Body")))
    for side, bone in ((-1, "LeftArm"), (1, "RightArm")):
        m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 1.22, 0.15, 1.15), (0.22, 0.22, 0.42), rotation=(0, s * 35, 0)),
              bb.shaded(look["body"] if monster else look["skin"], 0.7, 1.6, 0.2, w(bone)))
    if name == "Girl":
        m.add(lambda bm: bb.ellipsoid(bm, (0, 0.0, 1.85), (0.8, 0.8, 0.16)), bb.prop_attr(look["accent"], w("Body")))
    if name == "Boy":
        star = [(0.28 * (1 if i % 2 == 0 else 0.45) * math.sin(i * math.pi / 5),
                 1.15 + 0.28 * (1 if i % 2 == 0 else 0.45) * math.cos(i * math.pi / 5)) for i in range(10)]
        m.add(lambda bm: bb.slab(bm, star, 0.95, 1.1), bb.prop_attr(look["accent"], w("Body")))

    # The neck and the head.
    m.add(lambda bm: bb.cylinder(bm, 0.35, 0.5, (0, 0, 2.05), 20), bb.prop_attr(look["skin"], w("NeckBone")))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0, HEAD_Z), (HEAD_R, HEAD_R * 0.95, HEAD_R), 32, 20),
          bb.shaded(look["skin"], HEAD_Z - HEAD_R, HEAD_Z + HEAD_R, 0.25, w("HeadBone")))

    # The eyes: whites round their bones' heads, pupils and shines in front (they turn with the bone).
    r = look["eye"]
    for side, bone in ((-1, "LeftEye"), (1, "RightEye")):
        x = side * 0.42
        ez = 3.42
        ey = FRONT - 0.12
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x, ey, ez), (r, r * 0.9, r * 1.15), 16, 12), bb.prop_attr(WHITE, w(bone)))
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x, ey + r * 0.72, ez - 0.02), (r * 0.6, r * 0.3, r * 0.72), 14, 10),
              bb.prop_attr(PUPIL, w(bone)))
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x - r * 0.22, ey + r * 0.95, ez + r * 0.3), (r * 0.18, r * 0.1, r * 0.18),
                                           10, 6), bb.prop_attr(WHITE, w(bone)))
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x * 1.5, FRONT - 0.25, 2.95), (0.2, 0.08, 0.13), 12, 8),
              bb.prop_attr(CHEEK, w("HeadBone")))

    # The mouth: a dark oval with a tongue on the Mouth bone, whose height scale opens it.
    mw = 0.42 if not monster else 0.62
    m.add(lambda bm: bb.ellipsoid(bm, (0, FRONT - 0.02, MOUTH_Z), (mw, 0.12, 0.4), 20, 12), bb.prop_attr(MOUTH, w("Mouth")))
    m.add(lambda bm: bb.ellipsoid(bm, (0, FRONT + 0.02, MOUTH_Z - 0.2), (mw * 0.55, 0.1, 0.16), 14, 8),
          bb.prop_attr(TONGUE, w("Mouth")))
    if monster:
        for side in (-1, 1):
            m.add(lambda bm, s=side: bb.rounded_box(bm, (0.14, 0.08, 0.14), (s * 0.2, FRONT + 0.08, MOUTH_Z + 0.3),
                                                    0.03), bb.prop_attr(WHITE, w("Mouth")))
            m.add(lambda bm, s=side: bb.cylinder(bm, 0.22, 0.7, (s * 0.6, 0, HEAD_Z + HEAD_R - 0.05), 16, 0.04,
                                                 (0, s * 22, 0)), bb.prop_attr(look["accent"], w("HeadBone")))
        for x, z, rr in ((0.7, 0.8, 0.16), (-0.6, 1.2, 0.14), (0.3, 0.5, 0.12), (-0.85, 0.6, 0.1)):
            m.add(lambda bm, x=x, z=z, rr=rr: bb.ellipsoid(bm, (x, 0.95 * math.sqrt(max(0.0, 1.12 ** 2 - x * x)), z),
                                                          (rr, 0.06, rr), 12, 8), bb.prop_attr(look["hair"], w("Body")))
    else:
        m.add(lambda bm: bb.ellipsoid(bm, (0, -0.15, HEAD_Z + 0.25), (HEAD_R * 1.06, HEAD_R * 1.0, HEAD_R * 0.86), 32, 18),
              bb.shaded(look["hair"], HEAD_Z, HEAD_Z + HEAD_R, 0.2, w("HeadBone")))
        m.add(lambda bm: bb.ellipsoid(bm, (0, FRONT - 0.3, HEAD_Z + 0.75), (0.85, 0.32, 0.3), 20, 10),
              bb.shaded(look["hair"], HEAD_Z, HEAD_Z + HEAD_R, 0.2, w("HeadBone")))
        if name == "Girl":
            for side in (-1, 1):
                m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 1.35, -0.1, HEAD_Z + 0.1), (0.38, 0.38, 0.5)),
                      bb.shaded(look["hair"], HEAD_Z - 0.5, HEAD_Z + 0.5, 0.2, w("HeadBone")))
                m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 1.15, 0.05, HEAD_Z + 0.7), (0.26, 0.15, 0.18), 12, 8),
                      bb.prop_attr(look["accent"], w("HeadBone")))
        else:
            m.add(lambda bm: bb.ellipsoid(bm, (0.12, 0, HEAD_Z + HEAD_R + 0.1), (0.18, 0.15, 0.32), 12, 8,
                                          rotation=(0, 25, 0)), bb.shaded(look["hair"], HEAD_Z, HEAD_Z + HEAD_R, 0.2,
                                                                          w("HeadBone")))

    obj = m.to_object(name + "_rig")
    rig = bb.build_rig(name + "_rigArmature", BONES)
    bb.skin(m, obj, rig, BONES)
    bb.key_clips(rig, BONES, CLIPS)
    scene = bpy.context.scene
    scene["pipkin_events"] = json.dumps({clip: [{"time": t, "marker": marker} for t, marker in events]
                                         for clip, events in EVENTS.items()})
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                              export_nla_strips=True, export_skins=True, export_yup=True, export_force_sampling=True,
                              export_frame_step=bb.KEY_STEP, export_optimize_animation_size=True, export_colors=True,
                              export_texcoords=True, export_normals=True, export_materials="EXPORT")
