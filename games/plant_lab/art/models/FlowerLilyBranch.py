# "FlowerLilyBranch": the lily's branch, a curving green stem ending in a pointed leaf, rising from
# its origin (+Z) and leaning out along +X; about 0.3 long.
# Run by the content build as
#   blender -b --factory-startup -P FlowerLilyBranch.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402
import lab_blender as lb  # noqa: E402


def pieces(model):
    stem = lb.bezier((0, 0, -0.01), (0.02, 0, 0.12), (0.11, 0, 0.17), 10)
    widths = [(0.012 - 0.005 * i / 10, 0.012 - 0.005 * i / 10) for i in range(len(stem))]
    model.add(lambda bm: lb.sweep(bm, stem, widths, 10), lb.plant_attr(2, darken=0.1))
    model.add(lambda bm: lb.pod(bm, (0.1, 0, 0.165), (0.25, 0, 0.2), (0.05, 0.05), 14, 10, 0.75, (0, 0, 1), 0.25),
              lb.plant_attr(2, lighten=0.1))


if __name__ == "__main__":
    ab.build_still("FlowerLilyBranch", pieces, sys.argv[sys.argv.index("--") + 1])
