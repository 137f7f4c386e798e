# "RicePooperArm": a part of the shape machine's rice hose (look in ../maroki_hose.py). Run by the content build as
#   blender -b --factory-startup -P RicePooperArm.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../maroki_hose.py, ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_hose  # noqa: E402

if __name__ == "__main__":
    maroki_hose.build("RicePooperArm", sys.argv[sys.argv.index("--") + 1])
