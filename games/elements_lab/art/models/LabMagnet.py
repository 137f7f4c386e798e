# "LabMagnet": one of the lab room's pieces (made by ../zintra_lab_props.py, which describes it).
# Run by the content build as
#   blender -b --factory-startup -P LabMagnet.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import zintra_lab_props  # noqa: E402

if __name__ == "__main__":
    zintra_lab_props.build("LabMagnet", sys.argv[sys.argv.index("--") + 1])
