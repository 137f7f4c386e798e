# The bird (close-up): a round orange bird with a cream breast, a yellow beak and brown wings, on
# the bird rig with its flight, glide, peck, perch and sleep clips.
# Run as  blender -b --factory-startup -P bird.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.bird(lod=False)
