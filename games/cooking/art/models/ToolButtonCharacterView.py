# "ToolButtonCharacterView": the shelf's button of that tool (look and picture in ../brasko_toolbuttons.py).
# Run by the content build as
#   blender -b --factory-startup -P ToolButtonCharacterView.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_toolbuttons.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_toolbuttons  # noqa: E402

if __name__ == "__main__":
    brasko_toolbuttons.build("ToolButtonCharacterView", sys.argv[sys.argv.index("--") + 1])
