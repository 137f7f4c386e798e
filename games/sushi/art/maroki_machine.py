# The shape machine's own parts, each a model of its own so that the machine can move it: the
# no-food flag on its pole, the shape selector's drum, the panel's push button (lit and unlit),
# its lever and the lever's dial with its needle. Each stands with its origin where the scene puts
# the part's pivot, in the station's units (the scene draws them at scale 1): the flag's and the
# lever's foot, the drum's axle, the button's top, the dial's middle. Built like the other props
# (maroki_props.py); run inside Blender.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def flag(p):
    # A cream pole standing up from a round foot, a yellow knob on its top and a red pennant with
    # a white dot flying from it towards the screen's right (-X is the screen's right once the
    # station turns to face the view, +X here); it folds about its foot.
    p.disc((0, 0, 0.03), 0.09, 0.06, "dark", 20)
    p.disc((0, 0, 0.38), 0.025, 0.7, "cream", 12, bevel=False)
    p.ball((0, 0, 0.75), (0.05, 0.05, 0.05), "yellow", 16, 10)

    def pennant(bm):
        # A triangle 0.05 thick: its long edge on the pole, its tip away from it.
        front = [bm.verts.new(v) for v in ((0.02, -0.025, 0.7), (0.02, -0.025, 0.42), (0.38, -0.025, 0.56))]
        back = [bm.verts.new((v.co.x, 0.025, v.co.z)) for v in front]
        bm.faces.new(front)
        bm.faces.new(list(reversed(back)))
        for i in range(3):
            j = (i + 1) % 3
            bm.faces.new((front[j], front[i], back[i], back[j]))
    p.m.add(pennant, p.paint("red", 0.42, 0.7), p.material)
    p.disc((0.14, -0.03, 0.56), 0.045, 0.01, "white", 16, axis="Y", bevel=False)


DRUM_FACES = 6
DRUM_APOTHEM = 0.22
DRUM_LENGTH = 0.5


def drum(p):
    # A six-sided purple drum turning about its axle (X): each side faces out where the selector's
    # faces stand (one side to the front, -Y, and every 60 degrees over the top from there), and
    # the shapes shown on them sit just outside it. Teal caps close both ends.
    r = DRUM_APOTHEM / math.cos(math.pi / DRUM_FACES)

    def prism(bm, half, radius):
        ring = []
        for k in range(DRUM_FACES):
            # The corners between the sides: the side k faces turn k * 60 degrees from the front.
            a = math.pi / DRUM_FACES + 2 * math.pi * k / DRUM_FACES
            ring.append((-math.sin(a) * radius, math.cos(a) * radius))
        left = [bm.verts.new((-half, -c, s)) for s, c in ring]
        right = [bm.verts.new((half, -c, s)) for s, c in ring]
        bm.faces.new(left)
        bm.faces.new(list(reversed(right)))
        for k in range(DRUM_FACES):
            j = (k + 1) % DRUM_FACES
            bm.faces.new((left[k], left[j], right[j], right[k]))
    p.m.add(lambda bm: prism(bm, DRUM_LENGTH / 2, r), p.paint("purple", -r, r), p.material)
    for s in (-1, 1):
        p.disc((s * (DRUM_LENGTH / 2 + 0.02), 0, 0), r * 0.9, 0.05, "teal", 24, axis="X")
        p.disc((s * (DRUM_LENGTH / 2 + 0.05), 0, 0), 0.05, 0.04, "yellow", 16, axis="X")


def panel_button(p):
    # A round pink push cap on a dark socket, its top at the origin: it goes down into the socket.
    p.disc((0, 0, -0.1), 0.2, 0.08, "dark", 28)
    p.disc((0, 0, -0.04), 0.15, 0.08, "pink", 28)
    p.ball((0, 0, -0.005), (0.11, 0.11, 0.03), "pink", 20, 8)


def panel_button_unlit(p):
    # The same push button with its lamp off: a grey cap on the dark socket.
    p.disc((0, 0, -0.1), 0.2, 0.08, "dark", 28)
    p.disc((0, 0, -0.04), 0.15, 0.08, "grey", 28)
    p.ball((0, 0, -0.005), (0.11, 0.11, 0.03), "grey", 20, 8)


def panel_lever(p):
    # A lever on its foot at the origin: a cream stick with a big red ball for a head, rising from
    # a dark slot plate; it slides up and down its slot.
    p.box((0.16, 0.06, 0.5), (0, 0.04, -0.05), "dark", bevel=0.03)
    p.disc((0, 0, 0.14), 0.03, 0.28, "cream", 12, bevel=False)
    p.ball((0, 0, 0.3), (0.1, 0.1, 0.1), "red", 20, 12)
    p.ball((0.03, -0.06, 0.33), (0.03, 0.02, 0.03), "pink", 10, 6)


def panel_dial(p):
    # The extrusion lever's round dial, facing the front (-Y) with its middle at the origin: a
    # cream face in a dark rim, a teal mark at the top where its needle stands at the fastest.
    p.disc((0, 0.03, 0), 0.16, 0.04, "dark", 28, axis="Y")
    p.disc((0, 0, 0), 0.13, 0.03, "cream", 28, axis="Y")
    p.ball((0, -0.02, 0.1), (0.02, 0.01, 0.02), "teal", 10, 6)


def panel_dial_needle(p):
    # The dial's needle, turning in the dial's face about its middle (the origin): a red hand
    # pointing up from a yellow hub, just in front of the face.
    p.box((0.025, 0.012, 0.1), (0, -0.03, 0.05), "red", bevel=0.008)
    p.disc((0, -0.035, 0), 0.03, 0.02, "yellow", 16, axis="Y")


BUILDERS = {"ShapeMachineFlag": flag, "ShapeSelectorDrum": drum, "ShapePanelButton": panel_button,
            "ShapePanelButtonUnlit": panel_button_unlit,
            "ShapePanelLever": panel_lever, "ShapePanelDial": panel_dial, "ShapePanelDialNeedle": panel_dial_needle}
MACHINE_MODELS = list(BUILDERS)


def build(name, out_path):
    # maroki_props paints them, so it is imported here, once both are loaded.
    import maroki_blender as mb
    import maroki_props
    mb.start_scene()
    model = mb.Model(("Default",))
    BUILDERS[name](maroki_props._Painter(mb, model))
    model.to_object(name)
    mb.export_prop(out_path)
