# "LabCanWater": the water's surface inside the lab's watering can: a flat round sheet 0.36 across in
# rings (so the liquid shader can wave it), clear sky-blue deepening towards the middle. It lies on
# z = 0, centred on its middle.
# Run by the content build as
#   blender -b --factory-startup -P LabCanWater.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

DEEP = lb.hex_colour("#3f9ad6")
LIGHT = lb.hex_colour("#a8dcf5")
RADIUS = 0.18


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabCanWater",))
    profile = [(RADIUS * i / 6.0, 0.0) for i in range(7)]
    model.add(lambda bm: lb.lathe(bm, profile, 32),
              lambda co: lb.prop_attr(lb.mix(DEEP, LIGHT, lb.smooth((co.x * co.x + co.y * co.y) ** 0.5 / RADIUS))))
    model.to_object("LabCanWater")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
