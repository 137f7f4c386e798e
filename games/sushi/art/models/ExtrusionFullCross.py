# "ExtrusionFullCross": the shape machine's whole-shape food of that shape (look in
# ../maroki_shapes.py). Run by the content build as
#   blender -b --factory-startup -P ExtrusionFullCross.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../maroki_shapes.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_shapes  # noqa: E402

if __name__ == "__main__":
    maroki_shapes.build("Cross", sys.argv[sys.argv.index("--") + 1], full=True)
