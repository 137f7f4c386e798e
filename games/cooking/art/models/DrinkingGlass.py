# "DrinkingGlass": the drinking glass at the table, a round tumbler seen from the front. Drawn in
# layers so that the drink shows inside it: a pale back pane behind the drink's plane (engine z 0),
# and in front of it the thick bottom, the two side walls, the rim and a shine. Its foot's middle is
# at the origin; 9.4 high, 5.4 wide outside, 4.8 inside; the inside bottom at 0.8 (the drink's empty
# surface: 1.28 - 0.48).
# Run by the content build as
#   blender -b --factory-startup -P DrinkingGlass.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

PANE = bb.hex_colour("#e6f4fb")
PANE_LIGHT = bb.hex_colour("#f7fcff")
WALL = bb.hex_colour("#bfe3f2")
WALL_DARK = bb.hex_colour("#8cc6de")
SHINE = bb.hex_colour("#ffffff")
H, HALF_IN, WALL_W, FOOT = 9.4, 2.4, 0.3, 0.8


def build(out_path):
    bb.start_scene()
    m = bb.Model(("DrinkingGlass",))
    # The back pane (Blender -Y is away from the camera), a soft gradient upwards.
    m.add(lambda bm: bb.rounded_box(bm, (2 * HALF_IN + 0.2, 0.06, H - FOOT), (0, -0.45, FOOT + (H - FOOT) / 2), 0.03, 1),
          lambda co: bb.prop_attr(bb.mix(PANE, PANE_LIGHT, bb.smooth(co.z / H))))
    # The thick foot, rounded.
    m.add(lambda bm: bb.rounded_box(bm, (2 * (HALF_IN + WALL_W), 0.9, FOOT), (0, 0.0, FOOT / 2), 0.25, 3),
          lambda co: bb.prop_attr(bb.mix(WALL_DARK, WALL, bb.smooth(co.z / FOOT))))
    # The side walls, in front of the drink.
    for side in (-1, 1):
        x = side * (HALF_IN + WALL_W / 2)
        m.add(lambda bm, x=x: bb.rounded_box(bm, (WALL_W, 0.9, H - FOOT + 0.2), (x, 0.0, FOOT + (H - FOOT) / 2), 0.12, 2),
              lambda co: bb.prop_attr(bb.mix(WALL_DARK, WALL, bb.smooth(co.z / H))))
    # The rim: a thin light band across the top.
    m.add(lambda bm: bb.rounded_box(bm, (2 * (HALF_IN + WALL_W), 0.9, 0.22), (0, 0.0, H), 0.1, 2),
          bb.prop_attr(PANE_LIGHT))
    # A shine down the left wall (the camera's left is Blender +X).
    m.add(lambda bm: bb.rounded_box(bm, (0.12, 0.05, H * 0.6), (HALF_IN + 0.15, 0.47, H * 0.55), 0.04, 1),
          bb.prop_attr(SHINE))
    bb.finish_prop("DrinkingGlass", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
