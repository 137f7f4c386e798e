# The shelf's tool buttons: a puffy disc in the tool's colour with a raised cream picture of the
# tool (brasko_blender.disc_button), 1.1 across. Pictures are outlines in (x, z) in units of the
# radius as the camera sees them. One bone "Button" at the disc's middle carries it all; its clips:
# "Activate" (the button pops up to 1.12 times its size with a little overshoot and a tilt),
# "ActiveIdle" (held up, it breathes and rocks gently; the game loops it) and "Deactivate" (it
# settles back to its rest size). Run inside Blender only.
import math

import brasko_blender as bb

C = bb.hex_colour
CREAM = C("#fff4df")


def circle(cx, cz, r, n=20):
    return [(cx + r * math.cos(2 * math.pi * i / n), cz + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def face():
    # A round head: the character view.
    return circle(0.0, -0.05, 0.5, 24)


def board():
    # A cutting board with a round handle hole's tab on top.
    return [(-0.5, -0.45), (0.5, -0.45), (0.5, 0.3), (0.15, 0.3), (0.15, 0.55), (-0.15, 0.55), (-0.15, 0.3),
            (-0.5, 0.3)][::-1]


def pot():
    # A pot with two handles.
    return [(-0.45, -0.45), (0.45, -0.45), (0.5, 0.2), (0.68, 0.2), (0.68, 0.34), (0.5, 0.34), (0.5, 0.42),
            (-0.5, 0.42), (-0.5, 0.34), (-0.68, 0.34), (-0.68, 0.2), (-0.5, 0.2)][::-1]


def pan():
    # A round pan with a long handle to the camera's right (Blender's -X).
    arc = []
    for i in range(18):
        a = math.pi * 0.85 - (2 * math.pi * 0.85) * i / 17
        arc.append((0.15 + 0.42 * math.cos(a), 0.42 * math.sin(a)))
    return [(-0.75, 0.07)] + arc + [(-0.75, -0.07)]


def glass():
    # A juice glass with a straw.
    return [(-0.32, -0.5), (0.32, -0.5), (0.42, 0.35), (0.12, 0.35), (0.3, 0.62), (0.2, 0.66), (0.0, 0.35),
            (-0.42, 0.35)][::-1]


def oven():
    # An oven: a box with two knobs on top.
    return [(-0.55, -0.45), (0.55, -0.45), (0.55, 0.3), (0.3, 0.3), (0.3, 0.45), (0.15, 0.45), (0.15, 0.3),
            (-0.15, 0.3), (-0.15, 0.45), (-0.3, 0.45), (-0.3, 0.3), (-0.55, 0.3)][::-1]


def basket():
    # The fryer's basket: a wide bowl with a handle up and back.
    return [(-0.5, 0.15), (-0.4, -0.4), (0.4, -0.4), (0.5, 0.15), (0.28, 0.15), (0.55, 0.62), (0.42, 0.68),
            (0.12, 0.15)][::-1]


BUTTONS = {
    # name: (disc colour, picture)
    "ToolButtonCharacterView": (C("#f48fb1"), face()),
    "ToolButtonCuttingBoard": (C("#d9a066"), board()),
    "ToolButtonBoiler": (C("#6ab8f0"), pot()),
    "ToolButtonFryingPan": (C("#f6b94f"), pan()),
    "ToolButtonJuicer": (C("#9ad66a"), glass()),
    "ToolButtonOven": (C("#ee7a5a"), oven()),
    "ToolButtonDeepFryer": (C("#c9a0e8"), basket()),
}


BONES = [("Button", None, (0.0, 0.0, 0.0), (0.0, 0.0, 0.5))]
UP = 1.12  # the size of a chosen button


def scaled(k, turn=0.0, lift=0.0):
    # A pose of the button: k times its size, turned `turn` degrees in the picture plane (about
    # the front axis), moved `lift` towards the camera.
    return {"Button": [0.0, lift, 0.0, 0.0, turn, 0.0, k, k, k]}


def activate(t, length):
    # Up past its chosen size at two thirds of the clip, then settling on it.
    u = min(1.0, t / length)
    k = 1.0 + (UP + 0.06 - 1.0) * bb.smooth(u / 0.65) if u < 0.65 else \
        UP + 0.06 - 0.06 * bb.smooth((u - 0.65) / 0.35)
    return scaled(k, 6.0 * math.sin(math.pi * u), 0.12 * bb.smooth(u / 0.65))


def active_idle(t, length):
    # One breath and one rock a loop; the clip starts and ends on Activate's last pose.
    return scaled(UP + 0.025 * math.sin(2 * math.pi * t / length) ** 2,
                  3.0 * math.sin(2 * math.pi * t / length), 0.12)


def deactivate(t, length):
    u = bb.smooth(min(1.0, t / length))
    return scaled(UP + (1.0 - UP) * u, 0.0, 0.12 * (1.0 - u))


CLIPS = {"Activate": (0.25, activate), "ActiveIdle": (1.2, active_idle), "Deactivate": (0.25, deactivate)}


def build(name, out_path):
    colour, icon = BUTTONS[name]
    bb.start_scene()
    m = bb.Model((name,))
    bb.disc_button(m, colour, icon, CREAM, radius=0.55, depth=0.18)
    weights = {"Button": 1.0}
    for attr in m.attrs.values():
        attr["w"] = weights
    bb.finish_rig(name, m, BONES, CLIPS, out_path)
