# "PanButter": a knob of butter, a soft pale yellow block with rounded corners and a light top,
# 1.4 across, centred on the origin, its top toward the camera (Blender +Y).
# Run by the content build as
#   blender -b --factory-startup -P PanButter.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

C = bb.hex_colour
BUTTER, BUTTER_LIGHT, BUTTER_SHADE = C("#ffe27a"), C("#fff4c0"), C("#f2c44e")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("PanButter",))
    m.add(lambda bm: bb.rounded_box(bm, (1.4, 0.8, 1.1), (0, 0, 0), 0.3, 3),
          lambda co: bb.prop_attr(bb.mix(BUTTER_SHADE, BUTTER_LIGHT, bb.smooth((co.y + 0.4) / 0.8))))
    m.add(lambda bm: bb.ellipsoid(bm, (0.2, 0.42, 0.15), (0.35, 0.05, 0.22), 12, 6), bb.prop_attr(BUTTER_LIGHT))
    bb.finish_prop("PanButter", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
