# The restaurant's three customers: one rig, one mesh builder and one set of clips shared by all of
# them, each customer a look (colours, build and a hat) over the same bones. The clips carry the
# markers that become the events the customer's behaviour takes (markers go in the scene's extras,
# "pipkin_events": clip -> [{time, marker}], which the model build reads). The pivots are joints the
# code hangs things on: the mouth (a bite), the hand (the food picked up), the plate held in front
# and the phone's flash above the head. Readable without Blender (RIGGED, CLIP_MARKERS); building
# runs inside Blender.
import json
import math

import customer_sound_events

# name: (seconds, loops)
CLIPS = {
    "Idle_default_loop": (2.0, True), "Idle_poke_a": (0.75, False), "idle_break": (1.5, False),
    "walk_loop": (0.75, True), "react_plate_enter": (1.0, False), "chewing_loop": (0.5, True),
    "idle_to_walk": (0.5, False), "enter_greet_stop_to_idle": (1.25, False), "exit_restaurant_a": (1.0, False),
    "walk_sit_down": (0.75, False), "put_plate_pile": (1.25, False),
    # A bite's face (the bite's kind; a too-hot bite shows the spicy one) and the plate's as it arrives.
    "react_food_love": (0.75, False), "react_food_like": (0.75, False), "react_food_dislike": (0.75, False),
    "react_food_hate": (0.75, False), "react_food_spicy": (1.0, False),
    "react_plate_happy": (0.75, False), "react_plate_indiffrent": (0.75, False),
    "react_plate_unsure": (0.75, False), "react_plate_empty": (0.75, False),
    # Each bite's kind has a second face (taken by the bite's drawn variation), and the special
    # face: a long, blissful lean back with the arms spread wide.
    "react_food_love_b": (0.75, False), "react_food_like_b": (0.75, False), "react_food_dislike_b": (0.75, False),
    "react_food_hate_b": (0.75, False), "react_food_sunset": (1.5, False),
}
# The events each clip sends, at seconds into it (before the clip's own transition starts).
CLIP_MARKERS = {
    "idle_to_walk": [(0.4, "IdleToWalkDone")],
    "enter_greet_stop_to_idle": [(1.0, "EnterGreetingStopDone")],
    "walk_sit_down": [(0.05, "CharacterSitDownStarted"), (0.6, "SitDownDone")],
    "walk_loop": [(0.1, "StandUpDone")],
    # The arriving plate is photographed: the phone lights up in the hand and flashes.
    "react_plate_enter": [(0.5, "CameraFlash:0")],
    "exit_restaurant_a": [(0.8, "ExitDone")],
    # Each chew sprays the bite's bits from the mouth.
    "chewing_loop": [(0.25, "Chewing")],
    # Too hot: smoke comes out of the ears, then the sweat drops.
    "react_food_spicy": [(0.1, "PhysicalReactionSmokeStart"), (0.3, "PhysicalReactionSweatStart")],
}
customer_sound_events.add_markers(CLIP_MARKERS, CLIPS)  # and the sound events, beside these
JOINTS = ["root", "body", "head", "armL", "armR", "legL", "legR", "mouthPivot", "foodPivot", "platePivot",
          "phoneFlashPivot", "earSmokePivotL", "earSmokePivotR", "sweatPivot", "pocketPivot", "watchPivot",
          "phonePivot", "phoneHaloLocator"]
# What the customer carries, each a model of its own hung on a joint: the chopsticks (in the hand
# at foodPivot, and a second pair in the breast pocket), the watch, the phone and its halo (lit by
# phoneHaloLocator's x scale, which the clips key: 0 dark).
PROP_MODELS = ["CustomerChopsticks", "CustomerWatch", "CustomerPhone", "CustomerPhoneHalo"]
CUSTOMERS = ["Character_A", "Character_B", "Character_C"]
RIGGED = {name: {"joints": JOINTS, "clips": dict(CLIPS)} for name in CUSTOMERS}

# Each customer's look: body, face and hat colours, how round and tall it is, and its hat.
LOOKS = {
    "Character_A": {"body": "orange", "face": "cream", "cheek": "pink", "hat": "red", "kind": "bobble",
                    "girth": 1.0, "tall": 1.0},
    "Character_B": {"body": "teal", "face": "cream", "cheek": "pink", "hat": "yellow", "kind": "cap",
                    "girth": 1.12, "tall": 0.94},
    "Character_C": {"body": "purple", "face": "cream", "cheek": "pink", "hat": "green", "kind": "ears",
                    "girth": 0.92, "tall": 1.06},
}


