# "CrossBreedButtonPerform": the cross-breed station's go button: a round coral button 2 across
# facing the camera (its back at z = 0, its face 0.45 before it), a darker rim under it and a light
# catch at its top left, with a big cream arrowhead pointing right at its middle (start the machine).
# Written in the engine's axes through E (x right as the camera sees it, y up, z away from the
# camera), which turns them into Blender's for the helpers.
# Run by the content build as
#   blender -b --factory-startup -P CrossBreedButtonPerform.py -- <out.glb>
import math  # noqa: F401
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL, CREAM  # noqa: E402


def E(x, y, z):
    return (-x, -z, y)


def colour(c):
    return lambda co: lb.prop_attr(c)


CORAL_SHADE = lb.hex_colour("#c95843")
CORAL_LIGHT = lb.hex_colour("#f7a794")


def play(bm):
    """A rounded triangle pointing right, 0.12 thick, its face at z = -0.56."""
    corners = [(-0.26, 0.36), (-0.26, -0.36), (0.38, 0.0)]
    front, back = -0.56, -0.44
    fv = [bm.verts.new(E(x, y, front)) for x, y in corners]
    bv = [bm.verts.new(E(x, y, back)) for x, y in corners]
    bm.faces.new(fv)
    bm.faces.new(list(reversed(bv)))
    for i in range(3):
        j = (i + 1) % 3
        bm.faces.new((fv[i], bv[i], bv[j], fv[j]))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("CrossBreedButtonPerform",))
    model.add(lambda bm: lb.cylinder(bm, 1.0, 0.3, E(0, 0, -0.15), 40, rotation=(90, 0, 0)), colour(CORAL_SHADE))
    model.add(lambda bm: lb.cylinder(bm, 0.88, 0.2, E(0, 0, -0.36), 40, rotation=(90, 0, 0)), colour(CORAL))
    model.add(lambda bm: lb.ellipsoid(bm, E(-0.32, 0.5, -0.45), (0.3, 0.03, 0.13), rotation=(0, 30, 0)),
              colour(CORAL_LIGHT))
    model.add(play, colour(CREAM), flat=True)
    model.to_object("CrossBreedButtonPerform")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
