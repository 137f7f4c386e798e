# "ShapePanelButtonUnlit": a moving part of the shape machine (look in ../maroki_machine.py). Run by the content build as
#   blender -b --factory-startup -P ShapePanelButtonUnlit.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../maroki_machine.py, ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_machine  # noqa: E402

if __name__ == "__main__":
    maroki_machine.build("ShapePanelButtonUnlit", sys.argv[sys.argv.index("--") + 1])
