# "AlgaeWaterMelonSnowBranch": the alga's branch, a soft wavy frond rising from its origin (+Z),
# thinning to a round tip; about 0.28 long.
# Run by the content build as
#   blender -b --factory-startup -P AlgaeWaterMelonSnowBranch.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402
import lab_blender as lb  # noqa: E402


def pieces(model):
    n = 14
    pts = [(0.025 * math.sin(3.0 * i / n * math.pi), 0.0, -0.01 + 0.28 * i / n) for i in range(n + 1)]
    widths = [(0.03 * (1 - 0.6 * i / n), 0.016 * (1 - 0.5 * i / n)) for i in range(n)] + [(0, 0)]
    model.add(lambda bm: lb.sweep(bm, pts, widths, 12, (1, 0, 0)),
              lambda co: lb.plant_attr(2, lighten=0.3 * lb.smooth(co.z / 0.28)))


if __name__ == "__main__":
    ab.build_still("AlgaeWaterMelonSnowBranch", pieces, sys.argv[sys.argv.index("--") + 1])
