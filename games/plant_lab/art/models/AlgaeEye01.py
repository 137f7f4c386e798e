# "AlgaeEye01": the alga's eye, a round cream eyeball with a big dark pupil and a shine, a lid in
# the alga's flesh colour; looks along +Y from its back at the origin; rigged like Eye01.
# Run by the content build as
#   blender -b --factory-startup -P AlgaeEye01.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402

if __name__ == "__main__":
    ab.build_eye("AlgaeEye01", (0.05, 0.035, 0.05), (0.03, 0.012, 0.03), 3, sys.argv[sys.argv.index("--") + 1])
