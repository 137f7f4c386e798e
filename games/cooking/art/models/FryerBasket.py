# "FryerBasket": the fryer's wire basket seen from above: a round rim 6 across, a mesh of crossing
# wires inside it and a long handle with a red grip reaching out to the right (the engine's +x,
# Blender -X). Facing the camera (Blender +Y).
# Run by the content build as
#   blender -b --factory-startup -P FryerBasket.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

WIRE = bb.hex_colour("#d8dbe3")
WIRE_DARK = bb.hex_colour("#a9adba")
GRIP = bb.hex_colour("#e0564a")
R = 3.0


def build(out_path):
    bb.start_scene()
    m = bb.Model(("FryerBasket",))
    ring = [(R * math.cos(2 * math.pi * k / 48), 0.1, R * math.sin(2 * math.pi * k / 48)) for k in range(49)]
    m.add(lambda bm: bb.sweep(bm, ring, [(0.14, 0.14)] * len(ring), 8), bb.prop_attr(WIRE))
    for k in range(-4, 5):
        x = k * 0.62
        h = math.sqrt(max(R * R - x * x, 0.0))
        m.add(lambda bm, x=x, h=h: bb.rounded_box(bm, (0.06, 0.05, 2 * h), (x, 0.0, 0), 0.01, 1),
              bb.prop_attr(WIRE_DARK))
        m.add(lambda bm, x=x, h=h: bb.rounded_box(bm, (2 * h, 0.05, 0.06), (0, 0.02, x), 0.01, 1),
              bb.prop_attr(WIRE_DARK))
    m.add(lambda bm: bb.rounded_box(bm, (2.6, 0.16, 0.22), (-R - 1.2, 0.12, 0), 0.06, 2), bb.prop_attr(WIRE))
    m.add(lambda bm: bb.rounded_box(bm, (1.6, 0.4, 0.5), (-R - 3.0, 0.15, 0), 0.18, 3), bb.prop_attr(GRIP))
    bb.finish_prop("FryerBasket", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
