# "WaterTankWater": the tank's water: a plain box 9.8 across, 2.8 deep and 8 high standing on the
# origin (the water's shader colours it and waves its top; the tank scales it to its level).
# Run by the content build as
#   blender -b --factory-startup -P WaterTankWater.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

WATER = lb.hex_colour("#8fd3f0")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankWater",))
    model.add(lambda bm: lb.rounded_box(bm, (9.8, 2.8, 8.0), (0.0, 0.0, 4.0), 0.0), lambda co: lb.prop_attr(WATER))
    model.to_object("WaterTankWater")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
