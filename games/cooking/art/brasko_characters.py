# The three characters of the character select, each standing on its plate: the girl, the boy and
# the monster. One skinned mesh on the bones Root, Plate, Body and Head (the game finds them by
# name), with the plate's clips:
#   "InitTouch"    a finger presses the plate: it dips, the character squashes and looks up;
#                  ends held in the pressed pose (0.25 s);
#   "ExitTouch"    the finger leaves without choosing: back from the pressed pose to rest with a
#                  small bounce (0.35 s);
#   "ConfirmTouch" the character is chosen: from the pressed pose a happy hop with a wiggle, back
#                  to rest (0.9 s);
#   "Idle"         a gentle breath, a loop (2 s).
# The plate is 1.8 wide; the character's head tops out near z = 1.75. Run inside Blender only.
import math

import brasko_blender as bb

C = bb.hex_colour

LOOKS = {
    "Girl": dict(plate=C("#f7a8bf"), rim=C("#ffd6e2"), skin=C("#ffd2b0"), body=C("#ff7aa2"), hair=C("#8a4a2e"),
                 accent=C("#ffe36e")),
    "Boy": dict(plate=C("#8ccaf2"), rim=C("#d4ecff"), skin=C("#e8b488"), body=C("#4aa0e8"), hair=C("#d9782e"),
                accent=C("#ffffff")),
    "Monster": dict(plate=C("#b8e27a"), rim=C("#e4f6c4"), skin=C("#7ed06a"), body=C("#7ed06a"), hair=C("#a070e0"),
                    accent=C("#fff6d8")),
}

BONES = [("Root", None, (0, 0, 0), (0, 0, 0.1)), ("Plate", "Root", (0, 0, 0), (0, 0, 0.12)),
         ("Body", "Root", (0, 0, 0.12), (0, 0, 0.85)), ("Head", "Body", (0, 0, 0.85), (0, 0, 1.7))]

WHITE, PUPIL, MOUTH, CHEEK = C("#fffdf8"), C("#3a2630"), C("#b8405a"), C("#ff9aa8")


def rest():
    return {b[0]: [0.0] * 6 + [1.0, 1.0, 1.0] for b in BONES}


def pressed(k):
    """k = 0 at rest, 1 fully pressed."""
    p = rest()
    p["Plate"] = [0, 0, -0.04 * k, 0, 0, 0, 1 + 0.03 * k, 1 + 0.03 * k, 1 - 0.12 * k]
    p["Body"] = [0, 0, -0.04 * k, 0, 0, 0, 1 + 0.07 * k, 1 + 0.07 * k, 1 - 0.1 * k]
    p["Head"] = [0, 0, 0, -10 * k, 0, 0, 1, 1, 1]
    return p


def init_touch(t, length):
    return pressed(bb.smooth(t / length))


def exit_touch(t, length):
    u = t / length
    k = 1 - bb.smooth(u)
    p = pressed(k)
    bounce = math.sin(u * math.pi) * 0.05
    p["Body"][2] += bounce
    return p


def confirm_touch(t, length):
    u = t / length
    k = 1 - bb.smooth(u / 0.25)  # the press lets go in the first quarter
    p = pressed(max(0.0, k))
    hop = max(0.0, math.sin(min(1.0, max(0.0, (u - 0.15) / 0.6)) * math.pi))
    p["Body"][2] += 0.35 * hop
    p["Body"][6:9] = [1 - 0.05 * hop, 1 - 0.05 * hop, 1 + 0.08 * hop]
    p["Head"][4] = 14 * math.sin(u * math.pi * 4) * bb.env(t, length, 0.15)
    p["Plate"][6:9] = [1 + 0.05 * hop, 1 + 0.05 * hop, 1 - 0.05 * hop]
    return p


def idle(t, length):
    p = rest()
    b = math.sin(2 * math.pi * t / length)
    p["Body"][6:9] = [1 + 0.015 * b, 1 + 0.015 * b, 1 - 0.02 * b]
    p["Head"][3] = 2 * b
    return p


CLIPS = {"InitTouch": (0.25, init_touch), "ExitTouch": (0.35, exit_touch), "ConfirmTouch": (0.9, confirm_touch),
         "Idle": (2.0, idle)}


def w(bone):
    return {bone: 1.0}


