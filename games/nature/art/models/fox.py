# The fox (close-up): a slim orange fox with a white muzzle and chest, dark socks and ear backs, and
# a bushy white-tipped tail, on the quadruped rig with the ground animals' clips.
# Run as  blender -b --factory-startup -P fox.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Fox", lod=False)
