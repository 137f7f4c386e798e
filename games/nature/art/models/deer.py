# The deer (close-up): a long-legged fawn-brown deer with a pale belly and tail, leaf ears, small
# round antlers and (in its variant look) white spots, on the quadruped rig with the ground animals'
# clips.
# Run as  blender -b --factory-startup -P deer.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Deer", lod=False)
