# "HoseNozzle": the hose's spray nozzle, a chunky green grip with a yellow spray head. It points
# along the engine's +z (Blender -Y), which the game turns towards the glass; its top (Blender +Z)
# faces the camera once turned. Its grip's middle is at the origin, 2.2 long from the back cap to the
# spray head.
# Run by the content build as
#   blender -b --factory-startup -P HoseNozzle.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

GREEN = bb.hex_colour("#6cc46a")
GREEN_DARK = bb.hex_colour("#3f9a4a")
GREEN_LIGHT = bb.hex_colour("#a6e59a")
HEAD = bb.hex_colour("#ffd35a")
HEAD_DARK = bb.hex_colour("#e6a93a")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("HoseNozzle",))
    m.add(lambda bm: bb.pod(bm, (0, 0.8, 0), (0, -0.6, 0), (0.38, 0.38), 20, 12, 0.7, (0, 0, 1)),
          lambda co: bb.prop_attr(bb.mix(GREEN_DARK, GREEN_LIGHT, bb.smooth((co.z + 0.38) / 0.76))))
    m.add(lambda bm: bb.cylinder(bm, 0.3, 0.5, (0, -0.8, 0), 20, radius_top=0.42, rotation=(90, 0, 0)),
          lambda co: bb.prop_attr(bb.mix(HEAD_DARK, HEAD, bb.smooth((co.z + 0.4) / 0.8))))
    m.add(lambda bm: bb.cylinder(bm, 0.3, 0.08, (0, -1.08, 0), 20, rotation=(90, 0, 0)), bb.prop_attr(HEAD_DARK))
    m.add(lambda bm: bb.rounded_box(bm, (0.22, 0.7, 0.18), (0, 0.1, 0.4), 0.06, 2), bb.prop_attr(GREEN_LIGHT))
    bb.finish_prop("HoseNozzle", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
