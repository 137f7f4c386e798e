# "WaterTankBall": a beach ball 0.7 across in coral, cream and aqua bands; its bottom on the origin.
# Run by the content build as
#   blender -b --factory-startup -P WaterTankBall.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

BANDS = [lb.hex_colour("#f28b6b"), lb.hex_colour("#fff1d6"), lb.hex_colour("#7fc4c9")]


def build(out_path):
    lb.start_scene()
    model = lb.Model(("WaterTankBall",))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.35), (0.35, 0.35, 0.35), 24, 14),
              lambda co: lb.prop_attr(BANDS[int(((lb.azimuth(co) % 6.2832) / 6.2832) * 6) % 3]))
    model.to_object("WaterTankBall")
    lb.export_prop(out_path)

if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
