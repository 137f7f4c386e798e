# The wolf (close-up): a soft grey wolf, deep-chested, with a pale muzzle, chest and socks and a
# bushy dark-tipped tail, on the quadruped rig with the ground animals' clips.
# Run as  blender -b --factory-startup -P wolf.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Wolf", lod=False)
