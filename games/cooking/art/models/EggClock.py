# "EggClock": the egg clock standing on the oven, a yellow egg 1.2 wide and 1.4 high with a white
# dial cap on its top half (a red pointer on it) and a little base. Bones: "Clock" (the egg) and
# "Dial" (the cap, turning about the front axis). Clips: "EggClockStart" (1 s, the dial wound a
# three-quarter turn), "EggClockCountDown" (1 s, the dial turning back to rest; the oven plays it
# at 1 / EggClockTime), "EggClockRing" (0.8 s, the egg shaking).
# Run by the content build as
#   blender -b --factory-startup -P EggClock.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

EGG = bb.hex_colour("#ffd34e")
DIAL = bb.hex_colour("#fffaf0")
POINTER = bb.hex_colour("#e2483d")
BASE = bb.hex_colour("#c9853f")

BONES = [("Clock", None, (0, 0, -0.7), (0, 0, -0.2)), ("Dial", "Clock", (0, 0, 0.25), (0, 0, 0.6))]


def start(t, length):
    return {"Dial": [0, 0, 0, 0, -270 * bb.smooth(t / length), 0]}


def count_down(t, length):
    return {"Dial": [0, 0, 0, 0, -270 * (1 - t / length), 0]}


def ring(t, length):
    shake = 8 * bb.wave(t, 0.1) * bb.env(t, length, 0.1)
    return {"Clock": [0, 0, 0, 0, shake, 0]}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("EggClock",))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0, 0), (0.6, 0.5, 0.7), 24, 14), bb.shaded(EGG, -0.7, 0.7, weights={"Clock": 1.0}))
    m.add(lambda bm: bb.cylinder(bm, 0.45, 0.12, (0, 0.42, 0.25), 24, rotation=(90, 0, 0)),
          bb.prop_attr(DIAL, {"Dial": 1.0}))
    m.add(lambda bm: bb.rounded_box(bm, (0.08, 0.06, 0.34), (0, 0.5, 0.4), 0.02, 1), bb.prop_attr(POINTER, {"Dial": 1.0}))
    m.add(lambda bm: bb.cylinder(bm, 0.4, 0.15, (0, 0, -0.72), 20), bb.prop_attr(BASE, {"Clock": 1.0}))
    bb.finish_rig("EggClock", m, BONES, {"EggClockStart": (1.0, start), "EggClockCountDown": (1.0, count_down),
                                         "EggClockRing": (0.8, ring)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
