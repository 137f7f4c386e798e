# The shelf's tool buttons: a puffy disc in the tool's colour with a raised cream picture of the
# tool (brasko_blender.disc_button), 1.1 across. Pictures are outlines in (x, z) in units of the
# radius as the camera sees them. Run inside Blender only.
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


def build(name, out_path):
    colour, icon = BUTTONS[name]
    bb.start_scene()
    m = bb.Model((name,))
    bb.disc_button(m, colour, icon, CREAM, radius=0.55, depth=0.18)
    bb.finish_prop(name, m, out_path)