def _bones(girth, tall):
    hip, neck, top = 0.5 * tall, 1.25 * tall, 1.95 * tall
    sx = 0.5 * girth
    return [("root", None, (0, 0, 0), (0, 0, 0.3)),
            ("body", "root", (0, 0, hip), (0, 0, neck)),
            ("head", "body", (0, 0, neck), (0, 0, top)),
            ("armL", "body", (sx, 0, 1.05 * tall), (sx + 0.3, 0, 0.8 * tall)),
            ("armR", "body", (-sx, 0, 1.05 * tall), (-sx - 0.3, 0, 0.8 * tall)),
            ("legL", "root", (0.22, 0, hip), (0.22, 0, 0.05)),
            ("legR", "root", (-0.22, 0, hip), (-0.22, 0, 0.05)),
            ("mouthPivot", "head", (0, -0.5 * girth, 1.5 * tall), (0, -0.5 * girth, 1.6 * tall)),
            ("foodPivot", "armR", (-sx - 0.32, -0.12, 0.78 * tall), (-sx - 0.32, -0.12, 0.88 * tall)),
            ("platePivot", "root", (0, -0.75 * girth, 0.9 * tall), (0, -0.75 * girth, 1.0 * tall)),
            ("phoneFlashPivot", "head", (0, -0.3, top + 0.1), (0, -0.3, top + 0.2)),
            ("earSmokePivotL", "head", (0.5 * girth, 0, 1.62 * tall), (0.5 * girth, 0, 1.72 * tall)),
            ("earSmokePivotR", "head", (-0.5 * girth, 0, 1.62 * tall), (-0.5 * girth, 0, 1.72 * tall)),
            ("sweatPivot", "head", (0.25 * girth, -0.38 * girth, 1.8 * tall), (0.25 * girth, -0.38 * girth, 1.9 * tall)),
            ("pocketPivot", "body", (0.22 * girth, -0.5 * girth, 1.0 * tall), (0.22 * girth, -0.5 * girth, 1.1 * tall)),
            ("watchPivot", "armR", (-sx - 0.22, -0.02, 0.84 * tall), (-sx - 0.22, -0.02, 0.94 * tall)),
            ("phonePivot", "armL", (sx + 0.32, -0.14, 0.8 * tall), (sx + 0.32, -0.14, 0.9 * tall)),
            ("phoneHaloLocator", "phonePivot", (sx + 0.32, -0.16, 0.8 * tall), (sx + 0.32, -0.16, 0.9 * tall))]


def _paint(p, look):
    g, t = look["girth"], look["tall"]
    body, head = {"body": 1.0}, {"head": 1.0}
    p.ball((0, 0, 0.85 * t), (0.55 * g, 0.48 * g, 0.5 * t), look["body"], 28, 16, weights=body)
    p.ball((0, -0.3 * g, 0.82 * t), (0.34 * g, 0.22 * g, 0.32 * t), "cream", 24, 12, weights=body)
    p.ball((0, 0, 1.55 * t), (0.5 * g, 0.46 * g, 0.42 * t), look["face"], 28, 16, weights=head)
    for s, side in ((1, "L"), (-1, "R")):
        p.ball((s * 0.18 * g, -0.41 * g, 1.6 * t), (0.07, 0.03, 0.09), "dark", 16, 10, weights=head)
        p.ball((s * 0.18 * g + 0.02, -0.44 * g, 1.64 * t), (0.025, 0.01, 0.025), "white", 10, 6, weights=head)
        p.ball((s * 0.3 * g, -0.38 * g, 1.47 * t), (0.07, 0.02, 0.045), look["cheek"], 14, 8, weights=head)
        p.ball((s * (0.5 * g + 0.22), -0.02, 0.9 * t), (0.12, 0.12, 0.2), look["body"], 16, 10,
               weights={"arm" + side: 1.0})
        p.ball((s * 0.22, -0.06, 0.1), (0.15, 0.2, 0.1), "brown", 16, 10, weights={"leg" + side: 1.0})
        p.ball((s * 0.22, 0, 0.3 * t), (0.12, 0.12, 0.2), look["body"], 14, 8, weights={"leg" + side: 1.0})
    p.ball((0, -0.46 * g, 1.42 * t), (0.08, 0.02, 0.03), "red", 14, 8, weights=head)  # the smile
    top = 1.55 * t + 0.42 * t
    if look["kind"] == "bobble":
        p.ball((0, 0, top - 0.08), (0.42 * g, 0.4 * g, 0.16), look["hat"], 24, 10, weights=head)
        p.ball((0, 0, top + 0.12), (0.1, 0.1, 0.1), "white", 14, 8, weights=head)
    elif look["kind"] == "cap":
        p.ball((0, 0, top - 0.1), (0.44 * g, 0.42 * g, 0.15), look["hat"], 24, 10, weights=head)
        p.ball((0, -0.38 * g, top - 0.16), (0.3 * g, 0.18, 0.03), look["hat"], 18, 8, weights=head)
    else:
        for s in (1, -1):
            p.ball((s * 0.3 * g, 0, top - 0.02), (0.11, 0.06, 0.16), look["hat"], 14, 8, weights=head)


