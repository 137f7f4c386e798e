# "OvenWindow": the glass of the oven's door, filling its opening (5.4 by 2.4, its middle 0.3 below
# the door's middle, in the door's own place; its edges hidden in the frame): a thin pane of warm smoky glass with a pale shine
# stroke at its upper left. Drawn see-through by the game (the pane's colour times a low alpha), in
# front of the oven's inside, so the food baking there shows through it.
# Run by the content build as
#   blender -b --factory-startup -P OvenWindow.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

GLASS = bb.hex_colour("#b07a6a")
SHINE = bb.hex_colour("#fff4ea")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("OvenWindow",))
    m.add(lambda bm: bb.rounded_box(bm, (5.6, 0.06, 2.6), (0, 0.0, -0.3), 0.02, 1), bb.prop_attr(GLASS))
    m.add(lambda bm: bb.rounded_box(bm, (1.6, 0.03, 0.16), (-1.5, 0.05, 0.5), 0.01, 1), bb.prop_attr(SHINE))
    m.add(lambda bm: bb.rounded_box(bm, (0.5, 0.03, 0.12), (-0.4, 0.05, 0.52), 0.01, 1), bb.prop_attr(SHINE))
    bb.finish_prop("OvenWindow", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
