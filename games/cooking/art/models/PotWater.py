# "PotWater": the pot's water surface, a flat round grid of 4.25 radius in the model's ground
# plane (Blender XY, engine XZ) whose vertices the pot's water lifts into waves along the model's
# up axis (Blender Z, engine y). Rings of triangles, so each facet can be shaded on its own.
# Run by the content build as
#   blender -b --factory-startup -P PotWater.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

WATER = bb.hex_colour("#bfe6ff")
R, RINGS, SEGS = 4.25, 8, 40


def disc(bm):
    centre = bm.verts.new((0, 0, 0))
    rings = [[centre]]
    for i in range(1, RINGS + 1):
        r = R * i / RINGS
        rings.append([bm.verts.new((r * math.cos(2 * math.pi * j / SEGS), r * math.sin(2 * math.pi * j / SEGS), 0))
                      for j in range(SEGS)])
    for j in range(SEGS):
        bm.faces.new((centre, rings[1][j], rings[1][(j + 1) % SEGS]))
    for a, b in zip(rings[1:], rings[2:]):
        for j in range(SEGS):
            k = (j + 1) % SEGS
            bm.faces.new((a[j], b[j], b[k]))
            bm.faces.new((a[j], b[k], a[k]))


def build(out_path):
    bb.start_scene()
    m = bb.Model(("PotWater",))
    m.add(disc, bb.prop_attr(WATER), recalc=False, flat=True)
    bb.finish_prop("PotWater", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
