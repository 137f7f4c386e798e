# The beaver for the overview: the close-up beaver's rig, bones and clips on fewer polygons.
# Run as  blender -b --factory-startup -P beaver_lod.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Beaver", lod=True)
