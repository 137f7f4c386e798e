# "Mouth01": the lily's mouth, a dark curved smile with a pink tongue; faces +Y from its back at
# the origin, about 0.12 wide; rigged (mouth_root_jnt_anim, mouth_jaw_jnt_anim) with the mouth clips of
# accessory_blender.
# Run by the content build as
#   blender -b --factory-startup -P Mouth01.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402

if __name__ == "__main__":
    ab.build_mouth("Mouth01", 0.12, 0.04, False, sys.argv[sys.argv.index("--") + 1])
