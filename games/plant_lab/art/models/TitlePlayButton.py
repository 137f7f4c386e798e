# "TitlePlayButton": the title's play button: a round leaf-green button with a soft darker rim and a
# fat rounded cream arrow on its face, pointing right as the button is seen. Centred on the origin,
# its face towards +y (the side the interface camera sees); 1.0 across.
# Run by the content build as
#   blender -b --factory-startup -P TitlePlayButton.py -- <out.glb>
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))

GREEN = lb.hex_colour("#6cc04f")
GREEN_LIGHT = lb.hex_colour("#9ddc73")
RIM = lb.hex_colour("#4f9e48")
CREAM = lb.hex_colour("#fff4df")


def arrow(bm):
    tip, back, half, rim = (-0.24, 0.0), (0.14, 0.0), 0.22, 0.035
    corners = [tip, (back[0], half), (back[0], -half)]
    front, rear = [], []
    for k in range(3):
        # Each corner rounded by a few points on a small circle round it.
        cx, cz = corners[k]
        mx, mz = sum(c[0] for c in corners) / 3, sum(c[1] for c in corners) / 3
        a0 = math.atan2(cz - mz, cx - mx)
        for j in range(5):
            a = a0 + (j - 2) * 0.45
            x, z = cx + rim * math.cos(a) - 0.6 * rim * math.cos(a0), cz + rim * math.sin(a) - 0.6 * rim * math.sin(a0)
            front.append(bm.verts.new((x, 0.14, z)))
            rear.append(bm.verts.new((x, 0.07, z)))
    bm.faces.new(front)
    bm.faces.new(list(reversed(rear)))
    n = len(front)
    for i in range(n):
        bm.faces.new((front[i], rear[i], rear[(i + 1) % n], front[(i + 1) % n]))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("TitlePlayButton",))
    # Its face towards Blender +y (the exported model's -z); round in x-z.
    model.add(lambda bm: lb.cylinder(bm, 0.5, 0.1, (0, 0, 0), 48, rotation=(90, 0, 0)), lambda co: lb.prop_attr(RIM))
    model.add(lambda bm: lb.cylinder(bm, 0.43, 0.06, (0, 0.06, 0), 48, rotation=(90, 0, 0)),
              gradient(GREEN, GREEN_LIGHT, -0.4, 0.4))
    # The arrow, a fat rounded triangle standing proud of the face, pointing right as the button is
    # seen (towards the model's -x).
    model.add(arrow, lambda co: lb.prop_attr(CREAM))
    model.to_object("TitlePlayButton")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
