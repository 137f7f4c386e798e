# "BoilerPot": the cooking pot seen from above on the stove: a round red pot with a cream rim and
# two round handles left and right, its inside a soft steel blue. Its bones: "Pot" (the whole pot,
# which jolts), "Center" (the middle) and "container" (a point on the inner wall, PanRadius from
# the middle) under it. The inside's bottom lies at y = -2.4 (engine z = 2.4, behind the food);
# the inner wall is 4.3 from the middle.
# Run by the content build as
#   blender -b --factory-startup -P BoilerPot.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_vessels.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402
import brasko_vessels as bv  # noqa: E402

C = bb.hex_colour
POT, POT_LIGHT = C("#e0584a"), C("#ff8a70")
RIM, RIM_LIGHT = C("#f6e6cc"), C("#ffffff")
INSIDE, INSIDE_DEEP = C("#b8c8d8"), C("#8aa0b8")
BURNER = C("#3b3a40")
R = 4.3

BONES = bv.vessel_bones("Pot", R)
POT_W = {"Pot": 1.0}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("BoilerPot",))
    m.add(lambda bm: bv.facing(bm, [(0.0, 0.0), (5.6, 0.0), (5.8, 0.2), (0.0, 0.2)], 48, 3.2),
          bb.prop_attr(BURNER, POT_W))
    # The inside: a bowl from the bottom up to the rim, open toward the camera.
    m.add(lambda bm: bv.facing(bm, [(0.0, 0.0), (R - 0.4, 0.0), (R, 0.5), (R, 2.7)], 64, 2.4),
          lambda co: bb.prop_attr(bb.mix(INSIDE_DEEP, INSIDE, bb.smooth((co.y + 2.4) / 2.2)), POT_W), recalc=False)
    # The wall and the rim.
    m.add(lambda bm: bv.facing(bm, [(R + 0.1, 0.0), (4.9, 0.0), (5.0, 2.6), (4.7, 2.9), (R, 2.9), (R, 2.8),
                                    (R + 0.1, 0.0)], 64, 2.4),
          lambda co: bb.prop_attr(bb.mix(POT, RIM_LIGHT if co.y > 0.3 else POT_LIGHT, bb.smooth((co.y + 0.2) / 0.6)),
                                  POT_W))
    m.add(lambda bm: bv.facing(bm, [(R, 0.0), (4.85, 0.0), (4.85, 0.15), (R, 0.15)], 64, -0.45),
          bb.prop_attr(RIM, POT_W))
    # Two round handles.
    for side in (-1, 1):
        m.add(lambda bm, s=side: bb.ellipsoid(bm, (s * 5.5, 0.2, 0.0), (0.9, 0.4, 0.6), 16, 8),
              bb.prop_attr(POT, POT_W))
    bv.finish_vessel("BoilerPot", m, BONES, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