def build(name, out_path):
    look = LOOKS[name]
    bb.start_scene()
    m = bb.Model((name,))
    monster = name == "Monster"

    # The plate: a wide dish with a rolled rim.
    plate = [(0.0, 0.0), (0.62, 0.0), (0.72, 0.03), (0.86, 0.1), (0.92, 0.14), (0.9, 0.17), (0.82, 0.15),
             (0.66, 0.09), (0.0, 0.09)]
    m.add(lambda bm: bb.lathe(bm, plate, 48),
          lambda co: bb.prop_attr(bb.mix(look["plate"], look["rim"], bb.smooth((co.length - 0.6) / 0.3)),
                                  w("Plate")))

    # The body: a round pear shape standing on the plate, little arms at its sides.
    body_top = 1.0 if monster else 0.86
    body_r = 0.5 if monster else 0.36
    body = [(0.0, 0.09), (body_r * 0.8, 0.1), (body_r, 0.3), (body_r * 0.95, 0.55), (body_r * 0.7, body_top - 0.1),
            (0.0, body_top)]
    m.add(lambda bm: bb.lathe(bm, body, 32), bb.shaded(look["body"], 0.1, body_top, 0.2, w("Body")))
    for side in (-1, 1):
        m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * (body_r + 0.02), 0.02, 0.45), (0.08, 0.08, 0.16),
                                              rotation=(0, s * 30, 0)),
              bb.shaded(look["skin"] if not monster else look["body"], 0.3, 0.7, 0.2, w("Body")))
    if name == "Girl":  # a collar of the dress
        m.add(lambda bm: bb.ellipsoid(bm, (0, 0.0, 0.8), (0.3, 0.3, 0.07)), bb.prop_attr(look["accent"], w("Body")))
    if name == "Boy":  # a star on the shirt
        star = [(0.09 * (1 if i % 2 == 0 else 0.45) * math.sin(i * math.pi / 5),
                 0.48 + 0.09 * (1 if i % 2 == 0 else 0.45) * math.cos(i * math.pi / 5)) for i in range(10)]
        m.add(lambda bm: bb.slab(bm, star, 0.3, 0.37), bb.prop_attr(look["accent"], w("Body")))

    # The head: a big round ball (the monster's head is its body's top).
    hz, hr = (1.25, 0.45) if not monster else (1.12, 0.42)
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0, hz), (hr, hr * 0.95, hr), 28, 18),
          bb.shaded(look["skin"], hz - hr, hz + hr, 0.25, w("Head")))
    front = hr * 0.92

    # The face: two big eyes with a shine, round cheeks, a smile.
    eye_r = 0.1 if not monster else 0.14
    eye_dx = 0.16 if not monster else 0.19
    for side in (-1, 1):
        x = side * eye_dx
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x, front - 0.03, hz + 0.06), (eye_r, 0.06, eye_r * 1.2)),
              bb.prop_attr(WHITE, w("Head")))
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x, front + 0.02, hz + 0.04), (eye_r * 0.6, 0.04, eye_r * 0.75)),
              bb.prop_attr(PUPIL, w("Head")))
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x - 0.025, front + 0.05, hz + 0.09), (0.022, 0.015, 0.022), 10, 6),
              bb.prop_attr(WHITE, w("Head")))
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x * 1.55, front - 0.06, hz - 0.1), (0.07, 0.03, 0.045), 12, 8),
              bb.prop_attr(CHEEK, w("Head")))
    mouth_w = 0.11 if not monster else 0.2
    # A smile: the mouth's top half hidden under a patch of skin, so that a crescent shows.
    m.add(lambda bm: bb.ellipsoid(bm, (0, front - 0.01, hz - 0.15), (mouth_w, 0.04, 0.07), 16, 8),
          bb.prop_attr(MOUTH, w("Head")))
    m.add(lambda bm: bb.ellipsoid(bm, (0, front + 0.005, hz - 0.115), (mouth_w * 1.25, 0.04, 0.065), 16, 8),
          bb.shaded(look["skin"], hz - hr, hz + hr, 0.25, w("Head")))
    if monster:
        for side in (-1, 1):  # two little teeth, two horns, spots
            m.add(lambda bm, s=side: bb.rounded_box(bm, (0.05, 0.03, 0.05), (s * 0.06, front + 0.035, hz - 0.13),
                                                    0.01), bb.prop_attr(WHITE, w("Head")))
            m.add(lambda bm, s=side: bb.cylinder(bm, 0.08, 0.26, (s * 0.22, 0, hz + hr + 0.02), 16, 0.015,
                                                 (0, s * 20, 0)),
                  bb.prop_attr(look["accent"], w("Head")))
        for x, z, r in ((0.3, 0.4, 0.07), (-0.25, 0.55, 0.06), (0.12, 0.28, 0.05), (-0.38, 0.3, 0.05)):
            m.add(lambda bm, x=x, z=z, r=r: bb.ellipsoid(bm, (x, 0.97 * math.sqrt(max(0.0, 0.5 ** 2 - x * x)), z), (r, 0.04, r), 12, 8),
                  bb.prop_attr(look["hair"], w("Body")))
    else:
        # Hair: a soft cap over the top and back of the head.
        m.add(lambda bm: bb.ellipsoid(bm, (0, -0.06, hz + 0.1), (hr * 1.06, hr * 1.0, hr * 0.86), 28, 16),
              bb.shaded(look["hair"], hz, hz + hr, 0.2, w("Head")))
        m.add(lambda bm: bb.ellipsoid(bm, (0, front - 0.1, hz + 0.3), (0.3, 0.12, 0.12), 20, 10),
              bb.shaded(look["hair"], hz, hz + hr, 0.2, w("Head")))
        if name == "Girl":  # pigtails with bows
            for side in (-1, 1):
                m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 0.5, -0.05, hz + 0.05), (0.15, 0.15, 0.2)),
                      bb.shaded(look["hair"], hz - 0.2, hz + 0.2, 0.2, w("Head")))
                m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 0.42, 0.0, hz + 0.27), (0.1, 0.06, 0.07), 12, 8),
                      bb.prop_attr(look["accent"], w("Head")))
        else:  # a tuft on top
            m.add(lambda bm: bb.ellipsoid(bm, (0.05, 0, hz + hr + 0.04), (0.07, 0.06, 0.13), 12, 8,
                                          rotation=(0, 25, 0)), bb.shaded(look["hair"], hz, hz + hr, 0.2, w("Head")))
    bb.finish_rig("CharacterPlate" + name, m, BONES, CLIPS, out_path)
