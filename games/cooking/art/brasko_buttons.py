# The interface's round buttons: a puffy disc facing the camera with a raised cream icon. Each is
# 1 across (radius 0.5) and stands 0.16 out of its plane, centred on the origin. Icons are outlines
# in (x, z) in units of the radius, as the camera sees them (Blender's -X is the camera's right, so
# an arrow pointing at +X points to the camera's left). Run inside Blender only.
import math

import brasko_blender as bb

C = bb.hex_colour
CREAM = C("#fff4df")


def arrow(direction):
    """A fat arrow: its head at `direction` (+1: +X, the camera's left)."""
    pts = [(0.62, 0.0), (0.05, 0.55), (0.05, 0.24), (-0.55, 0.24), (-0.55, -0.24), (0.05, -0.24), (0.05, -0.55)]
    return [(direction * x, z) for x, z in pts]


def play():
    # A rounded triangle pointing to the camera's right (-X).
    return [(-0.5, 0.0), (0.32, 0.52), (0.36, 0.45), (0.36, -0.45), (0.32, -0.52)]


def house():
    return [(0.0, 0.6), (0.6, 0.05), (0.4, 0.05), (0.4, -0.5), (-0.4, -0.5), (-0.4, 0.05), (-0.6, 0.05)]


def chevron(up):
    s = 1 if up else -1
    return [(0.0, s * 0.45), (0.55, s * -0.1), (0.38, s * -0.28), (0.0, s * 0.08), (-0.38, s * -0.28),
            (-0.55, s * -0.1)]


BUTTONS = {
    # name: (disc colour, icon)
    "BackButton": (C("#f6b94f"), arrow(1)),
    "PlayButton": (C("#7cd06a"), play()),
    "HomeButton": (C("#f07a6a"), house()),
    "TrayOpenButton": (C("#6ab8f0"), chevron(True)),
    "TrayCloseButton": (C("#6ab8f0"), chevron(False)),
}


def build(name, out_path):
    colour, icon = BUTTONS[name]
    bb.start_scene()
    m = bb.Model((name,))
    bb.disc_button(m, colour, icon, CREAM)
    bb.finish_prop(name, m, out_path)
