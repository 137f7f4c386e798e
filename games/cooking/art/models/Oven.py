# "Oven": the oven seen from the front, a round cream box 9.4 wide and 7.6 high with feet, a
# control panel of three knobs at the top and a frame around its cavity (7 by 4, its middle 0.4
# below the model's middle). The cavity itself is left open: the scene shows it lit or dark behind
# the frame, and hangs the door (a model of its own, "OvenHatch") at the cavity's foot. The body's
# front lies just behind the cavity (Blender y -0.05 to -1.05, the engine's z 0.05 to 1.05).
# Bones: "Oven" (the body) and "Light" (the lamp at the top of the cavity). Clips: "OnLoop" (1 s,
# the lamp glowing and breathing) and "OffLoop" (1 s, the lamp small and still).
# Run by the content build as
#   blender -b --factory-startup -P Oven.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

CREAM = bb.hex_colour("#fbe9c6")
CREAM_DARK = bb.hex_colour("#e9c99a")
FRAME = bb.hex_colour("#f08a5d")
KNOB = bb.hex_colour("#6b4f45")
LAMP = bb.hex_colour("#ffe9a0")
FOOT = bb.hex_colour("#7a5a4c")
CAV_Y, CAV_W, CAV_H = -0.4, 7.0, 4.0

BONES = [("Oven", None, (0, 0, 0), (0, 0, 0.5)),
         ("Light", "Oven", (0, 0.2, CAV_Y + CAV_H / 2 - 0.3), (0, 0.2, CAV_Y + CAV_H / 2))]


def on_loop(t, length):
    s = 1.0 + 0.12 * bb.wave(t, length)
    return {"Light": [0, 0, 0, 0, 0, 0, s, 1, s]}


def off_loop(t, length):
    return {"Light": [0, 0, 0, 0, 0, 0, 0.6, 1, 0.6]}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Oven",))
    body = {"Oven": 1.0}
    m.add(lambda bm: bb.rounded_box(bm, (9.4, 1.0, 7.6), (0, -0.55, 0), 0.7, 4),
          bb.shaded(CREAM, -3.8, 3.8, weights=body))
    # The frame around the cavity, just in front of the lit or dark inside.
    for size, centre in (((CAV_W + 0.8, 0.2, 0.4), (0, 0.12, CAV_Y + CAV_H / 2 + 0.2)),
                         ((CAV_W + 0.8, 0.2, 0.4), (0, 0.12, CAV_Y - CAV_H / 2 - 0.2)),
                         ((0.4, 0.2, CAV_H), (CAV_W / 2 + 0.2, 0.12, CAV_Y)),
                         ((0.4, 0.2, CAV_H), (-CAV_W / 2 - 0.2, 0.12, CAV_Y))):
        m.add(lambda bm, s=size, c=centre: bb.rounded_box(bm, s, c, 0.08, 2), bb.prop_attr(FRAME, body))
    # The control panel: a darker band with three knobs.
    m.add(lambda bm: bb.rounded_box(bm, (8.0, 0.15, 1.0), (0, 0.02, 2.9), 0.2, 2), bb.prop_attr(CREAM_DARK, body))
    for x in (-2.6, 0.0, 2.6):
        m.add(lambda bm, x=x: bb.cylinder(bm, 0.36, 0.3, (x, 0.2, 2.9), 24, rotation=(90, 0, 0)),
              bb.prop_attr(KNOB, body))
    for x in (-3.8, 3.8):
        m.add(lambda bm, x=x: bb.rounded_box(bm, (0.9, 0.8, 0.5), (x, -0.55, -3.95), 0.2, 2), bb.prop_attr(FOOT, body))
    # The lamp.
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0.25, CAV_Y + CAV_H / 2 - 0.3), (0.35, 0.12, 0.22), 16, 8),
          bb.prop_attr(LAMP, {"Light": 1.0}))
    bb.finish_rig("Oven", m, BONES, {"OnLoop": (1.0, on_loop), "OffLoop": (1.0, off_loop)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