def _motions(mb):
    def sway(t, L, amount=1.0):
        w = math.sin(2 * math.pi * t / L)
        return {"body": [0, 0, 0, 0, 0, 2 * amount * w, 0.02 * w, 0.02 * w, -0.02 * w],
                "head": [0, 0, 0, 3 * amount * math.sin(2 * math.pi * t / L + 1), 0, 0, 0, 0, 0]}

    def walk(t, L):
        w = math.sin(2 * math.pi * t / L)
        bob = abs(math.sin(2 * math.pi * t / L))
        return {"legL": [0, 0, 0.04 * max(0, w), 25 * w, 0, 0], "legR": [0, 0, 0.04 * max(0, -w), -25 * w, 0, 0],
                "armL": [0, 0, 0, -20 * w, 0, 0], "armR": [0, 0, 0, 20 * w, 0, 0],
                "body": [0, 0, 0.05 * bob, 0, 4 * w, 0], "head": [0, 0, 0, 0, -2 * w, 0]}

    def poke(t, L):
        k = math.sin(math.pi * t / L)
        return mb.pose_sum({"body": [0, 0, 0.12 * k, 0, 0, 0, 0.06 * k, 0.06 * k, -0.08 * k],
                            "head": [0, 0, 0, -12 * k, 0, 8 * k]}, {"armL": [0, 0, 0, 0, 60 * k, 0],
                                                                     "armR": [0, 0, 0, 0, -60 * k, 0]})

    def look_around(t, L):
        e = mb.env(t, L, 0.3)
        return {"head": [0, 0, 0, 0, 0, 30 * e * math.sin(2 * math.pi * t / L)], "body": [0, 0, 0, 0, 0, 5 * e]}

    def react(t, L):
        e = mb.env(t, L, 0.25)
        return {"body": [0, -0.08 * e, 0.05 * e, 12 * e, 0, 0], "head": [0, 0, 0, -8 * e, 0, 0],
                "armL": [0, 0, 0, 0, 100 * e, 0], "armR": [0, 0, 0, 0, -100 * e, 0]}

    def chew(t, L):
        w = math.sin(2 * math.pi * t / L)
        return {"head": [0, 0, 0.02 * w, 5 * w, 0, 0, 0.03 * w, 0, -0.03 * w], "body": [0, 0, 0, 0, 0, 0, 0, 0, 0]}

    def idle_to_walk(t, L):
        k = mb.smooth(t / L)
        return {"body": [0, 0, 0, 6 * k, 0, 0], "legL": [0, 0, 0, 15 * k, 0, 0], "legR": [0, 0, 0, -10 * k, 0, 0]}

    def wave(t, L):
        e = mb.env(t, L, 0.25)
        w = math.sin(4 * math.pi * t / L)
        return {"armR": [0, 0, 0, 0, -130 * e + 25 * w * e, 0], "head": [0, 0, 0, 0, 8 * e, 0],
                "body": [0, 0, 0.03 * e, 0, 0, 0]}

    def sit(t, L):
        k = mb.smooth(t / L)
        s = math.sin(math.pi * min(1.0, t / L))
        return {"body": [0, 0, -0.12 * k, 0, 0, 0, 0.05 * s, 0.05 * s, -0.06 * s],
                "legL": [0, 0, 0, 60 * k, 0, 0], "legR": [0, 0, 0, 60 * k, 0, 0]}

    def react_and_photo(t, L):
        # The plate reaction, and the phone's halo lit for the photo in the middle of it.
        pose = react(t, L)
        lit = max(0.0, math.sin(math.pi * min(1.0, max(0.0, (t - 0.3) / 0.45))))
        pose["phoneHaloLocator"] = [0, 0, 0, 0, 0, 0, lit - 1, 0, 0]
        return pose

    def put_plate(t, L):
        e = mb.env(t, L, 0.3)
        return {"body": [0, -0.05 * e, 0, 10 * e, 0, 0], "armL": [0, 0, 0, 70 * e, 0, 0],
                "armR": [0, 0, 0, 70 * e, 0, 0], "head": [0, 0, 0, 0, 0, 15 * e]}

    def smile(t, L, amount=1.0):
        # Up on its toes, head thrown back, arms open.
        e = mb.env(t, L, 0.25)
        b = abs(math.sin(2 * math.pi * t / L))
        return {"body": [0, 0, 0.08 * b * e * amount, -6 * e * amount, 0, 0, 0.04 * e, 0.04 * e, -0.03 * e],
                "head": [0, 0, 0, -14 * e * amount, 0, 0], "armL": [0, 0, 0, 0, 70 * e * amount, 0],
                "armR": [0, 0, 0, 0, -70 * e * amount, 0]}

    def frown(t, L, amount=1.0):
        # The head drops and shakes, the body sinks.
        e = mb.env(t, L, 0.25)
        w = math.sin(4 * math.pi * t / L)
        return {"body": [0, 0, -0.04 * e * amount, 8 * e * amount, 0, 0, -0.03 * e, -0.03 * e, 0.02 * e],
                "head": [0, 0, 0, 12 * e * amount, 0, 18 * w * e * amount]}

    def spicy(t, L):
        # Hopping, fanning the mouth with both hands.
        e = mb.env(t, L, 0.15)
        w = math.sin(6 * math.pi * t / L)
        return {"body": [0, 0, 0.1 * abs(w) * e, 0, 0, 6 * w * e, 0.05 * e, 0.05 * e, 0.04 * e],
                "head": [0, 0, 0, -10 * e, 0, 0], "armL": [0, 0, 0, 0, 110 * e + 20 * w * e, 0],
                "armR": [0, 0, 0, 0, -110 * e - 20 * w * e, 0]}

    def hop_clap(t, L):
        # Two little hops, the hands clapping in front.
        e = mb.env(t, L, 0.15)
        b = abs(math.sin(4 * math.pi * t / L))
        c = abs(math.sin(6 * math.pi * t / L))
        return {"body": [0, 0, 0.1 * b * e, -4 * e, 0, 0, 0.03 * e, 0.03 * e, -0.02 * e],
                "head": [0, 0, 0, -10 * e, 0, 0], "armL": [0, 0, 0, 60 * e, 20 + 25 * c * e, 0],
                "armR": [0, 0, 0, 60 * e, -20 - 25 * c * e, 0]}

    def nod(t, L, amount=1.0):
        # Nodding along, one hand up.
        e = mb.env(t, L, 0.2)
        w = math.sin(4 * math.pi * t / L)
        return {"head": [0, 0, 0, 12 * w * e * amount, 0, 0], "body": [0, 0, 0.02 * e, 3 * e, 0, 0],
                "armR": [0, 0, 0, 40 * e * amount, -30 * e * amount, 0]}

    def turn_away(t, L, amount=1.0):
        # Leaning back and turning the head aside, a hand pushing the bite away.
        e = mb.env(t, L, 0.2)
        return {"body": [0, 0.04 * e * amount, -0.02 * e, -8 * e * amount, 0, 10 * e * amount],
                "head": [0, 0, 0, 6 * e * amount, 0, -35 * e * amount],
                "armL": [0, 0, 0, 70 * e * amount, 10 * e, 0]}

    def sunset(t, L):
        # A slow lean back, head up, arms spread, swaying as if in warm evening light.
        e = mb.env(t, L, 0.3)
        w = math.sin(2 * math.pi * t / L)
        return {"body": [0, 0, 0.04 * e, -12 * e, 0, 4 * w * e, 0.04 * e, 0.04 * e, -0.03 * e],
                "head": [0, 0, 0, -20 * e, 0, 8 * w * e], "armL": [0, 0, 0, -20 * e, 120 * e, 0],
                "armR": [0, 0, 0, -20 * e, -120 * e, 0]}

    reactions = {"react_food_love_b": hop_clap, "react_food_like_b": nod,
                 "react_food_dislike_b": lambda t, L: turn_away(t, L, 0.6), "react_food_hate_b": turn_away,
                 "react_food_sunset": sunset,
                 "react_food_love": smile, "react_food_like": lambda t, L: smile(t, L, 0.6),
                 "react_food_dislike": lambda t, L: frown(t, L, 0.6), "react_food_hate": frown,
                 "react_food_spicy": spicy, "react_plate_happy": smile,
                 "react_plate_indiffrent": lambda t, L: look_around(t, L),
                 "react_plate_unsure": lambda t, L: frown(t, L, 0.5), "react_plate_empty": frown}
    return {**reactions, "Idle_default_loop": sway, "Idle_poke_a": poke, "idle_break": look_around, "walk_loop": walk,
            "react_plate_enter": react_and_photo, "chewing_loop": chew, "idle_to_walk": idle_to_walk,
            "enter_greet_stop_to_idle": wave, "exit_restaurant_a": wave, "walk_sit_down": sit,
            "put_plate_pile": put_plate}


