# "Character_C": a customer, rigged with its clips (look in ../maroki_customers.py). Run by the content build as
#   blender -b --factory-startup -P Character_C.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../maroki_customers.py, ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_customers  # noqa: E402

if __name__ == "__main__":
    maroki_customers.build("Character_C", sys.argv[sys.argv.index("--") + 1])
