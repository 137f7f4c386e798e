# "AlgaeWaterMelonSnowBlob": the alga's blob, a cluster of three round cells, the middle one the
# largest, in the alga's flesh colour with light tops; grows up (+Z) from its origin, about 0.15
# across.
# Run by the content build as
#   blender -b --factory-startup -P AlgaeWaterMelonSnowBlob.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402
import lab_blender as lb  # noqa: E402

CELLS = [((0, 0, 0.05), 0.05), ((0.045, 0.01, 0.03), 0.032), ((-0.04, -0.01, 0.028), 0.028)]


def pieces(model):
    for centre, r in CELLS:
        model.add(lambda bm, c=centre, r=r: lb.ellipsoid(bm, c, (r, r, r * 0.95), 18, 10),
                  lambda co, c=centre, r=r: lb.plant_attr(3, lighten=0.45 * lb.smooth((co.z - c[2]) / r + 0.3)))


if __name__ == "__main__":
    ab.build_still("AlgaeWaterMelonSnowBlob", pieces, sys.argv[sys.argv.index("--") + 1])
