# "LabFlowerTulipBlob": a tulip toy of the lab floor, its blossom alone facing up, worn on a plant's
# blob; its middle at the origin, about 0.3 across.
# Built by ../flower_shapes.py; run by the content build as
#   blender -b --factory-startup -P LabFlowerTulipBlob.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import flower_shapes  # noqa: E402

if __name__ == "__main__":
    flower_shapes.build_flower("LabFlowerTulipBlob", "tulip", False, sys.argv[sys.argv.index("--") + 1])
