# The hare: a round, warm brown hare crouched low on long haunches, a pale chest, muzzle and puff of
# a tail, long ears pink inside, on the quadruped rig with the ground animals' clips. The loader
# plays two of them: "hare_idle" (a slow breath and an ear twitch; it loops) and "hare_lookAround"
# (the head turns to one side, then the other, ears perked, and back).
# Run as  blender -b --factory-startup -P hare.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Hare", lod=False)
