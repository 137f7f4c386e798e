# "TrayPlate": one plate of the tray, a round white plate seen from the front with a soft blue rim
# and a lighter well, 7.6 across (a plate stands every 8.2 units), centred on the origin, its face
# at y = 0 (engine z = 0; Blender +y is towards the camera). The temporary spots use it smaller.
# Run by the content build as
#   blender -b --factory-startup -P TrayPlate.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

C = bb.hex_colour
RIM, PLATE, WELL, SHADE = C("#9fd0f0"), C("#fbfbfd"), C("#ffffff"), C("#dfe6ee")


def build(out_path):
    bb.start_scene()
    m = bb.Model(("TrayPlate",))
    m.add(lambda bm: bb.cylinder(bm, 3.8, 0.3, (0, -0.3, -0.1), 40, rotation=(90, 0, 0)), bb.prop_attr(SHADE))
    m.add(lambda bm: bb.cylinder(bm, 3.6, 0.3, (0, -0.1, 0), 40, rotation=(90, 0, 0)), bb.prop_attr(RIM))
    m.add(lambda bm: bb.cylinder(bm, 3.1, 0.3, (0, 0.0, 0), 40, rotation=(90, 0, 0)), bb.prop_attr(PLATE))
    m.add(lambda bm: bb.cylinder(bm, 2.2, 0.3, (0, 0.05, 0.05), 40, rotation=(90, 0, 0)), bb.prop_attr(WELL))
    bb.finish_prop("TrayPlate", m, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
