# The beaver (close-up): a plump brown beaver with a paler belly, two white teeth, small ears and a
# flat dark paddle of a tail, on the quadruped rig with the ground animals' clips and its dive.
# Run as  blender -b --factory-startup -P beaver.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import animal_blender  # noqa: E402

animal_blender.quadruped("Beaver", lod=False)
