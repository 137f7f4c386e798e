# "WaterTankGlass": the water tank's frame: a warm wooden base 10 across and 3 deep, four round
# corner posts 8 high, a rim round the top and a pale aqua back pane behind the water. Its floor's
# middle is at the origin.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankGlass.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

WOOD = lb.hex_colour("#d9a06b")
WOOD_DARK = lb.hex_colour("#b87d4f")
POST = lb.hex_colour("#7fc4c9")
PANE = lb.hex_colour("#cfeff0")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankGlass",))
    model.add(lambda bm: lb.rounded_box(bm, (10.8, 3.8, 0.5), (0.0, 0.0, -0.25), 0.12),
              lambda co: lb.prop_attr(lb.mix(WOOD_DARK, WOOD, lb.smooth(co.z + 0.5))))
    for x in (-5.2, 5.2):
        for y in (-1.6, 1.6):
            model.add(lambda bm, x=x, y=y: lb.cylinder(bm, 0.18, 8.2, (x, y, 4.1), 16), lambda co: lb.prop_attr(POST))
    for y in (-1.6, 1.6):
        model.add(lambda bm, y=y: lb.rounded_box(bm, (10.7, 0.22, 0.22), (0.0, y, 8.15), 0.06), lambda co: lb.prop_attr(POST))
    for x in (-5.2, 5.2):
        model.add(lambda bm, x=x: lb.rounded_box(bm, (0.22, 3.4, 0.22), (x, 0.0, 8.15), 0.06), lambda co: lb.prop_attr(POST))
    # the back pane (Blender's -y is away from the viewer)
    model.add(lambda bm: lb.rounded_box(bm, (10.3, 0.08, 8.0), (0.0, -1.62, 4.0), 0.02), lambda co: lb.prop_attr(PANE))
    model.to_object("WaterTankGlass")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
