# "LabShelf": the lab's wooden shelf, on which three pots stand: a thick top board with a rounded
# front edge, a lower board, four stubby legs and a back rail, in warm wood (light on top, shade
# below). Its feet stand on z = 0, centred on the origin; 3.4 wide, 0.75 deep, the top board's
# upper face at 1.0.
# Run by the content build as
#   blender -b --factory-startup -P LabShelf.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

WOOD = lb.hex_colour("#cf9059")
WOOD_LIGHT = lb.hex_colour("#e8b27a")
WOOD_SHADE = lb.hex_colour("#a86d3a")
WIDTH, DEPTH, TOP = 3.4, 0.75, 1.0


def board(z_top, thickness):
    def attr(co):
        return lb.prop_attr(lb.mix(WOOD_SHADE, WOOD_LIGHT, lb.smooth((co.z - (z_top - thickness)) / thickness)))

    return attr


def wood(z0, z1):
    def attr(co):
        return lb.prop_attr(lb.mix(WOOD_SHADE, WOOD, lb.smooth((co.z - z0) / max(0.01, z1 - z0))))

    return attr


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabShelf",))
    model.add(lambda bm: lb.rounded_box(bm, (WIDTH, DEPTH, 0.12), (0, 0, TOP - 0.06), 0.05, 3), board(TOP, 0.12))
    model.add(lambda bm: lb.rounded_box(bm, (WIDTH - 0.3, DEPTH - 0.12, 0.08), (0, -0.02, 0.34), 0.03, 2),
              board(0.38, 0.08))
    for x in (-1, 1):
        for y in (-1, 1):
            cx, cy = x * (WIDTH / 2 - 0.2), y * (DEPTH / 2 - 0.13)
            model.add(lambda bm, cx=cx, cy=cy: lb.rounded_box(bm, (0.14, 0.14, TOP - 0.1), (cx, cy, (TOP - 0.1) / 2),
                                                              0.04, 2), wood(0.0, TOP))
            model.add(lambda bm, cx=cx, cy=cy: lb.ellipsoid(bm, (cx, cy, 0.05), (0.1, 0.1, 0.05), 16, 8),
                      lb.prop_attr(WOOD_SHADE))
    model.add(lambda bm: lb.rounded_box(bm, (WIDTH - 0.3, 0.08, 0.22), (0, -DEPTH / 2 + 0.1, TOP + 0.1), 0.03, 2),
              board(TOP + 0.21, 0.22))
    model.to_object("LabShelf")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
