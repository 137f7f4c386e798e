# "Shelf": the character view's tool shelf, a warm wooden board with rounded corners and seven
# little ledges the tool buttons sit on, a darker rim along its left edge to pull it by. 4.5 wide,
# 10 tall, centred on the origin; the ledges under the rows at 4.0 - 1.1 i. Run by the content
# build as
#   blender -b --factory-startup -P Shelf.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

WOOD = bb.hex_colour("#deaa70")
WOOD_SHADE = bb.hex_colour("#b97f4a")
LEDGE = bb.hex_colour("#f2c88e")
RIM = bb.hex_colour("#a86c3c")
W, H = 4.5, 10.0


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Shelf",))
    m.add(lambda bm: bb.rounded_box(bm, (W, 0.4, H), (0, -0.3, 0), 0.3, 3),
          lambda co: bb.prop_attr(bb.mix(WOOD_SHADE, WOOD, bb.smooth((co.z + H / 2) / H * 1.2))))
    # The pull rim on the camera's left (Blender's +X).
    m.add(lambda bm: bb.rounded_box(bm, (0.35, 0.6, H - 0.6), (W / 2 - 0.1, -0.1, 0), 0.15, 2), bb.prop_attr(RIM))
    for i in range(7):
        z = 4.0 - 1.1 * i - 0.52
        m.add(lambda bm, z=z: bb.rounded_box(bm, (W - 0.7, 0.9, 0.16), (-0.1, 0.2, z), 0.06), bb.prop_attr(LEDGE))
    bb.finish_prop("Shelf", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
