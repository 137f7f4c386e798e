# "TrayShelf": the tray along the bottom of the kitchen, a long rounded wooden board seen from the
# front with a raised lighter rim and two handles. 48 wide and 10 high, centred on the origin, its
# face at y = 0.2 (engine z = -0.2; Blender +y is towards the camera); the plates and condiments
# stand in front of it.
# Run by the content build as
#   blender -b --factory-startup -P TrayShelf.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

C = bb.hex_colour
WOOD, WOOD_LIGHT, WOOD_DARK = C("#e6a866"), C("#f7d29c"), C("#b87442")
W, H = 48.0, 10.0


def build(out_path):
    bb.start_scene()
    m = bb.Model(("TrayShelf",))
    m.add(lambda bm: bb.rounded_box(bm, (W, 1.0, H), (0, -0.5, 0), 1.2, 4),
          lambda co: bb.prop_attr(bb.mix(WOOD_DARK, WOOD, bb.smooth((co.z + H / 2) / H))))
    m.add(lambda bm: bb.rounded_box(bm, (W - 2.0, 0.3, H - 2.0), (0, 0.05, 0), 0.6, 3),
          lambda co: bb.prop_attr(bb.mix(WOOD, WOOD_LIGHT, 0.3 + 0.5 * bb.smooth((co.z + H / 2) / H))))
    # The rim along the top edge, lit.
    m.add(lambda bm: bb.rounded_box(bm, (W - 1.0, 0.6, 0.8), (0, 0.1, H / 2 - 0.6), 0.3, 2),
          bb.prop_attr(WOOD_LIGHT))
    for x in (-W / 2 + 0.2, W / 2 - 0.2):
        m.add(lambda bm, x=x: bb.rounded_box(bm, (1.2, 0.8, 3.0), (x, 0.0, 0.5), 0.5, 3), bb.prop_attr(WOOD_DARK))
    bb.finish_prop("TrayShelf", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
