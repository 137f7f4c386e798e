# "LabShelfShadow": a soft patch of shadow for under a shelf board, one unit square (x and y -0.5 to
# 0.5) lying flat on z = 0, facing up. Its vertex colour says how dark it is: white over the middle,
# fading to black at the rim (the shelf-shadow shader draws the red as the shadow's opacity). The lab
# stretches it to each board's size.
# Run by the content build as
#   blender -b --factory-startup -P LabShelfShadow.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

# The rings from the middle out: half-widths (x, y) and darkness.
RINGS = [((0.36, 0.24), 1.0), ((0.43, 0.36), 0.7), ((0.5, 0.5), 0.0)]
SIDES = 24


def ring(bm, half, shade, attrs):
    # A rounded rectangle: corners eased with a superellipse.
    import math
    verts = []
    for j in range(SIDES):
        a = 2 * math.pi * j / SIDES
        c, s = math.cos(a), math.sin(a)
        x = half[0] * math.copysign(abs(c) ** 0.4, c)
        y = half[1] * math.copysign(abs(s) ** 0.4, s)
        v = bm.verts.new((x, y, 0.0))
        attrs[v] = lb.prop_attr((shade, shade, shade))
        verts.append(v)
    return verts


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabShelfShadow",))
    attrs = {}

    def make(bm):
        centre = bm.verts.new((0.0, 0.0, 0.0))
        attrs[centre] = lb.prop_attr((1.0, 1.0, 1.0))
        rings = [ring(bm, half, shade, attrs) for half, shade in RINGS]
        for j in range(SIDES):
            k = (j + 1) % SIDES
            bm.faces.new((centre, rings[0][j], rings[0][k]))
        for a, b in zip(rings, rings[1:]):
            for j in range(SIDES):
                k = (j + 1) % SIDES
                bm.faces.new((a[j], b[j], b[k], a[k]))

    model.add(make, lambda co: lb.prop_attr((1.0, 1.0, 1.0)), recalc=False)
    for v, a in attrs.items():
        model.attrs[v] = a
    model.to_object("LabShelfShadow")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
