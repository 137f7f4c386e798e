# "LabFlowerDaisy": a daisy toy of the lab floor on its short stem, worn on a plant's branch; its
# foot on z = 0, about 0.3 across and 0.4 high.
# Built by ../flower_shapes.py; run by the content build as
#   blender -b --factory-startup -P LabFlowerDaisy.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import flower_shapes  # noqa: E402

if __name__ == "__main__":
    flower_shapes.build_flower("LabFlowerDaisy", "daisy", True, sys.argv[sys.argv.index("--") + 1])
