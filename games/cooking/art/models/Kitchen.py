# "Kitchen": the room behind the kitchen's tools, seen from the front: a warm cream wall with a
# band of rounded tiles, a round-cornered window with a blue sky, a white cloud and curtains, a
# shelf with three jars, a hanging lamp, and the wooden table top across the bottom that the food
# rests on. 32 wide and 18 high, centred on x; the table's top is at z = -4 and its front at
# y = 1.5; the wall stands at y = -3 (engine z = 3, behind the food's plane).
# Run by the content build as
#   blender -b --factory-startup -P Kitchen.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

C = bb.hex_colour
WALL, WALL_TOP = C("#fbe6c8"), C("#fff4e2")
TILE, TILE_ALT = C("#ffd08a"), C("#ffb98a")
WOOD, WOOD_LIGHT, WOOD_DARK = C("#d99a5c"), C("#f0c08a"), C("#a86a3a")
SKY, SKY_LIGHT, CLOUD = C("#8fd0f6"), C("#c8ecff"), C("#ffffff")
FRAME, CURTAIN = C("#ffffff"), C("#ff8a8a")
JARS = [C("#ffcf5a"), C("#8ad47a"), C("#f08aa8")]
LAMP, BULB = C("#f07a6a"), C("#fff2b0")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Kitchen",))
    # The wall, lighter towards the top.
    m.add(lambda bm: bb.rounded_box(bm, (32, 0.5, 18), (0, -3.25, 1), 0.1, 1),
          lambda co: bb.prop_attr(bb.mix(WALL, WALL_TOP, bb.smooth((co.z + 8) / 18))))
    # The tiles behind the table: rounded squares in two warm colours.
    for row in range(3):
        for col in range(16):
            colour = TILE if (row + col) % 2 == 0 else TILE_ALT
            x, z = -15 + col * 2, -3.05 + row * 1.9
            m.add(lambda bm, x=x, z=z: bb.rounded_box(bm, (1.85, 0.14, 1.75), (x, -3.0, z), 0.3, 2),
                  bb.shaded(colour, z - 0.9, z + 0.9, 0.2))
    # The window with its sky, a cloud, bars and curtains.
    m.add(lambda bm: bb.rounded_box(bm, (8.4, 0.3, 5.4), (-5.5, -2.95, 5.2), 0.6, 3), bb.prop_attr(FRAME))
    m.add(lambda bm: bb.rounded_box(bm, (7.6, 0.3, 4.6), (-5.5, -2.85, 5.2), 0.45, 3),
          lambda co: bb.prop_attr(bb.mix(SKY, SKY_LIGHT, bb.smooth((5.5 - co.z) / 3))))
    for x, z, r in ((-4.2, 6.0, 0.7), (-5.0, 6.2, 0.9), (-5.9, 5.9, 0.6)):
        m.add(lambda bm, x=x, z=z, r=r: bb.ellipsoid(bm, (x, -2.65, z), (r, 0.1, r * 0.7), 16, 8),
              bb.prop_attr(CLOUD))
    m.add(lambda bm: bb.rounded_box(bm, (0.3, 0.25, 4.6), (-5.5, -2.6, 5.2), 0.1, 1), bb.prop_attr(FRAME))
    m.add(lambda bm: bb.rounded_box(bm, (7.6, 0.25, 0.3), (-5.5, -2.6, 5.2), 0.1, 1), bb.prop_attr(FRAME))
    for side in (-1, 1):
        m.add(lambda bm, s=side: bb.pod(bm, (-5.5 + s * 4.4, -2.5, 8.0), (-5.5 + s * 4.2, -2.5, 2.2), (0.7, 0.25),
                                        16, 14, 0.4, (1, 0, 0)),
              bb.shaded(CURTAIN, 2.2, 8, 0.25))
    # The shelf with three round jars.
    m.add(lambda bm: bb.rounded_box(bm, (7, 0.9, 0.35), (7.5, -2.6, 4.0), 0.12, 2), bb.shaded(WOOD, 3.8, 4.2))
    for k, colour in enumerate(JARS):
        x = 5.3 + k * 2.2
        jar = [(0.0, 0.0), (0.6, 0.0), (0.7, 0.3), (0.7, 1.1), (0.5, 1.3), (0.0, 1.3)]
        m.add(lambda bm, x=x, jar=jar: bb.lathe(bm, jar, 24, (x, -2.6, 4.18)), bb.shaded(colour, 4.2, 5.5, 0.3))
        m.add(lambda bm, x=x: bb.lathe(bm, [(0.0, 0.0), (0.55, 0.0), (0.58, 0.2), (0.0, 0.25)], 24,
                                       (x, -2.6, 5.45)), bb.shaded(WOOD, 5.4, 5.7))
    # The lamp hanging from the top.
    m.add(lambda bm: bb.cylinder(bm, 0.05, 2.0, (1.5, -2.0, 9.0), 8), bb.prop_attr(WOOD_DARK))
    m.add(lambda bm: bb.lathe(bm, [(0.0, 8.0), (0.3, 8.0), (1.0, 7.3), (1.3, 6.9), (0.0, 6.9)], 28, (1.5, -2.0, 0)),
          bb.shaded(LAMP, 6.9, 8.0, 0.3))
    m.add(lambda bm: bb.ellipsoid(bm, (1.5, -2.0, 6.85), (0.45, 0.45, 0.35), 16, 10), bb.prop_attr(BULB))
    # The table top across the bottom, its edge rounded and lit.
    m.add(lambda bm: bb.rounded_box(bm, (34, 4.5, 1.2), (0, -0.75, -4.6), 0.45, 3),
          lambda co: bb.prop_attr(bb.mix(WOOD_DARK, WOOD_LIGHT, bb.smooth((co.z + 5.2) / 1.2))))
    m.add(lambda bm: bb.rounded_box(bm, (34, 4.0, 3.5), (0, -0.75, -6.8), 0.3, 2), bb.shaded(WOOD_DARK, -8.5, -5.2))
    bb.finish_prop("Kitchen", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
