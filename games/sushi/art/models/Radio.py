# "Radio": the radio, rigged (speaker, knobs, display marker), with the clips "idle", "touchIn", "touchOut", "touchOverRelease" (look in ../maroki_props.py). Run by the content build as
#   blender -b --factory-startup -P Radio.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_props  # noqa: E402

if __name__ == "__main__":
    maroki_props.build("Radio", sys.argv[sys.argv.index("--") + 1])