def _dark_halo(motion):
    """The phone's halo stays dark (locator x scale 0) unless the clip lights it."""
    def keyed(t, L):
        pose = dict(motion(t, L))
        pose.setdefault("phoneHaloLocator", [0, 0, 0, 0, 0, 0, -1, 0, 0])
        return pose
    return keyed


def chopsticks(p):
    # Two thin wooden sticks pointing ahead, their tips a little closer.
    for s in (1, -1):
        p.box((0.025, 0.42, 0.025), (s * 0.022, -0.18, 0), "wood", bevel=0.008)


def watch(p):
    # A dark band round the wrist with a round yellow face.
    p.disc((0, 0, 0), 0.1, 0.06, "dark", 24)
    p.disc((0, -0.08, 0), 0.055, 0.025, "yellow", 24, axis="Y")


def phone(p):
    # A small rounded phone with a cream screen facing the customer.
    p.box((0.16, 0.03, 0.26), (0, 0, 0), "blue", bevel=0.03)
    p.box((0.13, 0.01, 0.2), (0, 0.017, 0.01), "cream", bevel=0.01)


def phone_halo(p):
    # A soft yellow glow round the phone, shown while it lights up.
    p.disc((0, -0.03, 0), 0.24, 0.01, "yellow", 32, axis="Y", bevel=False)


