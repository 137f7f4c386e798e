# "WaterTankDuck": a yellow bath duck about 1 long and 0.8 high: a round body, a round head over its
# front, an orange beak and a little tail; its bottom on the origin.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankDuck.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

YELLOW = lb.hex_colour("#ffd84d")
YELLOW_SHADE = lb.hex_colour("#f2b636")
BEAK = lb.hex_colour("#f28b3c")
EYE = lb.hex_colour("#4a3a33")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankDuck",))
    shade = lambda co: lb.prop_attr(lb.mix(YELLOW_SHADE, YELLOW, lb.smooth(co.z / 0.8)))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.26), (0.48, 0.34, 0.26), 22, 12), shade)
    model.add(lambda bm: lb.ellipsoid(bm, (0.26, 0.0, 0.6), (0.2, 0.19, 0.2), 18, 10), shade)
    model.add(lambda bm: lb.ellipsoid(bm, (0.5, 0.0, 0.56), (0.12, 0.1, 0.05), 12, 6), lambda co: lb.prop_attr(BEAK))
    for y in (-0.15, 0.15):
        model.add(lambda bm, y=y: lb.ellipsoid(bm, (0.36, y, 0.66), (0.035, 0.035, 0.04), 8, 6), lambda co: lb.prop_attr(EYE))
    model.add(lambda bm: lb.ellipsoid(bm, (-0.46, 0.0, 0.4), (0.1, 0.1, 0.12), 10, 6), shade)
    model.to_object("WaterTankDuck")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
