# The undergrowth kind Flowers of the nature sandbox (vegetation_kinds.py, shapes version 1).
# Run as  blender -b --factory-startup -P undergrowth_flowers.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import vegetation_blender  # noqa: E402

vegetation_blender.build_undergrowth("Flowers")
