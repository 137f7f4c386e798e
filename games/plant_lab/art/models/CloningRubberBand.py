# "CloningRubberBand": the drive band from the wheel's hub to the cog: a thin loop of warm red rubber
# round two pulleys, the wheel's (radius 0.13) low on the right and the cog's (radius 0.09) up on the
# left, centred between them, facing the camera.
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CloningRubberBand.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


RUBBER = lb.hex_colour("#c8553d")
WHEEL, COG = (0.375, -0.425), (-0.375, 0.425)
WHEEL_R, COG_R = 0.13, 0.09


def loop_points():
    # Half a turn round each pulley on its far side; the straight runs join them.
    dx, dy = COG[0] - WHEEL[0], COG[1] - WHEEL[1]
    base = math.atan2(dy, dx)
    pts = []
    for centre, radius, start in ((WHEEL, WHEEL_R, base + math.pi / 2), (COG, COG_R, base - math.pi / 2)):
        for k in range(13):
            a = start + math.pi * k / 12
            pts.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a), 0.0))
    pts.append(pts[0])
    pts.append(pts[1])
    return [E(*p) for p in pts]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CloningRubberBand",))
    pts = loop_points()
    ws = [(0.022, 0.022)] * len(pts)
    model.add(lambda bm: lb.sweep(bm, pts, ws, 8, across=(0, 1, 0)), colour(RUBBER))
    model.to_object("CloningRubberBand")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
