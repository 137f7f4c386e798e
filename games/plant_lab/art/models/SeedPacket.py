# "SeedPacket": a paper seed packet standing up, a big touch target: cream paper with a folded coral
# band at the top, and on its front a big friendly picture, a round sun-yellow disc with a brown seed
# (smiling) sprouting two green leaves on a little mound of soil. Lit from above in its vertex colours. It
# stands on z = 0, centred on the origin, its picture towards the front; 0.8 wide, 1.1 high.
# Run by the content build as
#   blender -b --factory-startup -P SeedPacket.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

PAPER = lb.hex_colour("#fff4df")
PAPER_SHADE = lb.hex_colour("#ecd9b8")
BAND = lb.hex_colour("#ef6b5a")
BAND_LIGHT = lb.hex_colour("#f68f7e")
SUN = lb.hex_colour("#fdd55a")
SUN_LIGHT = lb.hex_colour("#ffe792")
SEED = lb.hex_colour("#b57a4c")
SEED_LIGHT = lb.hex_colour("#d39a68")
LEAF = lb.hex_colour("#6cc04f")
LEAF_LIGHT = lb.hex_colour("#9ddc73")
STEM = lb.hex_colour("#4f9e48")
SOIL = lb.hex_colour("#8a5a35")
INK = lb.hex_colour("#3b2b40")
W, D, H = 0.8, 0.07, 1.1
FRONT = D / 2


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("SeedPacket",))
    model.add(lambda bm: lb.rounded_box(bm, (W, D, H), (0, 0, H / 2), 0.03, 2), gradient(PAPER_SHADE, PAPER, 0, 0.5))
    model.add(lambda bm: lb.rounded_box(bm, (W + 0.012, D + 0.016, 0.17), (0, 0, H - 0.09), 0.025, 2),
              gradient(BAND, BAND_LIGHT, H - 0.17, H))
    # The picture, standing a little proud of the paper.
    model.add(lambda bm: lb.cylinder(bm, 0.31, 0.02, (0, FRONT + 0.005, 0.5), 40, rotation=(90, 0, 0)),
              gradient(SUN, SUN_LIGHT, 0.2, 0.8))
    model.add(lambda bm: lb.ellipsoid(bm, (0, FRONT + 0.02, 0.27), (0.24, 0.03, 0.08), 24, 8),
              gradient(SOIL, lb.mix(SOIL, SEED_LIGHT, 0.4), 0.2, 0.34))
    model.add(lambda bm: lb.ellipsoid(bm, (0, FRONT + 0.04, 0.36), (0.115, 0.04, 0.09), 24, 12, (0, 0, 0)),
              gradient(SEED, SEED_LIGHT, 0.28, 0.44))
    # The seed's happy face.
    for s in (-1, 1):
        model.add(lambda bm, s=s: lb.ellipsoid(bm, (s * 0.042, FRONT + 0.075, 0.375), (0.014, 0.012, 0.02), 10, 6),
                  lb.prop_attr(INK))
    smile = [(0.045 * u, FRONT + 0.077, 0.335 + 0.012 * u * u) for u in (i / 6 - 1 for i in range(13))]
    model.add(lambda bm: lb.sweep(bm, [smile[0]] + smile + [smile[-1]], [(0, 0)] + [(0.006, 0.006)] * 13 + [(0, 0)], 8),
              lb.prop_attr(INK))
    stem = [(0, FRONT + 0.05, 0.4), (0, FRONT + 0.05, 0.41), (0.01, FRONT + 0.05, 0.5), (0, FRONT + 0.05, 0.6),
            (0, FRONT + 0.05, 0.61)]
    model.add(lambda bm: lb.sweep(bm, stem, [(0, 0), (0.022, 0.012), (0.02, 0.012), (0.018, 0.012), (0, 0)], 10),
              lb.prop_attr(STEM))
    for s in (-1, 1):
        model.add(lambda bm, s=s: lb.ellipsoid(bm, (s * 0.1, FRONT + 0.05, 0.65), (0.11, 0.02, 0.055), 20, 8,
                                               (0, -s * 28, 0)),
                  gradient(LEAF, LEAF_LIGHT, 0.6, 0.72))
    model.to_object("SeedPacket")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
