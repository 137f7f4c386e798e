# The Spruce tree of the nature sandbox (vegetation_kinds.py, shapes version 1), with its perches.
# Run as  blender -b --factory-startup -P tree_spruce.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import vegetation_blender  # noqa: E402

vegetation_blender.build_tree("Spruce")
