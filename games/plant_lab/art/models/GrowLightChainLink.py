# "GrowLightChainLink": one link of the grow light's hanging chain: a golden rod with round knuckles
# at both ends, hanging down from the origin to 0.6 below it.
# Run by the content build as
#   blender -b --factory-startup -P GrowLightChainLink.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

GOLD = lb.hex_colour("#f4c15a")
GOLD_SHADE = lb.hex_colour("#c9953a")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("GrowLightChainLink",))
    model.add(lambda bm: lb.cylinder(bm, 0.025, 0.6, (0.0, 0.0, -0.3), 12),
              lambda co: lb.prop_attr(lb.mix(GOLD_SHADE, GOLD, lb.smooth(-co.z / 0.6))))
    for z in (0.0, -0.6):
        model.add(lambda bm, z=z: lb.ellipsoid(bm, (0.0, 0.0, z), (0.05, 0.05, 0.05), 12, 8),
                  lambda co: lb.prop_attr(GOLD))
    model.to_object("GrowLightChainLink")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
