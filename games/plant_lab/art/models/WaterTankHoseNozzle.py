# "WaterTankHoseNozzle": the hose's spray nozzle: a chubby coral grip 1.2 long narrowing to a yellow
# spout along +z (the spray's way), its end 0.9 out; the hose joins it at the back.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankHoseNozzle.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

CORAL = lb.hex_colour("#f28b6b")
CORAL_SHADE = lb.hex_colour("#cf6650")
SPOUT = lb.hex_colour("#ffd27a")

GRIP = [(0.0, -0.35), (0.22, -0.35), (0.3, -0.2), (0.3, 0.3), (0.2, 0.55), (0.0, 0.55)]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankHoseNozzle",))
    model.add(lambda bm: lb.lathe(bm, GRIP, 28),
              lambda co: lb.prop_attr(lb.mix(CORAL_SHADE, CORAL, lb.smooth((co.z + 0.35) / 0.9))))
    model.add(lambda bm: lb.cylinder(bm, 0.16, 0.4, (0.0, 0.0, 0.72), 20, radius_top=0.12), lambda co: lb.prop_attr(SPOUT))
    model.add(lambda bm: lb.cylinder(bm, 0.2, 0.12, (0.0, 0.0, -0.38), 20), lambda co: lb.prop_attr(SPOUT))
    model.to_object("WaterTankHoseNozzle")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
