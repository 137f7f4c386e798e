# The shape machine's rice hose, each part a model of its own so that the hose can move it: the
# chain's segment (a teal tube one unit long around its middle, stretched to its link) and the ring
# at each link's top, and the little rice-making character at its end: its round cream body with a
# face on its front, a leg, an arm's hand, and the rice ball that grows in its mouth. Each stands
# with its origin where the scene puts the part's pivot, in the station's units (the scene draws
# them at scale 1): the segment's middle, the ring's middle, the body's middle, the leg's hip, the
# hand's middle, the ball's middle. Built like the other props (maroki_props.py); run inside Blender.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def segment(p):
    # Along the scene's up (Z here), from -0.5 to 0.5.
    p.disc((0, 0, 0), 0.075, 1.0, "teal", 16, bevel=False)


def joint(p):
    p.disc((0, 0, 0), 0.1, 0.07, "teal", 20)


def body(p):
    # A round cream body a little wider than high, its face to the front (-Y): two dark eyes with
    # a white glint, pink cheeks and a small dark smile; a teal cap where the hose meets it.
    p.ball((0, 0, 0), (0.21, 0.18, 0.19), "cream", 24, 14)
    p.disc((0, 0, 0.19), 0.09, 0.06, "teal", 20)
    for s in (-1, 1):
        p.ball((s * 0.07, -0.165, 0.04), (0.028, 0.02, 0.036), "dark", 12, 8)
        p.ball((s * 0.062, -0.182, 0.054), (0.008, 0.006, 0.008), "white", 8, 6)
        p.ball((s * 0.13, -0.14, -0.02), (0.03, 0.015, 0.02), "pink", 10, 6)
    p.box((0.05, 0.01, 0.012), (0, -0.18, -0.03), "dark", bevel=0.005)
    # The mouth underneath, where the rice comes out.
    p.disc((0, 0, -0.17), 0.07, 0.04, "dark", 20)


def leg(p):
    # From the hip at the origin down to a round teal foot.
    p.disc((0, 0, -0.06), 0.03, 0.12, "cream", 12, bevel=False)
    p.ball((0, -0.02, -0.13), (0.045, 0.055, 0.03), "teal", 12, 8)


def arm(p):
    # A round pink hand.
    p.ball((0, 0, 0), (0.05, 0.045, 0.045), "pink", 12, 8)


def rice(p):
    # A small white rice ball.
    p.ball((0, 0, 0), (0.08, 0.075, 0.065), "white", 16, 10)


BUILDERS = {"RiceHoseSegment": segment, "RiceHoseJoint": joint, "RicePooperBody": body, "RicePooperLeg": leg,
            "RicePooperArm": arm, "RicePooperRice": rice}
HOSE_MODELS = list(BUILDERS)


def build(name, out_path):
    # maroki_props paints them, so it is imported here, once both are loaded.
    import maroki_blender as mb
    import maroki_props
    mb.start_scene()
    model = mb.Model(("Default",))
    BUILDERS[name](maroki_props._Painter(mb, model))
    model.to_object(name)
    mb.export_prop(out_path)
