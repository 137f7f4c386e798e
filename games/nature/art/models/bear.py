# The bear (close-up): a big round brown bear with a honey muzzle and belly, small round ears and a
# stub of a tail, on the quadruped rig with the ground animals' clips.
# Run as  blender -b --factory-startup -P bear.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Bear", lod=False)
