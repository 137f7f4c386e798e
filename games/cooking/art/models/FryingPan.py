# "FryingPan": the frying pan seen from above on the stove: a round dark pan with a warm rim, a
# lighter cooking face and a wooden handle toward the lower right, on a round burner plate. Its
# bones: "Pan" (the whole pan, which jolts), "Center" (the pan's middle) and "container" (a point
# on the inner wall, PanRadius from the middle) under it. The face lies at y = -0.4 (engine
# z = 0.4, just behind the food's plane), the inner wall is 4.2 from the middle.
# Run by the content build as
#   blender -b --factory-startup -P FryingPan.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_vessels.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402
import brasko_vessels as bv  # noqa: E402

C = bb.hex_colour
IRON, IRON_LIGHT, FACE = C("#4b4f5c"), C("#6e7486"), C("#7d8496")
RIM = C("#9aa1b3")
HANDLE, HANDLE_LIGHT = C("#b9753e"), C("#e0a062")
BURNER, BURNER_LIGHT = C("#3b3a40"), C("#ff9a5a")
R = 4.2

BONES = bv.vessel_bones("Pan", R)
PAN = {"Pan": 1.0}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("FryingPan",))
    # The burner plate behind, its ring glowing a little.
    m.add(lambda bm: bv.facing(bm, [(0.0, 0.0), (5.6, 0.0), (5.8, 0.2), (0.0, 0.2)], 48, 2.0),
          lambda co: bb.prop_attr(bb.mix(BURNER, BURNER_LIGHT, 0.25 * bb.smooth(math.hypot(co.x, co.z) - 4.6)), PAN))
    # The pan: the outer wall, the rim, the cooking face inside.
    profile = [(0.0, 0.0), (4.6, 0.0), (4.9, 0.5), (4.95, 1.3), (R + 0.15, 1.35), (R, 0.45), (0.0, 0.45)]
    m.add(lambda bm: bv.facing(bm, profile, 64, 1.8),
          lambda co: bb.prop_attr(bb.mix(IRON, RIM, bb.smooth((co.y + 0.9) / 0.6)), PAN))
    m.add(lambda bm: bv.facing(bm, [(0.0, 0.0), (R - 0.05, 0.0), (R - 0.05, 0.05), (0.0, 0.08)], 64, 1.32),
          lambda co: bb.prop_attr(bb.mix(FACE, IRON_LIGHT, 0.5 + 0.5 * bb.smooth((co.x + co.z) / 8.0)), PAN))
    # The handle toward the lower right (as the camera sees it: Blender -X is the engine's +x).
    m.add(lambda bm: bb.rounded_box(bm, (4.0, 0.7, 1.1), (-6.6, -0.5, -2.6), 0.4, 3),
          lambda co: bb.prop_attr(bb.mix(HANDLE, HANDLE_LIGHT, bb.smooth((co.y + 0.8) / 0.6)), PAN))
    bv.finish_vessel("FryingPan", m, BONES, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
