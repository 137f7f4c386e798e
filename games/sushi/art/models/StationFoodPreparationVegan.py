# "StationFoodPreparationVegan": the food-preparation station of the vegan kitchen (a cucumber round for the salmon) (look in ../maroki_props.py). Run by the content build as
#   blender -b --factory-startup -P StationFoodPreparationVegan.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../maroki_props.py or ../maroki_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import maroki_props  # noqa: E402

if __name__ == "__main__":
    maroki_props.build("StationFoodPreparationVegan", sys.argv[sys.argv.index("--") + 1])
