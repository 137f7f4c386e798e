# "Eye01": the lily's eye, a tall cream eyeball with a round dark pupil and a shine, a lid in the
# body's colour over its top; looks along +Y from its back at the origin; rigged (eye_root_jnt_anim,
# eye_lid_jnt_anim, eye_pupil_jnt_anim) with the face clips of accessory_blender.
# Run by the content build as
#   blender -b --factory-startup -P Eye01.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import accessory_blender as ab  # noqa: E402

if __name__ == "__main__":
    ab.build_eye("Eye01", (0.045, 0.03, 0.06), (0.022, 0.01, 0.028), 1, sys.argv[sys.argv.index("--") + 1])
