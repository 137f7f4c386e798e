# "FryerOil": the golden oil in the fryer's pot, a flat disc 7.4 across facing the camera (Blender
# +Y), made of rings of vertices so that the fryer can wave it, with a lighter glint at the top left.
# Run by the content build as
#   blender -b --factory-startup -P FryerOil.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

OIL = bb.hex_colour("#f2b640")
OIL_LIGHT = bb.hex_colour("#fbe08a")
RADIUS, RINGS, SEGS = 3.7, 6, 40


def disc(bm):
    centre = bm.verts.new((0, 0, 0))
    rings = []
    for i in range(1, RINGS + 1):
        r = RADIUS * i / RINGS
        rings.append([bm.verts.new((r * math.cos(2 * math.pi * j / SEGS), 0, r * math.sin(2 * math.pi * j / SEGS)))
                      for j in range(SEGS)])
    for j in range(SEGS):
        bm.faces.new((centre, rings[0][j], rings[0][(j + 1) % SEGS]))
    for a, b in zip(rings, rings[1:]):
        for j in range(SEGS):
            k = (j + 1) % SEGS
            bm.faces.new((a[j], b[j], b[k], a[k]))


def colour(co):
    glint = bb.smooth(1.0 - ((co.x - 1.4) ** 2 + (co.z - 1.6) ** 2) / 1.5)
    return bb.prop_attr(bb.mix(OIL, OIL_LIGHT, 0.2 + 0.6 * glint))


def build(out_path):
    bb.start_scene()
    m = bb.Model(("FryerOil",))
    m.add(disc, colour, recalc=False)
    bb.finish_prop("FryerOil", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
