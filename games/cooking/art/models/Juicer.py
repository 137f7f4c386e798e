# "Juicer": the blender's jar seen from the front, standing on the scene's base: a pale blue jar
# 4 wide from 1.6 to 7.2 above the model's origin (its back pane behind the food, Blender y 0.6,
# its side walls and rim in front), the blades at its foot, the spout at the right (the engine's +x,
# Blender -X), and the lid on top hinged at its left. Bones: "Juicer" and "Lid" (hinged at the
# jar's top left). Clips: "LidOpenAnimation" (0.5 s, the lid swinging up and open to 70 degrees)
# and "LidCloseAnimation" (0.4 s, back down shut).
# Run by the content build as
#   blender -b --factory-startup -P Juicer.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

PANE = bb.hex_colour("#d7eef7")
WALL = bb.hex_colour("#a9d8ea")
RIM = bb.hex_colour("#7fc3dc")
BLADE = bb.hex_colour("#b8bcc8")
LID = bb.hex_colour("#f06f5a")
KNOB = bb.hex_colour("#ffd24d")
TOP = 7.2
BONES = [("Juicer", None, (0, 0, 0), (0, 0, 0.5)), ("Lid", "Juicer", (2.3, 0, TOP + 0.1), (2.3, 0, TOP + 0.5))]


def lid_open(t, length):
    return {"Lid": [0, 0, 0, 0, 70 * bb.smooth(t / length), 0]}


def lid_close(t, length):
    return {"Lid": [0, 0, 0, 0, 70 * (1 - bb.smooth(t / length)), 0]}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Juicer",))
    jar = {"Juicer": 1.0}
    m.add(lambda bm: bb.rounded_box(bm, (4.4, 0.1, 5.8), (0, -0.6, 4.4), 0.2, 2), bb.prop_attr(PANE, jar))
    for x in (-2.15, 2.15):
        m.add(lambda bm, x=x: bb.rounded_box(bm, (0.3, 1.4, 5.8), (x, 0.0, 4.4), 0.1, 2), bb.prop_attr(WALL, jar))
    m.add(lambda bm: bb.rounded_box(bm, (4.8, 1.4, 0.3), (0, 0.0, TOP), 0.1, 2), bb.prop_attr(RIM, jar))
    m.add(lambda bm: bb.rounded_box(bm, (4.6, 1.4, 0.3), (0, 0.0, 1.55), 0.1, 2), bb.prop_attr(RIM, jar))
    for turn in (20, -20):
        m.add(lambda bm, t=turn: bb.rounded_box(bm, (1.6, 0.08, 0.14), (0, -0.4, 1.9), 0.03, 1),
              bb.prop_attr(BLADE, jar))
    m.add(lambda bm: bb.cylinder(bm, 0.28, 1.0, (-2.6, 0.0, 2.0), 16, radius_top=0.18, rotation=(0, 90, 0)),
          bb.prop_attr(RIM, jar))
    m.add(lambda bm: bb.rounded_box(bm, (4.8, 1.4, 0.45), (0, 0.0, TOP + 0.35), 0.18, 2), bb.prop_attr(LID, {"Lid": 1.0}))
    m.add(lambda bm: bb.ellipsoid(bm, (0, 0.0, TOP + 0.75), (0.35, 0.35, 0.25), 16, 8), bb.prop_attr(KNOB, {"Lid": 1.0}))
    bb.finish_rig("Juicer", m, BONES, {"LidOpenAnimation": (0.5, lid_open), "LidCloseAnimation": (0.4, lid_close)},
                  out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
