# "LabMushroom": a springy toadstool toy on the lab floor: a plump cream stem and a round red cap
# with cream spots. Lit from above in its vertex colours. Its foot stands on z = 0; about 0.5 across
# and 0.45 high (the lab scales it for its small, medium and large ones).
# Run by the content build as
#   blender -b --factory-startup -P LabMushroom.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM  # noqa: E402

CREAM_SHADE = lb.hex_colour("#e9cfa6")
RED = lb.hex_colour("#e9584a")
RED_SHADE = lb.hex_colour("#b93d36")

STEM = [(0.0, 0.0), (0.11, 0.0), (0.125, 0.03), (0.115, 0.12), (0.1, 0.22), (0.0, 0.23)]
CAP = [(0.0, 0.18), (0.12, 0.19), (0.22, 0.2), (0.255, 0.23), (0.245, 0.3), (0.2, 0.38), (0.12, 0.43), (0.0, 0.45)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabMushroom",))
    model.add(lambda bm: lb.lathe(bm, STEM, 28),
              lambda co: lb.prop_attr(lb.mix(CREAM_SHADE, CREAM, lb.smooth(co.z / 0.2))))
    model.add(lambda bm: lb.lathe(bm, CAP, 36),
              lambda co: lb.prop_attr(lb.mix(RED_SHADE, RED, lb.smooth((co.z - 0.2) / 0.2))))
    # Five spots round the cap and one on top.
    spots = [(0.0, 0.0, 0.45)]
    for i in range(5):
        a = i * 2 * math.pi / 5 + 0.3
        spots.append((0.17 * math.cos(a), 0.17 * math.sin(a), 0.37))
    for centre in spots:
        model.add(lambda bm, c=centre: lb.ellipsoid(bm, c, (0.045, 0.045, 0.02), 12, 6),
                  lambda co: lb.prop_attr(CREAM))
    model.to_object("LabMushroom")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
