# "PepperCorn": one peppercorn falling from the loader's mill: a small dark, wrinkled ball, 0.12
# across, centred on the origin. Run by the content build as
#   blender -b --factory-startup -P PepperCorn.py -- <out.glb>
import math
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

PEPPER = bb.hex_colour("#5a3a2a")
PEPPER_LIGHT = bb.hex_colour("#8a5e44")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("PepperCorn",))

    def corn(bm):
        before = set(bm.verts)
        bb.ellipsoid(bm, (0, 0, 0), (0.06, 0.06, 0.06), 12, 8)
        for v in bm.verts:
            if v not in before:
                wobble = 1 + 0.12 * math.sin(5 * math.atan2(v.co.y, v.co.x)) * math.cos(4 * v.co.z / 0.06)
                v.co *= wobble

    m.add(corn, lambda co: bb.prop_attr(bb.mix(PEPPER, PEPPER_LIGHT, bb.smooth((co.z + 0.06) / 0.12))))
    bb.finish_prop("PepperCorn", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
