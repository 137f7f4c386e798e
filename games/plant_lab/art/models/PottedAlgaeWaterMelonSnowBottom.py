# "PottedAlgaeWaterMelonSnowBottom": one segment of a potted plant's column, its foot on z = 0 (potted_blender.py draws it).
# Run by the content build as
#   blender -b --factory-startup -P PottedAlgaeWaterMelonSnowBottom.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import potted_blender  # noqa: E402

if __name__ == "__main__":
    potted_blender.build("PottedAlgaeWaterMelonSnowBottom", sys.argv[sys.argv.index("--") + 1])
