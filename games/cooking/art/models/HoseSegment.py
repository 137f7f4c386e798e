# "HoseSegment": one piece of the hose's tube, a soft green ring 0.5 across and 0.9 long along the
# engine's y (Blender Z), centred on the origin; the tube is a row of them, each following the one
# below it.
# Run by the content build as
#   blender -b --factory-startup -P HoseSegment.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

GREEN = bb.hex_colour("#5fb85e")
GREEN_LIGHT = bb.hex_colour("#94dc8c")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("HoseSegment",))
    m.add(lambda bm: bb.lathe(bm, [(0.0, -0.45), (0.22, -0.45), (0.26, -0.3), (0.25, 0.0), (0.26, 0.3),
                                   (0.22, 0.45), (0.0, 0.45)], 20),
          lambda co: bb.prop_attr(bb.mix(GREEN, GREEN_LIGHT, bb.smooth((co.y + 0.26) / 0.52))))
    bb.finish_prop("HoseSegment", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
