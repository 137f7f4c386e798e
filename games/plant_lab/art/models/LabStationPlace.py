# "LabStationPlace": a station's place in the lab, shut for now: a round mint pedestal with a cream
# rim, a little arched door with a coral frame on its front and a round lamp on top (a warm yellow
# dome). Lit from above in its vertex colours. Its foot stands on z = 0, centred on the origin,
# its door towards the front (+y); about 0.9 wide and 1.05 high.
# Run by the content build as
#   blender -b --factory-startup -P LabStationPlace.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from lab_blender import CORAL, CREAM, MINT, MINT_SHADE  # noqa: E402

DOOR = lb.hex_colour("#b9e7d7")
LAMP = lb.hex_colour("#fdd55a")
LAMP_LIGHT = lb.hex_colour("#fff0a8")

BODY = [(0.0, 0.0), (0.42, 0.0), (0.45, 0.04), (0.44, 0.7), (0.4, 0.76), (0.0, 0.77)]
RIM = [(0.0, 0.74), (0.46, 0.74), (0.47, 0.79), (0.44, 0.82), (0.0, 0.82)]
LAMP_DOME = [(0.0, 0.8), (0.16, 0.8), (0.16, 0.86), (0.13, 0.96), (0.07, 1.02), (0.0, 1.04)]


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabStationPlace",))
    model.add(lambda bm: lb.lathe(bm, BODY, 40), gradient(MINT_SHADE, MINT, 0.0, 0.6))
    model.add(lambda bm: lb.lathe(bm, RIM, 40), lambda co: lb.prop_attr(CREAM))
    model.add(lambda bm: lb.lathe(bm, LAMP_DOME, 32), gradient(LAMP, LAMP_LIGHT, 0.8, 1.04))
    # The shut door on the front: a coral frame and its lighter panel, standing a little proud.
    model.add(lambda bm: lb.rounded_box(bm, (0.36, 0.05, 0.5), (0, 0.435, 0.3), 0.04, 2), lambda co: lb.prop_attr(CORAL))
    model.add(lambda bm: lb.rounded_box(bm, (0.27, 0.05, 0.41), (0, 0.455, 0.29), 0.04, 2), lambda co: lb.prop_attr(DOOR))
    model.to_object("LabStationPlace")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
