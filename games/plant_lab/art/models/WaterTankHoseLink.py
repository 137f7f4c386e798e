# "WaterTankHoseLink": one piece of the hose: a soft green tube from the origin 1 along +z (the
# rope stretches it to its length), 0.36 across.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankHoseLink.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

GREEN = lb.hex_colour("#7cc47a")
GREEN_SHADE = lb.hex_colour("#5aa35a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankHoseLink",))
    model.add(lambda bm: lb.cylinder(bm, 0.18, 1.08, (0.0, 0.0, 0.5), 16),
              lambda co: lb.prop_attr(lb.mix(GREEN_SHADE, GREEN, lb.smooth(0.5 + co.x * 2.0))))
    model.to_object("WaterTankHoseLink")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
