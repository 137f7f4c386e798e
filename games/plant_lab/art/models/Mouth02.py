# "Mouth02": the alga's mouth, a small round "o" with a light rim; faces +Y from its back at the
# origin, about 0.06 wide; rigged like Mouth01.
# Run by the content build as
#   blender -b --factory-startup -P Mouth02.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402

if __name__ == "__main__":
    ab.build_mouth("Mouth02", 0.06, 0.05, True, sys.argv[sys.argv.index("--") + 1])
