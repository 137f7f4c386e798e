# "LabFloor": the top of the lab's plank floor, finely divided so that it can swell into a soft mound
# of earth under a dragging finger (the floor's mound shader lifts its vertices): ten planks from the
# back wall to the front edge in the room's warm wood, shaded towards the wall, with a darker seam
# between planks. It lies just over the room's own planks (z = 0.003), x -6.5 to 6.5, from the back
# wall's face at y = -3.2 to the floor's front edge at y = 2.5, facing up. Lit from above in its
# vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P LabFloor.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
PLANK, PLANK_2, PLANK_SHADE = C("#e8b87a"), C("#deaa6b"), C("#bf8a52")
X_HALF, BACK, FRONT, TOP = 6.5, -3.2, 2.5, 0.003
PLANKS = 10
COLUMN = 0.1
# Each plank's rows, as shares of its depth: a seam row at each edge, the wood between.
ROWS = [0.0, 0.04, 0.2, 0.4, 0.6, 0.8, 0.96]


def colour(y, seam, base):
    wood = lb.mix(PLANK_SHADE, base, 0.45 + 0.55 * lb.smooth((y - BACK) / 1.5))
    return lb.mix(wood, PLANK_SHADE, 0.75) if seam else wood


def grid(model):
    depth = (FRONT - BACK) / PLANKS
    ys = []
    for k in range(PLANKS):
        base = PLANK if k % 2 == 0 else PLANK_2
        for share in ROWS:
            ys.append((BACK + depth * (k + share), share in (0.0,), base))
    ys.append((FRONT, True, PLANK if (PLANKS - 1) % 2 == 0 else PLANK_2))
    columns = int(round(2 * X_HALF / COLUMN))
    xs = [-X_HALF + 2 * X_HALF * i / columns for i in range(columns + 1)]
    attrs = {}

    def make(bm):
        rows = []
        for y, seam, base in ys:
            row = []
            for x in xs:
                v = bm.verts.new((x, y, TOP))
                attrs[v] = lb.prop_attr(colour(y, seam, base))
                row.append(v)
            rows.append(row)
        for a, b in zip(rows, rows[1:]):
            for i in range(len(xs) - 1):
                bm.faces.new((a[i], a[i + 1], b[i + 1], b[i]))

    model.add(make, lambda co: lb.prop_attr(PLANK), recalc=False)
    # Each vertex keeps the colour of its row (the add gave them all the plank's).
    for v, a in attrs.items():
        model.attrs[v] = a


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabFloor",))
    grid(model)
    model.to_object("LabFloor")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