BUILDERS = {"CustomerChopsticks": chopsticks, "CustomerWatch": watch, "CustomerPhone": phone,
            "CustomerPhoneHalo": phone_halo}


def build(name, out_path):
    import bpy
    import maroki_blender as mb
    import maroki_props
    mb.start_scene()
    look = LOOKS[name]
    model = mb.Model(("Default",))
    p = maroki_props._Painter(mb, model, {})
    _paint(p, look)
    bones = _bones(look["girth"], look["tall"])
    assert [b[0] for b in bones] == JOINTS, name
    obj = model.to_object(name)
    rig = mb.build_rig(name + "Rig", bones)
    mb.skin(model, obj, rig, bones)
    motions = {clip: _dark_halo(f) for clip, f in _motions(mb).items()}
    mb.key_clips(rig, bones, {clip: (seconds, motions[clip]) for clip, (seconds, _) in CLIPS.items()})
    bpy.context.scene["pipkin_events"] = json.dumps(
        {clip: [{"time": min(t, CLIPS[clip][0]), "marker": m} for t, m in CLIP_MARKERS.get(clip, [])]
         for clip in CLIPS})
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                              export_nla_strips=True, export_skins=True, export_yup=True, export_force_sampling=True,
                              export_frame_step=mb.KEY_STEP, export_optimize_animation_size=True,
                              export_colors=True, export_texcoords=True, export_normals=True,
                              export_materials="EXPORT")
