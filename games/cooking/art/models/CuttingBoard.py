# "CuttingBoard": the cutting board, a big rounded wooden board seen from the front, with a darker
# rim, grain lines, a hanging hole and a few knife marks. Its bones mark the board's food area for
# the board's controller: "Min" its lower left corner and "Max" its upper right corner as the
# camera sees them (in the engine Min has the smaller x and y), "FoodSpawner" where food is put,
# all children of "Board" (which carries the mesh). The board's face lies at y = 0.15 (engine
# z = -0.15, just behind the food's plane at z = 0); it is 15 wide and 9 high, centred on the origin.
# Run by the content build as
#   blender -b --factory-startup -P CuttingBoard.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

WOOD = bb.hex_colour("#e8b478")
WOOD_LIGHT = bb.hex_colour("#f6d3a0")
WOOD_DARK = bb.hex_colour("#c08048")
GRAIN = bb.hex_colour("#d49a5e")
W, H, HALF_AREA_W, HALF_AREA_H = 15.0, 9.0, 6.6, 3.7

# Blender +X is the engine's -x: the corner at the camera's lower left is at +X here.
BONES = [("Board", None, (0, 0, 0), (0, 0, 0.5)),
         ("Min", "Board", (HALF_AREA_W, 0.15, -HALF_AREA_H), (HALF_AREA_W, 0.15, -HALF_AREA_H + 0.3)),
         ("Max", "Board", (-HALF_AREA_W, 0.15, HALF_AREA_H), (-HALF_AREA_W, 0.15, HALF_AREA_H + 0.3)),
         ("FoodSpawner", "Board", (0, 0.15, 1.5), (0, 0.15, 1.8))]


def rest_pose(t, length):
    return {}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("CuttingBoard",))
    board = {"Board": 1.0}
    m.add(lambda bm: bb.rounded_box(bm, (W, 0.5, H), (0, -0.1, 0), 0.9, 4),
          lambda co: bb.prop_attr(bb.mix(WOOD_DARK, bb.mix(WOOD, WOOD_LIGHT, bb.smooth((co.z + H / 2) / H)),
                                         bb.smooth((co.y + 0.2) / 0.3)), board))
    # The face: a raised, lighter panel, then grain lines and a few marks on it.
    m.add(lambda bm: bb.rounded_box(bm, (W - 1.0, 0.12, H - 1.0), (0, 0.1, 0), 0.4, 3),
          lambda co: bb.prop_attr(bb.mix(WOOD, WOOD_LIGHT, 0.35 + 0.5 * bb.smooth((co.z + H / 2) / H)), board))
    for k, z in enumerate((-3.2, -1.9, -0.4, 1.1, 2.4, 3.5)):
        length = 9.5 - abs(z) * 0.8
        m.add(lambda bm, z=z, length=length, k=k: bb.rounded_box(bm, (length, 0.04, 0.09),
                                                                 ((k % 3 - 1) * 0.8, 0.17, z), 0.02, 1),
              bb.prop_attr(GRAIN, board))
    for x, z, turn in ((2.5, -1.2, 20), (-3.0, 0.8, -15), (0.5, 2.6, 5)):
        m.add(lambda bm, x=x, z=z, t=turn: bb.cylinder(bm, 0.03, 1.1, (x, 0.17, z), 8, rotation=(0, 90 + t, 0)),
              bb.prop_attr(WOOD_DARK, board))
    # The hanging hole at the top right (as the camera sees it).
    m.add(lambda bm: bb.cylinder(bm, 0.35, 0.08, (-W / 2 + 1.0, 0.2, H / 2 - 0.9), 24, rotation=(90, 0, 0)),
          bb.prop_attr(WOOD_DARK, board))
    bb.finish_rig("CuttingBoard", m, BONES, {"Rest": (0.5, rest_pose)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
