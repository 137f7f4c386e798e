# "Loader": the loading scene's pepper mill: a round, warm red mill with a cream band, a wooden
# foot and a knob on its crown; pepper falls from under it (the scene's particles, with the pepper
# picture and the PepperCorn model). Bones: "Loader" (root), "Mill" (the body) and "Top" (the
# crown that turns). Clips: "Appear" (0.4 s, pops up from nothing), "Loading" (1.2 s loop: the
# crown turns a full turn while the mill sways and bobs as it grinds) and "Disappear" (0.3 s, shrinks
# away). Stands on z = 0, about 1.6 high and 0.9 wide.
# Run by the content build as
#   blender -b --factory-startup -P Loader.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

RED = bb.hex_colour("#e4574a")
CREAM = bb.hex_colour("#fff0d4")
WOOD = bb.hex_colour("#c98a4e")
DARK = bb.hex_colour("#4a3028")

BONES = [("Loader", None, (0, 0, 0), (0, 0, 0.2)), ("Mill", "Loader", (0, 0, 0), (0, 0, 1.1)),
         ("Top", "Mill", (0, 0, 1.1), (0, 0, 1.6))]


def appear(t, length):
    s = bb.smooth(t / length) * (1 + 0.15 * math.sin(math.pi * t / length))
    return {"Loader": [0, 0, 0, 0, 0, 0, s, s, s]}


def disappear(t, length):
    s = 1 - bb.smooth(t / length)
    return {"Loader": [0, 0, 0, 0, 0, 0, s, s, s]}


def loading(t, length):
    u = t / length
    sway = 6 * math.sin(2 * math.pi * u)
    bob = 0.03 * abs(math.sin(4 * math.pi * u))
    return {"Mill": [0, 0, bob, 0, sway, 0, 1 + 0.02 * math.sin(4 * math.pi * u), 1, 1],
            "Top": [0, 0, 0, 0, 0, 360 * u]}


CLIPS = {"Appear": (0.4, appear), "Loading": (1.25, loading), "Disappear": (0.3, disappear)}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Loader",))
    mill = {"Mill": 1.0}
    top = {"Top": 1.0}
    foot = [(0.0, 0.0), (0.36, 0.0), (0.4, 0.05), (0.4, 0.16), (0.3, 0.2), (0.0, 0.2)]
    m.add(lambda bm: bb.lathe(bm, foot, 32), bb.shaded(WOOD, 0.0, 0.2, 0.2, mill))
    body = [(0.0, 0.18), (0.3, 0.18), (0.36, 0.35), (0.44, 0.6), (0.42, 0.85), (0.34, 1.05), (0.3, 1.12),
            (0.0, 1.12)]
    m.add(lambda bm: bb.lathe(bm, body, 36), bb.shaded(RED, 0.2, 1.1, 0.25, mill))
    m.add(lambda bm: bb.lathe(bm, [(0.0, 0.56), (0.45, 0.56), (0.46, 0.62), (0.45, 0.68), (0.0, 0.68)], 36),
          bb.prop_attr(CREAM, mill))
    crown = [(0.0, 1.08), (0.33, 1.08), (0.36, 1.18), (0.3, 1.3), (0.0, 1.32)]
    m.add(lambda bm: bb.lathe(bm, crown, 12), bb.shaded(WOOD, 1.08, 1.3, 0.2, top))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0, 1.42), (0.12, 0.12, 0.12), 16, 10), bb.shaded(RED, 1.3, 1.54, 0.3, top))
    # A friendly face on the mill: two eyes and a smile.
    for side in (-1, 1):
        m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 0.13, 0.4, 0.85), (0.05, 0.04, 0.065), 12, 8),
              bb.prop_attr(DARK, mill))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0.41, 0.75), (0.08, 0.03, 0.03), 12, 6), bb.prop_attr(DARK, mill))
    bb.finish_rig("Loader", m, BONES, CLIPS, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
