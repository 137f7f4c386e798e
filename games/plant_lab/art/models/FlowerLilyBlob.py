# "FlowerLilyBlob": the lily's blob, a round pink bud with five petals opening round a cream heart,
# on a short green neck; hangs from its origin and grows up (+Z), about 0.16 across.
# Run by the content build as
#   blender -b --factory-startup -P FlowerLilyBlob.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402
import lab_blender as lb  # noqa: E402


def pieces(model):
    model.add(lambda bm: lb.sweep(bm, [(0, 0, -0.01), (0, 0, 0.0), (0, 0.005, 0.04), (0, 0.0, 0.06)],
                                  [(0, 0), (0.014, 0.014), (0.012, 0.012), (0.013, 0.013)], 10), lb.plant_attr(2))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0.08), (0.035, 0.035, 0.03), 16, 10), lb.plant_attr(3, lighten=0.5))
    ab.petals(model, (0, 0, 0.07), 5, 0.075, 0.03, 3)


if __name__ == "__main__":
    ab.build_still("FlowerLilyBlob", pieces, sys.argv[sys.argv.index("--") + 1])
