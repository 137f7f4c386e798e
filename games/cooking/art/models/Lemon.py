# "Lemon": the tray's lemon half, a round yellow lemon with a pale cut face towards the camera and
# its segments drawn in, standing on z = 0, about 2.4 wide and 2.6 high. One bone "Lemon" carries
# it; its clip "Squeeze" squashes it flat and lets it spring back (played on each shake).
# Run by the content build as
#   blender -b --factory-startup -P Lemon.py -- <out.glb>
import math
import os
import sys

REVISION = 2  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

C = bb.hex_colour
PEEL, PEEL_DARK, FLESH, PITH = C("#ffd23a"), C("#f0b020"), C("#fff08a"), C("#fffbe0")
BONES = [("Lemon", None, (0, 0, 0), (0, 0, 1.3))]
W = {"Lemon": 1.0}


def squeeze(t, length):
    # Squashed to 70 % high and 115 % wide at the middle of the clip, back at its end.
    k = math.sin(math.pi * min(1.0, t / length))
    return {"Lemon": [0, 0, 0, 0, 0, 0, 1 + 0.15 * k, 1 + 0.15 * k, 1 - 0.3 * k]}


def rest(t, length):
    return {"Lemon": [0, 0, 0, 0, 0, 0, 1, 1, 1]}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("Lemon",))
    m.add(lambda bm: bb.ellipsoid(bm, (0, -0.2, 1.3), (1.2, 0.9, 1.3), 28, 16), bb.shaded(PEEL, 0.0, 2.6, 0.3, W))
    m.add(lambda bm: bb.ellipsoid(bm, (0, -0.2, 2.6), (0.2, 0.2, 0.25), 10, 6), bb.prop_attr(PEEL_DARK, W))
    # The cut face: pith ring, flesh, and six segment lines from the middle.
    m.add(lambda bm: bb.cylinder(bm, 1.05, 0.1, (0, 0.72, 1.3), 32, rotation=(90, 0, 0)), bb.prop_attr(PITH, W))
    m.add(lambda bm: bb.cylinder(bm, 0.9, 0.1, (0, 0.8, 1.3), 32, rotation=(90, 0, 0)), bb.prop_attr(FLESH, W))
    for k in range(6):
        a = k * 60.0
        x, z = 0.42 * math.cos(math.radians(a)), 1.3 + 0.42 * math.sin(math.radians(a))
        m.add(lambda bm, x=x, z=z, a=a: bb.rounded_box(bm, (0.84, 0.04, 0.05), (x, 0.87, z), 0.01, 1),
              bb.prop_attr(PITH, W))
        # each line turned about the view axis
        verts = list(m.bm.verts)[-8:]
        rot_c, rot_s = math.cos(math.radians(a)), math.sin(math.radians(a))
        for v in verts:
            dx, dz = v.co.x - x, v.co.z - z
            v.co.x, v.co.z = x + dx * rot_c - dz * rot_s, z + dx * rot_s + dz * rot_c
    bb.finish_rig("Lemon", m, BONES, {"Squeeze": (0.5, squeeze), "Rest": (0.5, rest)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
