# The food BlueBerry's growing model of the nature sandbox (food_kinds.py, shapes version 1).
# Run as  blender -b --factory-startup -P food_blueberry.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import food_blender  # noqa: E402

food_blender.build_food("BlueBerry")
