# "MiniFace2": one of the elements lab's plain models (made by ../zintra_props.py, which describes it).
# Run by the content build as
#   blender -b --factory-startup -P MiniFace2.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import zintra_props  # noqa: E402

if __name__ == "__main__":
    zintra_props.build("MiniFace2", sys.argv[sys.argv.index("--") + 1])
