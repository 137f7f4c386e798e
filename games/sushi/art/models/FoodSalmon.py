# "FoodSalmon": one of the kitchen's foods (look in ../maroki_foods.py). Run by the content build as
#   blender -b --factory-startup -P FoodSalmon.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../maroki_foods.py, ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_foods  # noqa: E402

if __name__ == "__main__":
    maroki_foods.build("FoodSalmon", sys.argv[sys.argv.index("--") + 1])
