# The soft round shadow under every tree of the nature sandbox (vegetation_kinds.py, shapes
# version 1). Run as  blender -b --factory-startup -P tree_shadow.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import vegetation_blender  # noqa: E402

vegetation_blender.build_shadow()
