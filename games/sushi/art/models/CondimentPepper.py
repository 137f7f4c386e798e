# "CondimentPepper": one of the tray's condiment bottles (look in ../maroki_condiments.py). Run by the content
#   build as blender -b --factory-startup -P CondimentPepper.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../maroki_condiments.py, ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_condiments  # noqa: E402

if __name__ == "__main__":
    maroki_condiments.build("CondimentPepper", sys.argv[sys.argv.index("--") + 1])
