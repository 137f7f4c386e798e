# "CrossBreedButtonChange": the cross-breed station's change button: a round honey button 2 across
# facing the camera (its back at z = 0, its face 0.45 before it), a darker rim under it and a light
# catch at its top left, with two cream arrows chasing each other round its middle (the partner
# goes round to the next plant).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedButtonChange.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CREAM, HONEY  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


HONEY_SHADE = lb.hex_colour("#d99a3a")
HONEY_LIGHT = lb.hex_colour("#fbdc98")

FACE_Z = -0.5
RADIUS = 0.44


def arrow(bm, start, end):
    """A cream arrow round the middle from angle `start` to `end` (degrees), its head at `end`."""
    steps = 14
    pts, ws = [], []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        pts.append(E(RADIUS * math.cos(a), RADIUS * math.sin(a), FACE_Z))
        w = (0.0, 0.0) if i == 0 else (0.05, 0.085)
        ws.append(w)
    lb.sweep(bm, pts, ws, 12, across=E(0, 0, 1))
    a = math.radians(end)
    turn = 1.0 if end > start else -1.0
    t = (-math.sin(a) * turn, math.cos(a) * turn)
    base = (RADIUS * math.cos(a), RADIUS * math.sin(a))
    tip = (base[0] + t[0] * 0.3, base[1] + t[1] * 0.3)
    lb.sweep(bm, [E(base[0] - t[0] * 0.01, base[1] - t[1] * 0.01, FACE_Z), E(base[0], base[1], FACE_Z),
                  E(tip[0], tip[1], FACE_Z)], [(0.0, 0.0), (0.055, 0.22), (0.0, 0.0)], 12, across=E(0, 0, 1))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CrossBreedButtonChange",))
    model.add(lambda bm: lb.cylinder(bm, 1.0, 0.3, E(0, 0, -0.15), 40, rotation=(90, 0, 0)), colour(HONEY_SHADE))
    model.add(lambda bm: lb.cylinder(bm, 0.88, 0.2, E(0, 0, -0.36), 40, rotation=(90, 0, 0)), colour(HONEY))
    model.add(lambda bm: lb.ellipsoid(bm, E(-0.32, 0.5, -0.45), (0.3, 0.03, 0.13), rotation=(0, 30, 0)),
              colour(HONEY_LIGHT))
    model.add(lambda bm: arrow(bm, 25, 155), colour(CREAM))
    model.add(lambda bm: arrow(bm, 205, 335), colour(CREAM))
    model.to_object("CrossBreedButtonChange")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
